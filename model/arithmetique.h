#pragma once
// Box numbering of knock-out draws. Box 0 holds the final's winner and the
// boxes whose players meet for box i are 2i+1 and 2i+2, so that level n (counted
// from the final) holds boxes 2^n - 1 to 2^(n+1) - 2. A draw with b outgoing
// qualifiers uses, from its outgoing level L = ceil(log2 b) down, the last
// b * 2^(n-L) boxes of each level n.
//
// Every function answers -1 for an argument outside the draw limits below
// (a box beyond 510, a level beyond 8, an outgoing count of 0 or above 256,
// more levels than fit), so that no caller indexes outside 511 boxes.

#include <vector>

constexpr int NB_BOITES_MAX = 511;       // boxes 0 to 510
constexpr int NB_NIVEAUX_MAX = 9;        // levels 0 to 8
constexpr int NB_SORTANTS_MAX = 256;     // every box of level 8
constexpr int NB_JOUEURS_POULE_MAX = 22; // 22 * 23 boxes fit in 511

// floor(log2(i+1)) for a box 0-510; -1 for i = -1 (no box).
int GetNiveau(int i);
// Last and first box of level n (0-8).
int GetDerniereBoiteNiveau(int n);
int GetPremiereBoiteNiveau(int n);
// 2^n for n from 0 to 30.
int CalculerPuissance2(int n);
// floor(log2 x) for x > 0, -1 for 0 (and below).
int CalculerLog2(int x);

// Outgoing level L of b outgoing qualifiers.
int GetNiveauSortants(int b);
// Entry (last) level of a draw of c columns, c + L - 1; L + c may not exceed 9.
int GetNiveauEntree(int c, int b);
// Used boxes of level n: b * 2^(n-L); 0 on a level above L.
int GetNbBoites(int n, int b);
// First used box of level n (one past the level when it uses none).
int GetPremiereBoite(int n, int b);
int GetPremierSortant(int b);
// Last box of a draw of c columns.
int GetDerniereBoite(int c, int b);
// Outgoing box (0 to b-1, from the first) whose subtree holds the used box i.
int GetGroupeSortant(int i, int b);
// Index that box i would have if its outgoing box were box 0 of a
// one-outgoing draw.
int GetBoiteEquivalente(int i, int b);
// Seeding position (1 to the level's used boxes) of the used box i within its
// level; siblings add up to one more than that count.
int GetRangNiveau(int i, int b);
int GetRangNiveauHautBas(int i, int b);
// Seeding rank of box i in the whole draw, from 0: shallower levels first.
int GetOrdrePlacement(int i, int b);
int GetOrdrePlacementHautBas(int i, int b);
// GetRangNiveau (or its top-down form) of boxes 0 to nb - 1 at once, -1
// for the boxes the draw does not use: each from its parent's, where the
// single calls climb to the outgoing level every time.
std::vector<int> GetRangsNiveau(int nb, int b, bool hautBas);
// The outgoing boxes counted from the last.
int GetGroupeSortantHautBas(int i, int b);
int GetBoiteEquivalenteHautBas(int i, int b);
// i + k * 2^(level of i): with k = 2^(d+1) - 2 the place of box i once the
// whole tree hangs d levels lower under the last box of level d. -1 when
// that place lies beyond the 511 boxes.
int GetBoiteDescendante(int i, int k);

// Whether seeds are placed with the "TdsHautBas" forms. Process-wide: the
// application sets it from its settings at start-up and when the options
// change.
bool IsTdsHautBas();
void SetTdsHautBas(bool hautBas);
