#pragma once
// Message texts from the string table with their placeholders "%1" to "%3"
// filled. A helper serves only its own placeholders: in
// ChargerChaineFormat1 a "%2" reads "2". Results are cut to the length of
// the program's message buffers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

constexpr std::size_t LONGUEUR_MESSAGE_MAX = 255;

// Fills the placeholders of a text; an empty argument (the program's null)
// puts nothing in.
std::string RemplacerParametres(std::string_view texte, int nbParametres, std::string_view p1,
                                std::string_view p2 = {}, std::string_view p3 = {});

std::string ChargerChaineFormat1(std::uint32_t id, std::string_view p1);
std::string ChargerChaineFormat2(std::uint32_t id, std::string_view p1, std::string_view p2);
std::string ChargerChaineFormat3(std::uint32_t id, std::string_view p1, std::string_view p2,
                                 std::string_view p3);
