#pragma once
// The planning exchange's own texts (Windows-1252), by their numbers in
// the library's string table.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vtr::quilmet {

// The text of that number; empty for a number the exchange does not use.
std::string_view TexteQuilmet(std::uint32_t numero);

// Each "%s" of the pattern takes the next value, in order.
std::string Formater(std::string_view motif, std::initializer_list<std::string_view> valeurs);

// Captions of the messages: information and errors.
inline constexpr std::uint32_t kLegendeInfo = 17;
inline constexpr std::uint32_t kLegendeErreur = 18;

// Outcomes of a transfer (their string numbers).
inline constexpr std::uint32_t kAccesImpossible = 23;
inline constexpr std::uint32_t kAucunMatch = 24;
inline constexpr std::uint32_t kDisquePlein = 25;
inline constexpr std::uint32_t kHoteAncien = 26;
inline constexpr std::uint32_t kEnvoye = 27;
inline constexpr std::uint32_t kRecuOk = 68;
inline constexpr std::uint32_t kPasDePlanning = 69;
inline constexpr std::uint32_t kVersionIncompatible = 72;
inline constexpr std::uint32_t kAnnulation = 73;
inline constexpr std::uint32_t kAutreTournoi = 74;
inline constexpr std::uint32_t kRienAImporter = 75;
inline constexpr std::uint32_t kStructureIncorrecte = 76;

} // namespace vtr::quilmet
