#pragma once
// Paradox tables as the WTennis and LET imports read them: the header, the
// field descriptions and names, and the data blocks, each a 6-byte header
// (the offset of its last record in bytes 4-5) followed by the records.
// Every size and offset is checked against the bytes at hand.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vtr::paradox {

enum class Lecture {
    ok,
    format,  // "Format de fichier non supporté"
    lecture, // "Mauvais fichier"
};

struct Champ {
    std::uint8_t type = 0;
    std::uint8_t longueur = 0;
    std::string nom;
};

struct Entete {
    std::uint16_t tailleEnregistrement = 0;
    std::uint16_t tailleEntete = 0;
    std::uint8_t typeFichier = 0;
    std::uint8_t tailleBlocKo = 0;
    std::uint32_t nbEnregistrements = 0;
    std::uint16_t nbChamps = 0;
    std::uint8_t version = 0;
    std::vector<Champ> champs;
};

// Offsets of the fixed part.
constexpr std::size_t kTailleEnteteFixe = 88;

// The fixed part of the header; false when the bytes are too few.
bool LireEnteteFixe(std::span<const std::uint8_t> octets, Entete& e);
// The field descriptions and names that follow the fixed part, inside the
// header's bytes; false when they run past it or their lengths exceed the
// record.
bool LireChamps(std::span<const std::uint8_t> entete, Entete& e);

// Each record of each block from the header's end, in file order: a block
// holds the records up to its last-record offset (none when the offset is
// negative, those that fit when it lies past the block); the walk ends at
// the file's end or when f answers false.
void ParcourirBlocs(std::span<const std::uint8_t> fichier, std::size_t debut,
                    std::size_t tailleBloc, std::size_t tailleEnregistrement,
                    const std::function<bool(std::span<const std::uint8_t> enregistrement)>& f);

// A field's value as text (Windows-1252): text and memo converted from
// code page 850 up to their first zero, short and long integers as decimal
// numbers with their top bit cleared, other types empty; at most longueur
// - 1 characters.
std::string ConvertirChampParadox(std::uint8_t type, std::span<const std::uint8_t> valeur,
                                  std::size_t longueur);
// A value that holds nothing: all zero, or the zero of a number (80h
// followed by zeros).
bool IsChampNul(std::uint8_t type, std::span<const std::uint8_t> valeur);

// Paradox numbers: big-endian with the sign bit flipped.
std::int32_t LireCourt(const std::uint8_t* p);

} // namespace vtr::paradox
