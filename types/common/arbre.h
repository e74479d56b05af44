#pragma once
// Draws as the French types read them through the host's records: the
// draw types, the cells a group plays, and the last box of a draw kept
// within the 511 boxes a draw may hold, whatever counts a damaged
// tournament hands in (-1 for no box).

#include <algorithm>

#include "print/common/numerotation.h"

namespace vtrtypes::arbre {

constexpr int kDerniereBoiteMax = 510;
constexpr int kJoueursPouleMax = 22;

// Draw types of the draw record.
constexpr int kTableauNormal = 0;
constexpr int kTableauFinal = 1;
constexpr int kPouleSimple = 2;
constexpr int kPouleAllerRetour = 3;

constexpr bool estPoule(int type) {
    return type == kPouleSimple || type == kPouleAllerRetour;
}

// Whether the cell of row r and column c is played in a group of that type.
constexpr bool celluleJouee(int type, int r, int c) {
    return r != c && (type == kPouleAllerRetour || r < c);
}

// The last box of a knock-out draw of c columns and b outgoing places.
inline int derniereBoite(int c, int b) {
    if (c < 1 || b < 1) return -1;
    return std::min(vtr::extension::GetDerniereBoite(c, b), kDerniereBoiteMax);
}

// The last box of a group of n players (its last player box).
constexpr int derniereBoitePoule(int n) {
    return n < 1 || n > kJoueursPouleMax ? -1 : n * (n + 1) - 1;
}

} // namespace vtrtypes::arbre
