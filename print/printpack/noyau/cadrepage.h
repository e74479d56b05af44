#pragma once
// The page frame every sheet of the pack shares: the text area inside the
// margins, a grid of lines of one height, a window of lines shown on the
// current page, fonts and colours, the footer. Positions along a line are
// offsets from the text area's left edge in device units; lengths are
// given in tenths of a millimetre and converted on the reference surface
// (the printer), drawing goes to the output surface.

#include <cstdint>
#include <string>
#include <string_view>

#include "plugin-sdk/surface.h"

namespace vtr::printpack {

// Colours, 0x00BBGGRR.
constexpr std::uint32_t kJauneClair = 0xC0FFFF;
constexpr std::uint32_t kRougeFonce = 0x000080;
constexpr std::uint32_t kGris = 0x808080;
constexpr std::uint32_t kRouge = 0x0000FF;
constexpr std::uint32_t kNoir = 0x000000;
constexpr std::uint32_t kBlanc = 0xFFFFFF;

class CCadrePage {
public:
    // m: the page's metrics; sortie: where to draw (null while counting).
    // points: the sheet's base font size; paysage: the sheet is landscape
    // (lines are counted along the width on a portrait page).
    CCadrePage(const VtrMetriques& m, VtrSurface* sortie, int points, bool paysage = false);

    // Tenths of a millimetre to device units.
    std::int32_t Px(std::int32_t dixiemes) const;
    std::int32_t Py(std::int32_t dixiemes) const;

    // 1 portrait, 2 landscape: the page's own shape.
    int Forme() const { return page_.droite > page_.bas ? 2 : 1; }
    int LignesParPage() const { return lignesParPage_; }
    int HauteurLigne() const { return hauteurLigne_; }
    const VtrRect& ZoneTexte() const { return zone_; }
    int LargeurTexte() const { return zone_.droite - zone_.gauche; }
    int HauteurTexte() const { return zone_.bas - zone_.haut; }
    const VtrRect& Page() const { return page_; }

    // The lines shown on this page: [premiere, premiere + nombre).
    void SetFenetre(int premiere, int nombre);
    bool Visible(int ligne) const;
    // Top of a line in device units.
    std::int32_t Y(int ligne) const;
    std::int32_t X(std::int32_t decalage) const { return zone_.gauche + decalage; }

    // Fonts: Arial of a size in points, bold or not.
    void Police(int points, bool gras = false);
    void CouleurTexte(std::uint32_t c);

    void DessinerTexte(std::int32_t x, int ligne, std::string_view texte);
    void DessinerTexteDroite(std::int32_t x1, std::int32_t x2, int ligne, std::string_view texte);
    void DessinerTexteCentre(std::int32_t x1, std::int32_t x2, int ligne, std::string_view texte);
    void DessinerTexteMultiligne(std::int32_t x, int ligne, int n, std::string_view texte);
    // Word-wrapped in the left half of the text area from its top.
    void DessinerTitre(std::string_view texte);
    void DessinerBande(int ligne, std::uint32_t couleur, int n);
    void DessinerCellule(std::int32_t x1, std::int32_t x2, int ligne, std::uint32_t couleur,
                         int n = 1);
    void DessinerTrait(int ligne, std::uint32_t couleur);
    void DessinerTraitPartiel(std::int32_t x1, std::int32_t x2, int ligne, std::uint32_t couleur);
    void DessinerTraitVertical(std::int32_t x, int ligne, int n, std::uint32_t couleur,
                               int largeur = 0);
    void DessinerSegment(std::int32_t x1, std::int32_t x2, int ligne1, int ligne2,
                         std::uint32_t couleur);
    // Cuts characters off the end until the text is narrower than largeur;
    // answers its width.
    std::int32_t AjusterTexte(std::string& texte, std::int32_t largeur);
    void DessinerPied(std::string_view gauche, std::string_view milieu, std::string_view droite);

    const vtr::Surface& Sortie() const { return sortie_; }

private:
    vtr::Surface sortie_;
    VtrMetriques m_;
    VtrRect page_{};
    VtrRect zone_{};
    int hauteurLigne_ = 1;
    int lignesParPage_ = 1;
    int premiere_ = 0;
    int nombre_ = 0x7FFF;
};

} // namespace vtr::printpack
