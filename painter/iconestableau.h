#pragma once
// The small pictures of a painted draw: which ones a paint needs (taken
// once, from the style's masks) and their drawing, vector pictures of our
// own drawn through the surface. Each stands in a square 3.4 mm wide whose
// top left is the point given; the painter moves 3.6 mm per picture.

#include <cstdint>

#include "plugin-sdk/surface.h"

enum IconeTableau {
    ICONE_PREVENU,      // the player was told
    ICONE_REPONDEUR,    // a message was left on the answering machine
    ICONE_RECOIT,       // the player receives the match
    ICONE_NON_PLANIFIE, // a match without a day or a time
    ICONE_NOTE,         // the box has a note
};

struct CIconesTableau {
    bool m_Prevenu = false; // both notified states
    bool m_Recoit = false;
    bool m_NonPlanifie = false; // screen only
    bool m_Note = false;        // screen only
    bool m_Papier = false;      // paper pictures (the notified ones sit 0.2 mm lower)
};

// Side of a picture and the step between two, tenths of a millimetre.
constexpr int ICONE_COTE = 34;
constexpr int ICONE_PAS = 36;

void DessinerIcone(const vtr::Surface& s, IconeTableau icone, std::int32_t x, std::int32_t y);
