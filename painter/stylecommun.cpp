/*
 * Reads style settings so that a damaged value falls back to its default, and turns stored pens
 * and fonts into what the drawing surface takes. The lire functions for numbers, pens, fonts and
 * pairs first ask abime, and pass only an undamaged value to the store's own read. Defaults for
 * pens, fonts and pairs are scaled with the store's current metrics, so a SectionChoisie has to be
 * in place before they are called.
 */
#include "painter/stylecommun.h"

#include <algorithm>

#include "model/unites.h"
#include "platform/muldiv.h"

namespace style {

namespace {

bool blanc(char c) {
    return c == ' ' || c == '\t';
}

bool chiffreHexa(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// A whole field as the store writes one: an optional sign and "0x", digits.
bool nombreHexa(std::string_view f) {
    while (!f.empty() && blanc(f.front()))
        f.remove_prefix(1);
    while (!f.empty() && blanc(f.back()))
        f.remove_suffix(1);
    // The sign goes before the prefix, so "-0x1F" is tested as "1F". A bare "0x" keeps its x and
    // is refused.
    if (!f.empty() && (f.front() == '-' || f.front() == '+')) f.remove_prefix(1);
    if (f.size() > 2 && f[0] == '0' && (f[1] == 'x' || f[1] == 'X')) f.remove_prefix(2);
    if (f.empty()) return false;
    for (char c : f)
        if (!chiffreHexa(c)) return false;
    return true;
}

} // namespace

// A missing or blank value is not damaged; the store's read then deals with it. With two fields,
// "1" is accepted because the value stops early, but "1;" is damaged because its second field is
// empty. Fields after the first champs are not looked at: "1;zz" passes when one field is asked
// for.
bool abime(const CFichierIni& ini, std::string_view cle, int champs) {
    const std::string valeur = ini.GetChaine(cle);
    std::string_view reste = valeur;
    bool vide = true;
    for (char c : reste)
        vide = vide && blanc(c);
    if (vide) return false;
    for (int i = 0; i < champs; ++i) {
        const std::size_t fin = reste.find(';');
        if (!nombreHexa(reste.substr(0, fin))) return true;
        if (fin == std::string_view::npos) break;
        reste.remove_prefix(fin + 1);
    }
    return false;
}

void lireHexa(const CFichierIni& ini, std::string_view cle, std::uint32_t& valeur,
              std::uint32_t defaut) {
    if (abime(ini, cle, 1))
        valeur = defaut;
    else
        ini.LireHexa(cle, valeur, defaut);
}

void lireStylo(const CFichierIni& ini, std::string_view cle, CStylo& stylo, int style, int largeur,
               std::uint32_t couleur) {
    // The default width is in the store's units and needs converting here, as the store's read is
    // bypassed.
    if (abime(ini, cle, 3))
        stylo = CStylo{style, ConvertirEnPixelsX(ini.GetMetriques(), largeur), couleur};
    else
        ini.LireStylo(cle, stylo, style, largeur, couleur);
}

void lirePolice(const CFichierIni& ini, std::string_view cle, CPolice& police, int points,
                int graisse, int famille, std::string_view nom) {
    if (!abime(ini, cle, 5)) {
        ini.LirePolice(cle, police, points, graisse, famille, nom);
        return;
    }
    const VtrMetriques* m = ini.GetMetriques();
    police = CPolice{};
    // 10 points at 96 dpi give -13. Without usable metrics the height is minus the points, as in
    // policeArial.
    police.hauteur = m && m->dpiY > 0 ? -vtr::MulDiv(points, m->dpiY, 72) : -points;
    police.graisse = graisse;
    police.famille = famille;
    police.nom = std::string(nom.substr(0, CPolice::kNomMax));
}

CPolice policeArial(int points) {
    CPolice p;
    p.hauteur = -points;
    p.graisse = VTR_GRAISSE_NORMALE;
    p.famille = VTR_FAMILLE_SWISS;
    p.nom = "Arial";
    return p;
}

void lirePoliceArial(const CFichierIni& ini, std::string_view cle, CPolice& police, int points) {
    lirePolice(ini, cle, police, points, VTR_GRAISSE_NORMALE, VTR_FAMILLE_SWISS, "Arial");
}

VtrStylo versSurface(const CStylo& stylo) {
    VtrStylo s;
    // A user-defined pattern has no description here: it draws solid.
    s.style = stylo.style >= STYLO_PLEIN && stylo.style <= STYLO_ALTERNE &&
                      stylo.style != STYLO_UTILISATEUR
                  ? stylo.style
                  : STYLO_PLEIN;
    // A negative width becomes 0, and the colour keeps only its low 24 bits.
    s.largeur = std::max(stylo.largeur, 0);
    s.couleur = stylo.couleur & 0xFFFFFF;
    return s;
}

VtrPolice versSurface(const CPolice& police) {
    // A weight of zero or less is replaced by the normal one.
    return vtr::police(police.nom, police.hauteur,
                       police.graisse > 0 ? police.graisse : VTR_GRAISSE_NORMALE,
                       police.italique != 0, police.famille);
}

VtrTaille lirePaire(const CFichierIni& ini, std::string_view cle, int defautX, int defautY,
                    int min) {
    int x = 0, y = 0;
    const VtrMetriques* m = ini.GetMetriques();
    if (abime(ini, cle, 2)) {
        x = ConvertirEnPixelsX(m, defautX);
        y = ConvertirEnPixelsY(m, defautY);
    } else {
        ini.LirePaire(cle, x, y, defautX, defautY);
    }
    // Raising the upper bounds to min keeps them from falling below the lower one, which
    // std::clamp does not allow. Defaults are clamped like stored values.
    const int maxX = std::max(ConvertirEnPixelsX(m, kMesureMax), min);
    const int maxY = std::max(ConvertirEnPixelsY(m, kMesureMax), min);
    return {std::clamp(x, min, maxX), std::clamp(y, min, maxY)};
}

// The caller's section and metrics are copied in the initialisers, before SetSection replaces
// them.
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

// A null name writes nothing and counts as success; an empty one is written, though lireNom does
// not count it as a name.
bool ecrireNom(CFichierIni& ini, const char* nom) {
    return !nom || ini.EcrireChaine("Name", std::string_view(nom));
}

} // namespace style
