/*
 * Converts stored pens and fonts to the surface's own types and reads measures from the settings
 * store within bounds. The reading and writing helpers work on the section that is current in the
 * store, so one must be chosen first; a SectionChoisie does that for as long as it lives.
 */
#include "model/stylecommun.h"

#include <algorithm>

#include "model/unites.h"

namespace style {

VtrStylo versSurface(const CStylo& stylo) {
    VtrStylo s;
    // A user-defined pattern has no description here: it draws solid.
    s.style = stylo.style >= STYLO_PLEIN && stylo.style <= STYLO_ALTERNE &&
                      stylo.style != STYLO_UTILISATEUR
                  ? stylo.style
                  : STYLO_PLEIN;
    s.largeur = std::max(stylo.largeur, 0);
    // Drops the top byte: 0x01123456 becomes 0x00123456.
    s.couleur = stylo.couleur & 0xFFFFFF;
    return s;
}

VtrPolice versSurface(const CPolice& police) {
    return vtr::police(police.nom, police.hauteur,
                       police.graisse > 0 ? police.graisse : VTR_GRAISSE_NORMALE,
                       police.italique != 0, police.famille);
}

VtrTaille lirePaire(const CFichierIni& ini, std::string_view cle, int defautX, int defautY,
                    int min) {
    int x = 0, y = 0;
    ini.LirePaire(cle, x, y, defautX, defautY);
    const VtrMetriques* m = ini.GetMetriques();
    // Raised to min when the converted limit is smaller, because std::clamp needs a lower bound no
    // greater than the upper one.
    const int maxX = std::max(ConvertirEnPixelsX(m, kMesureMax), min);
    const int maxY = std::max(ConvertirEnPixelsY(m, kMesureMax), min);
    return {std::clamp(x, min, maxX), std::clamp(y, min, maxY)};
}

// The caller's section and metrics are saved in the initialisers, before the body replaces them.
SectionChoisie::SectionChoisie(CFichierIni& ini, std::string_view section,
                               const VtrMetriques* metriques)
    : ini_(ini), section_(ini.GetSection()), metriques_(ini.GetMetriques()) {
    ini_.SetSection(section, metriques);
}

SectionChoisie::~SectionChoisie() {
    ini_.SetSection(section_, metriques_);
}

bool lireNom(const CFichierIni& ini) {
    return !ini.GetChaine("Name").empty();
}

bool ecrireNom(CFichierIni& ini, const char* nom) {
    return !nom || ini.EcrireChaine("Name", std::string_view(nom));
}

} // namespace style
