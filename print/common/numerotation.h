#pragma once
// Knock-out box numbering as plug-ins see it through the box records: boxes
// form a heap from the final (box 0); the boxes feeding box i are 2i+1 and
// 2i+2; level n (counted from the final) holds boxes 2^n-1 to 2^(n+1)-2.
// A draw has "columns" levels of entries and "outgoing" qualifiers (1 for a
// draw that ends with a winner). Levels run 0 to 8 (511 boxes); the
// functions answer sensible values for anything else and never overflow.

#include <cstdint>

#include "plugin-sdk/fonctionshote.h"

namespace vtr::extension {

// The level of a box: floor(log2(box + 1)); 255 for every negative box.
int GetNiveau(int boite);
// The last box of a level: 2^(level+1) - 2.
int GetDerniereBoiteNiveau(int niveau);
int CalculerPuissance2(int n);
// The level of the outgoing boxes: 0 for one outgoing player (the winner)
// and for none, 1 for two, 2 for three or four...
int GetNiveauSortants(int sortants);
// The level of the entry boxes (8-bit arithmetic, as stored).
int GetNiveauEntree(int colonnes, int sortants);
// How many boxes of a level belong to the draw; 0 above the outgoing level.
int GetNbBoites(int niveau, int sortants);
int GetPremiereBoite(int niveau, int sortants);
int GetPremierSortant(int sortants);
// The last (highest-numbered) box of a draw.
int GetDerniereBoite(int colonnes, int sortants);

// The parent of a box, -1 for the final (which has none).
int GetBoiteParente(int boite);

// True when the box is a played or playable match of the draw: the host
// gives it, it carries no entry order, no incoming qualifier and is used,
// and its second child box exists and is not an unused empty box. Any host
// refusal answers false.
bool IsBoiteMatch(VtrDocument doc, FonctionsHote* hote, int epreuve, int tableau, int boite);

} // namespace vtr::extension
