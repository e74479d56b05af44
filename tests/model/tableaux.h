#pragma once
// Draws for the tests of events and of the document, made through the
// draw's own structure operations.

#include "model/tableau.h"

// A knock-out draw of that size with empty boxes.
inline CTableau TableauElimination(IObjectFactory* types, int colonnes, int sortants = 1,
                                   std::uint8_t type = TABLEAU_NORMAL) {
    CTableau t(types, 1);
    t.SetType(type);
    t.SetDimensions(colonnes, sortants);
    t.AllouerBoites(CTableau::CalculerNbBoites(type, colonnes, sortants), CFormatMatch(types));
    return t;
}

// A single round-robin group of n players: the cells left of the diagonal
// and the diagonal hidden.
inline CTableau Poule(IObjectFactory* types, int n, int sortants = 1) {
    CTableau t(types, 1);
    t.SetType(POULE_SIMPLE);
    t.SetDimensions(n, sortants);
    t.AllouerBoites(CTableau::CalculerNbBoites(POULE_SIMPLE, n, sortants), CFormatMatch(types));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c <= r; ++c)
            t.GetBoite(r * n + c)->m_Flags |= BOITE_CACHEE;
    return t;
}
