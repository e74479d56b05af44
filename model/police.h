#pragma once
// A font as the settings and the painter describe it, with the fields of
// the platform's logical fonts that the settings keep.

#include <cstddef>
#include <string>

struct CPolice {
    static constexpr std::size_t kNomMax = 31; // characters of a face name

    // Negative: the character height, positive: the cell height, in device
    // units of the surface the font was read for (points without one).
    int hauteur = 0;
    int graisse = 0;  // 400 normal, 700 bold, 0 whatever the face has
    int italique = 0; // nonzero for italic
    int jeu = 0;      // character set
    int famille = 0;  // pitch and family
    std::string nom;  // face name, Windows-1252

    bool operator==(const CPolice&) const = default;
};
