#pragma once
// What a drawing surface tells about itself: resolution, printable area and
// paper. Every length is in device units; at 254 dots per inch one unit is a
// tenth of a millimetre. The layout is part of the surface's binary
// contract: fields are never moved, and a later version that needs more
// answers them through a new operation of the surface.

#include <cstddef>
#include <cstdint>

struct VtrMetriques {
    std::int32_t dpiX = 96;         // @0
    std::int32_t dpiY = 96;         // @4
    std::int32_t largeur = 0;       // @8 printable width
    std::int32_t hauteur = 0;       // @12 printable height
    std::int32_t papier = 0;        // @16 1 for paper, 0 for a screen
    std::int32_t largeurPapier = 0; // @20 the whole sheet (paper only)
    std::int32_t hauteurPapier = 0; // @24
    std::int32_t margeGauche = 0;   // @28 printable area from the sheet's edge
    std::int32_t margeHaut = 0;     // @32
};

static_assert(sizeof(VtrMetriques) == 36);
static_assert(offsetof(VtrMetriques, papier) == 16);
static_assert(offsetof(VtrMetriques, margeHaut) == 32);
