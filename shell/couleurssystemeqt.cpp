/*
 * Copies five colours of a Qt palette into the table of system colours, overwriting what an
 * earlier call put there. Calling it again with a new palette is therefore enough to follow a
 * theme change.
 */
#include "shell/couleurssystemeqt.h"

#include <QColor>
#include <QPalette>

#include "painter/couleurssysteme.h"
#include "plugin-sdk/surface.h"

namespace {

// QColor gives components of 0 to 255, so the casts lose nothing; the alpha is dropped.
std::uint32_t versCouleur(const QColor& c) {
    return vtrRgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                  static_cast<std::uint8_t>(c.blue()));
}

} // namespace

void AppliquerPaletteQt(const QPalette& palette) {
    // A view's background is the palette's base, not the window's frame.
    SetCouleurSysteme(COULEUR_FENETRE,
                      versCouleur(palette.color(QPalette::Active, QPalette::Base)));
    SetCouleurSysteme(COULEUR_TEXTE_FENETRE,
                      versCouleur(palette.color(QPalette::Active, QPalette::Text)));
    SetCouleurSysteme(COULEUR_SURBRILLANCE,
                      versCouleur(palette.color(QPalette::Active, QPalette::Highlight)));
    SetCouleurSysteme(COULEUR_TEXTE_SURBRILLANCE,
                      versCouleur(palette.color(QPalette::Active, QPalette::HighlightedText)));
    // Greyed text is the one colour taken from the Disabled group.
    SetCouleurSysteme(COULEUR_TEXTE_GRIS,
                      versCouleur(palette.color(QPalette::Disabled, QPalette::Text)));
}
