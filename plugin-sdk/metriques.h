#pragma once
// What a drawing surface tells about itself: resolution, printable area and
// paper. Every length is in device units; at 254 dots per inch one unit is a
// tenth of a millimetre. The record crosses library boundaries: the caller
// sets the size word and the surface fills only what the size covers.

#include <cstddef>
#include <cstdint>

struct VtrMetriques {
    std::uint32_t taille = sizeof(VtrMetriques); // @0, set by the caller
    std::int32_t dpiX = 96;                      // @4
    std::int32_t dpiY = 96;                      // @8
    std::int32_t largeur = 0;                    // @12 printable width
    std::int32_t hauteur = 0;                    // @16 printable height
    std::int32_t papier = 0;                     // @20 1 for paper, 0 for a screen
    std::int32_t largeurPapier = 0;              // @24 the whole sheet (paper only)
    std::int32_t hauteurPapier = 0;              // @28
    std::int32_t margeGauche = 0;                // @32 printable area from the sheet's edge
    std::int32_t margeHaut = 0;                  // @36
};

static_assert(sizeof(VtrMetriques) == 40);
static_assert(offsetof(VtrMetriques, papier) == 20);
static_assert(offsetof(VtrMetriques, margeHaut) == 36);
