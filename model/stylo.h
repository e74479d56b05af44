#pragma once
// A pen as the settings and the painter describe it.

#include <cstdint>

enum {
    STYLO_PLEIN = 0,     // solid
    STYLO_TIRETS = 1,    // dashes
    STYLO_POINTILLE = 2, // dots
    STYLO_TIRET_POINT = 3,
    STYLO_TIRET_POINT_POINT = 4,
    STYLO_INVISIBLE = 5,
    STYLO_INTERIEUR = 6, // solid, inside the figure's frame
    STYLO_UTILISATEUR = 7,
    STYLO_ALTERNE = 8,
};

struct CStylo {
    int style = STYLO_PLEIN;
    int largeur = 0;           // device units of the surface it was read for
    std::uint32_t couleur = 0; // 0x00BBGGRR

    bool operator==(const CStylo&) const = default;
};
