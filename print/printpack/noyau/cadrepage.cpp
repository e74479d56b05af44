/*
 * Turns page metrics into a grid of equal lines inside the margins and draws on it by line number.
 * The constructor fixes the geometry; a sheet then sets the window of lines for the current page,
 * chooses a font and a colour, and draws. Font and colour stay in force on the surface until
 * changed, so their order relative to the drawing calls matters. Text outside the window is
 * skipped, while fills and vertical rules are cut to it. The title and the footer ignore the
 * window.
 */
#include "print/printpack/noyau/cadrepage.h"

#include "platform/muldiv.h"
#include "print/common/outilsextension.h"

namespace vtr::printpack {

using vtr::extension::ConvertirEnPixelsX;
using vtr::extension::ConvertirEnPixelsY;

CCadrePage::CCadrePage(const VtrMetriques& m, VtrSurface* sortie, int points, bool paysage)
    : sortie_(sortie), m_(m) {
    // The fallback resolution has to be in place before the first Px or Py, since both convert
    // with m_.
    if (m_.dpiX <= 0) m_.dpiX = 96;
    if (m_.dpiY <= 0) m_.dpiY = 96;
    page_ = {0, 0, m_.largeur > 0 ? m_.largeur : 1, m_.hauteur > 0 ? m_.hauteur : 1};
    // Margins of 10 mm at the left and bottom, 8 mm at the top and right. An A4 portrait page of
    // 2100 by 2970 tenths leaves a text area of 1920 by 2790.
    zone_ = {page_.gauche + Px(100), page_.haut + Py(80), page_.droite - Px(80),
             page_.bas - Py(100)};
    // Margins wider than a tiny page would turn the area inside out. One unit is kept each way, so
    // that callers may divide by its width or height.
    if (zone_.droite <= zone_.gauche) zone_.droite = zone_.gauche + 1;
    if (zone_.bas <= zone_.haut) zone_.bas = zone_.haut + 1;
    // A line is 4.4 tenths of a millimetre per point, about a quarter more than the type size. 10
    // points give 44 tenths, and 12 points give 52 after the integer division.
    hauteurLigne_ = Py(points * 44 / 10);
    if (hauteurLigne_ < 1) hauteurLigne_ = 1;
    // A landscape sheet on a portrait page runs its lines across the width. On A4 at 10 points
    // that makes about 43 lines instead of 63.
    const int hauteur = paysage && Forme() == 1 ? LargeurTexte() : HauteurTexte();
    lignesParPage_ = hauteur / hauteurLigne_;
    if (lignesParPage_ < 1) lignesParPage_ = 1;
    // Without an output surface, as while counting, only the geometry above is set up.
    if (sortie) {
        sortie_.modeFond(VTR_FOND_TRANSPARENT);
        sortie_.couleurTexte(kNoir);
    }
}

std::int32_t CCadrePage::Px(std::int32_t d) const { return ConvertirEnPixelsX(m_, d); }
std::int32_t CCadrePage::Py(std::int32_t d) const { return ConvertirEnPixelsY(m_, d); }

void CCadrePage::SetFenetre(int premiere, int nombre) {
    premiere_ = premiere;
    nombre_ = nombre;
}

bool CCadrePage::Visible(int ligne) const {
    return ligne >= premiere_ && ligne < premiere_ + nombre_;
}

// The first line of the window sits at the top of the text area, so sheets can number their lines
// through all pages. Nothing is clamped here; callers test or clip the line first.
std::int32_t CCadrePage::Y(int ligne) const {
    return zone_.haut + (ligne - premiere_) * hauteurLigne_;
}

void CCadrePage::Police(int points, bool gras) {
    // There are 72 points to the inch, so 12 points at 600 dpi make 100 units. The resolution is
    // that of the reference metrics, like all other lengths.
    const std::int32_t h = vtr::MulDiv(points, m_.dpiY, 72);
    sortie_.police(vtr::police("Arial", -h, gras ? VTR_GRAISSE_GRAS : VTR_GRAISSE_NORMALE, false,
                               VTR_FAMILLE_SWISS));
}

void CCadrePage::CouleurTexte(std::uint32_t c) { sortie_.couleurTexte(c); }

void CCadrePage::DessinerTexte(std::int32_t x, int ligne, std::string_view texte) {
    if (!Visible(ligne) || texte.empty()) return;
    sortie_.texte(X(x), Y(ligne), texte, VTR_TA_GAUCHE | VTR_TA_HAUT);
}

void CCadrePage::DessinerTexteDroite(std::int32_t x1, std::int32_t x2, int ligne,
                                     std::string_view texte) {
    if (!Visible(ligne) || texte.empty()) return;
    // Text wider than the column is not clipped and runs out to the left of x1. Callers that need
    // it to fit shorten it with AjusterTexte first.
    const VtrRect r{X(x1), Y(ligne), X(x2), Y(ligne) + hauteurLigne_};
    sortie_.texteDansRect(r, texte, VTR_DT_DROITE | VTR_DT_LIGNE_UNIQUE | VTR_DT_SANS_CLIP);
}

void CCadrePage::DessinerTexteCentre(std::int32_t x1, std::int32_t x2, int ligne,
                                     std::string_view texte) {
    if (!Visible(ligne) || texte.empty()) return;
    const VtrRect r{X(x1), Y(ligne), X(x2), Y(ligne) + hauteurLigne_};
    sortie_.texteDansRect(r, texte, VTR_DT_CENTRE | VTR_DT_LIGNE_UNIQUE | VTR_DT_SANS_CLIP);
}

void CCadrePage::DessinerTexteMultiligne(std::int32_t x, int ligne, int n, std::string_view texte) {
    // Only the first line is tested, so a block that starts inside the window is drawn at its full
    // height of n lines.
    if (!Visible(ligne) || texte.empty()) return;
    const VtrRect r{X(x), Y(ligne), zone_.droite, Y(ligne) + n * hauteurLigne_};
    sortie_.texteDansRect(r, texte, VTR_DT_GAUCHE | VTR_DT_COUPURE_MOTS);
}

void CCadrePage::DessinerTitre(std::string_view texte) {
    const VtrRect r{zone_.gauche, zone_.haut, zone_.gauche + LargeurTexte() / 2, zone_.bas};
    sortie_.texteDansRect(r, texte, VTR_DT_GAUCHE | VTR_DT_COUPURE_MOTS);
}

void CCadrePage::DessinerBande(int ligne, std::uint32_t couleur, int n) {
    DessinerCellule(0, LargeurTexte(), ligne, couleur, n);
}

void CCadrePage::DessinerCellule(std::int32_t x1, std::int32_t x2, int ligne,
                                 std::uint32_t couleur, int n) {
    // Clipped to the window of lines, so that a band started on the
    // previous page does not spill over the header.
    int debut = ligne, fin = ligne + n;
    if (debut < premiere_) debut = premiere_;
    if (fin > premiere_ + nombre_) fin = premiere_ + nombre_;
    if (fin <= debut) return;
    sortie_.remplirRect({X(x1), Y(debut), X(x2), Y(fin)}, couleur);
}

void CCadrePage::DessinerTrait(int ligne, std::uint32_t couleur) {
    DessinerTraitPartiel(0, LargeurTexte(), ligne, couleur);
}

void CCadrePage::DessinerTraitPartiel(std::int32_t x1, std::int32_t x2, int ligne,
                                      std::uint32_t couleur) {
    // The rule lies on the top edge of its line. To underline a row, callers pass the line after
    // it, which must itself be in the window.
    if (!Visible(ligne)) return;
    sortie_.stylo({VTR_STYLO_PLEIN, 0, couleur});
    sortie_.ligne(X(x1), Y(ligne), X(x2), Y(ligne));
}

void CCadrePage::DessinerTraitVertical(std::int32_t x, int ligne, int n, std::uint32_t couleur,
                                       int largeur) {
    int debut = ligne, fin = ligne + n;
    if (debut < premiere_) debut = premiere_;
    if (fin > premiere_ + nombre_) fin = premiere_ + nombre_;
    if (fin <= debut) return;
    sortie_.stylo({VTR_STYLO_PLEIN, largeur, couleur});
    // Moved 1 mm to the left of the column, so that the rule does not touch text starting at x.
    const std::int32_t xx = X(x) - Px(10);
    // A window may hold more lines than fit in the text area's height, so the rule is also stopped
    // at the bottom margin.
    const std::int32_t bas = Y(fin) > zone_.bas ? zone_.bas : Y(fin);
    sortie_.ligne(xx, Y(debut), xx, bas);
}

void CCadrePage::DessinerSegment(std::int32_t x1, std::int32_t x2, int ligne1, int ligne2,
                                 std::uint32_t couleur) {
    // One end in the window is enough; the segment is then drawn whole, without clipping.
    if (!Visible(ligne1) && !Visible(ligne2)) return;
    sortie_.stylo({VTR_STYLO_PLEIN, 0, couleur});
    sortie_.ligne(X(x1), Y(ligne1), X(x2), Y(ligne2));
}

std::int32_t CCadrePage::AjusterTexte(std::string& texte, std::int32_t largeur) {
    // Measured in the font currently selected, so Police must come first. Without an output
    // surface the width counts as 0 and the text is normally left whole.
    std::int32_t l = sortie_.table() ? sortie_.mesurerTexte(texte).cx : 0;
    // The comparison is strict: a text exactly as wide as largeur still loses its last character,
    // which keeps it off the next column.
    while (!texte.empty() && l >= largeur) {
        texte.pop_back();
        l = sortie_.mesurerTexte(texte).cx;
    }
    return l;
}

void CCadrePage::DessinerPied(std::string_view gauche, std::string_view milieu,
                              std::string_view droite) {
    // The footer fills the bottom margin, below the last line of the text area.
    const VtrRect bande{zone_.gauche, zone_.bas, zone_.droite, page_.bas};
    const std::uint32_t f = VTR_DT_LIGNE_UNIQUE | VTR_DT_VCENTRE | VTR_DT_SANS_CLIP;
    const int tiers = LargeurTexte() / 3;
    if (!gauche.empty()) sortie_.texteDansRect(bande, gauche, f | VTR_DT_GAUCHE);
    if (!milieu.empty()) {
        // A long left text pushes the page number to its right rather than
        // under it.
        const std::int32_t finGauche =
            gauche.empty() ? bande.gauche : bande.gauche + sortie_.mesurerTexte(gauche).cx + Px(40);
        std::int32_t debut = bande.gauche + tiers;
        if (finGauche > debut) debut = finGauche;
        const std::int32_t fin = bande.gauche + 2 * tiers;
        // With a width of 1920 and thirds of 640, the middle text is centred between 640 and 1280.
        // A left text 700 wide plus the gap of 40 moves that start to 740. From 1240 on no middle
        // third is left, and the text follows the left one directly.
        if (debut < fin)
            sortie_.texteDansRect({debut, bande.haut, fin, bande.bas}, milieu, f | VTR_DT_CENTRE);
        else
            sortie_.texteDansRect({debut, bande.haut, bande.droite, bande.bas}, milieu,
                                  f | VTR_DT_GAUCHE);
    }
    if (!droite.empty())
        sortie_.texteDansRect({bande.gauche + 2 * tiers, bande.haut, bande.droite, bande.bas},
                              droite, f | VTR_DT_DROITE);
}

} // namespace vtr::printpack
