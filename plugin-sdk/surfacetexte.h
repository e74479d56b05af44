#pragma once
// Lays text out in a rectangle as the surfaces draw it: lines, breaks,
// alignment and the end ellipsis, in whatever units the measure gives.
// Every surface uses this one layout so that the recording and the screen
// and paper agree on where lines go.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "plugin-sdk/surface.h"

namespace vtr {

struct LigneTexte {
    std::string texte;
    VtrRect boite;              // the line's cell
    std::int32_t ligneDeBase{}; // y of the baseline
    friend bool operator==(const LigneTexte&, const LigneTexte&) = default;
};

struct MiseEnPageTexte {
    std::vector<LigneTexte> lignes;
    VtrRect boite; // what the lines take, or the VTR_DT_CALCULER answer
};

using MesureTexte = std::function<std::int32_t(std::string_view)>;

// The lines of a text in r with the VTR_DT_ flags, for a font of metrics m
// whose widths the measure gives. Empty text gives no line.
MiseEnPageTexte mettreEnPageTexte(const VtrRect& r, std::string_view texte, std::uint32_t format,
                                  const VtrMetriquesPolice& m, const MesureTexte& largeur);

// The cell of one line of width w drawn at (x, y) with a VTR_TA_ anchor.
LigneTexte placerTexte(std::int32_t x, std::int32_t y, std::int32_t ancrage, std::string texte,
                       std::int32_t largeur, const VtrMetriquesPolice& m);

} // namespace vtr
