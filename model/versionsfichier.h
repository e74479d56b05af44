#pragma once
// Record versions of the tournament file: the ones written, and every
// older one is read.

#include <cstdint>

constexpr std::uint8_t VERSION_DOCUMENT = 13;
constexpr std::uint8_t VERSION_JOUEUR = 10;
constexpr std::uint8_t VERSION_EPREUVE = 9;
constexpr std::uint8_t VERSION_TABLEAU = 10;
constexpr std::uint8_t VERSION_BOITE = 4;
// A box whose match-format key does not fit the three bits of version 4
// carries the whole key after its note. Written only for such a box, so
// that every other box stays as older programs read it.
constexpr std::uint8_t VERSION_BOITE_CLE = 5;
