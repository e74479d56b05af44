#pragma once
// What a drawing surface tells about itself: resolution and printable size.
// At 254 dots per inch one unit is a tenth of a millimetre.

#include <cstdint>

struct VtrMetriques {
    std::int32_t dpiX = 96;
    std::int32_t dpiY = 96;
    std::int32_t largeur = 0; // printable width, device units
    std::int32_t hauteur = 0; // printable height, device units
    std::int32_t papier = 0;  // 1 for paper, 0 for a screen
};
