#pragma once
// The box numbering of draws as the plug-ins see it through the host's
// records: a knock-out draw is a heap from the final (box 0, fed by 2i+1
// and 2i+2), a group of n players a grid of n x n cells followed by its n
// player boxes. Every answer stays within the 511 boxes a draw may hold,
// whatever counts a damaged tournament hands in: -1 stands for none.

namespace vtrtypes::arbre {

constexpr int kBoitesMax = 511;
constexpr int kNiveauxMax = 9;
constexpr int kJoueursPouleMax = 22;

// floor(log2(i + 1)); -1 outside the boxes.
constexpr int niveau(int i) {
    if (i < 0 || i >= kBoitesMax) return -1;
    int n = -1;
    for (int x = i + 1; x > 0; x >>= 1)
        ++n;
    return n;
}

// The outgoing level of b outgoing qualifiers, ceil(log2 b); -1 for no
// such count.
constexpr int niveauSortants(int b) {
    if (b < 1 || b > 256) return -1;
    return b == 1 ? 0 : niveau(b - 2) + 1;
}

// The first outgoing box.
constexpr int premierSortant(int b) {
    const int l = niveauSortants(b);
    return l < 0 ? -1 : (2 << l) - 1 - b;
}

// The last box of a knock-out draw of c columns.
constexpr int derniereBoite(int c, int b) {
    const int l = niveauSortants(b);
    if (l < 0 || c < 1 || c + l > kNiveauxMax) return -1;
    return (1 << (c + l)) - 2;
}

// The last box of a group of n players (its last player box).
constexpr int derniereBoitePoule(int n) {
    return n < 1 || n > kJoueursPouleMax ? -1 : n * (n + 1) - 1;
}

} // namespace vtrtypes::arbre

namespace vtrtypes::arbre {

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

} // namespace vtrtypes::arbre
