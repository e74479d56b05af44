#pragma once
// Walks over a group of draws: the draws that carry m_Suite continue the
// draw before them, and the draw after the group receives its outgoing
// qualifiers.

#include "model/tableau.h"

// The first draw of the group that holds the draw.
CTableau* GetPremierTableauGroupe(CTableau* tableau);
// The next draw of the same group, or null after its last one.
CTableau* GetTableauSuivantGroupe(CTableau* tableau);
// The first draw after the group (the one its qualifiers go to), or null.
CTableau* GetTableauApresGroupe(CTableau* tableau);

// Calls f on the draw and on each later draw of its group, in order, until
// f answers true; answers whether it did.
template <class F> bool ParcourirGroupe(CTableau* tableau, F&& f) {
    for (CTableau* t = tableau; t; t = GetTableauSuivantGroupe(t))
        if (f(*t)) return true;
    return false;
}
