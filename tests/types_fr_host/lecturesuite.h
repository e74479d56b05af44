#pragma once
// Reads a recorded continuation page of a results sheet back as the
// federation reads it: the stroke figures of each row decoded from their
// segments, the texts by column, and the foot strip's numbers.

#include <array>
#include <string>
#include <vector>

#include "plugin-sdk/surfaceenregistree.h"

namespace fft {

struct RangLu {
    int numero = -1; // -1: no figure
    std::string nom, prenom, licence, classement, format;
    std::array<int, 4> vainqueurs{-1, -1, -1, -1};
    std::array<bool, 4> wo{};
    bool separateur = false;
};

struct SuiteLue {
    std::vector<RangLu> rangs; // up to the last row that holds something
    std::vector<int> battus;   // the foot strip
    // Every stroke figure's cell (device units): for the geometry checks.
    struct Cellule {
        int gauche, haut, droite, bas, chiffre;
    };
    std::vector<Cellule> cellules;
};

// The page was printed on paper whose printable area starts `marge`
// device units (tenths of a millimetre) from the sheet's edges.
SuiteLue LireSuite(const vtr::SurfaceEnregistree& s, int marge);

} // namespace fft
