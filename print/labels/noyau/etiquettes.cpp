/*
 * Prints player labels in a grid, and reads and writes their settings. The host drives it through
 * Imprimer, one phase per call: counting builds a Travail with the first player of each page,
 * printing and preview draw one page from it, and the end phase frees it. The settings are read
 * from the file again for counting and for each page. Counting must come before drawing, since a
 * page without a Travail is not drawn. Lengths are in tenths of a millimetre, and numbers in the
 * file are hexadecimal except the orientation.
 */
#include "print/labels/noyau/etiquettes.h"

#include <charconv>
#include <cstdio>
#include <memory>

#include "platform/inifile.h"
#include "platform/muldiv.h"
#include "platform/paths.h"
#include "plugin-sdk/surface.h"
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"

namespace vtr::etiquettes {

using namespace vtr::extension;

namespace {

// Shared by the whole program and null until SetOptions is called; Imprimer tests it before use.
FonctionOptions g_Options = nullptr;

int Borne(int v, int min, int max) { return v < min ? min : v > max ? max : v; }

// Hexadecimal values "a;b"; false when either is missing.
bool LireDeux(std::string_view t, int& a, int& b) {
    // Both parts are parsed before either is stored, so on false a and b keep the caller's
    // defaults. "3E8;2EE" gives 1000 and 750.
    const std::size_t p = t.find(';');
    if (p == std::string_view::npos) return false;
    unsigned x = 0, y = 0;
    const auto r1 = std::from_chars(t.data(), t.data() + p, x, 16);
    const auto r2 = std::from_chars(t.data() + p + 1, t.data() + t.size(), y, 16);
    if (r1.ec != std::errc() || r2.ec != std::errc()) return false;
    // A value above the int range is capped here rather than turning negative in the cast.
    a = static_cast<int>(x > 0x7FFFFFFF ? 0x7FFFFFFF : x);
    b = static_cast<int>(y > 0x7FFFFFFF ? 0x7FFFFFFF : y);
    return true;
}

int LireHexa(std::string_view t, int defaut) {
    unsigned v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v, 16);
    // An empty or unreadable text gives the default. Parsing stops at the first character that is
    // not a hexadecimal digit.
    if (t.empty() || r.ec != std::errc()) return defaut;
    return static_cast<int>(v > 0x7FFFFFFF ? 0x7FFFFFFF : v);
}

std::string Hexa(unsigned v, int chiffres = 1) {
    char t[16];
    // The precision is a minimum number of digits: 255 with 6 gives "0000FF", with 1 gives "FF".
    std::snprintf(t, sizeof t, "%.*X", chiffres, v);
    return t;
}

} // namespace

// These limits must stay equal to those in Borner, so that settings read from the file pass this
// test in the dialog. Lengths go up to 2000, which is 20 cm. Orientation and fonts are not tested.
bool CEtiquettes::Valide() const {
    return nX >= 1 && nX <= 5 && nY >= 1 && nY <= 16 && largeur >= 0 && largeur <= 2000 &&
           hauteur >= 0 && hauteur <= 2000 && margeGauche >= 0 && margeGauche <= 1000 &&
           margeHaut >= 0 && margeHaut <= 1000 && ecartX >= 0 && ecartX <= 1000 && ecartY >= 0 &&
           ecartY <= 1000;
}

// Brings values from the file into range instead of refusing them. An unknown orientation becomes
// 1.
void CEtiquettes::Borner() {
    nX = Borne(nX, 1, 5);
    nY = Borne(nY, 1, 16);
    largeur = Borne(largeur, 0, 2000);
    hauteur = Borne(hauteur, 0, 2000);
    margeGauche = Borne(margeGauche, 0, 1000);
    margeHaut = Borne(margeHaut, 0, 1000);
    ecartX = Borne(ecartX, 0, 1000);
    ecartY = Borne(ecartY, 0, 1000);
    if (orientation != 1 && orientation != 2) orientation = 1;
    nom.points = Borne(nom.points, 4, 72);
    adresse.points = Borne(adresse.points, 4, 72);
}

// Reads five hexadecimal numbers and a name, separated by semicolons: "A;190;0;0;22;Arial" is 10
// points, weight 400, upright. One bad or missing number returns the whole default, never a
// mixture.
PoliceEtiquette LirePolice(std::string_view t, const PoliceEtiquette& defaut) {
    PoliceEtiquette p = defaut;
    int v[5];
    std::size_t pos = 0;
    for (int& x : v) {
        const std::size_t f = t.find(';', pos);
        if (f == std::string_view::npos) return defaut;
        unsigned u = 0;
        const auto r = std::from_chars(t.data() + pos, t.data() + f, u, 16);
        if (r.ec != std::errc() || u > 0xFFFF) return defaut;
        x = static_cast<int>(u);
        pos = f + 1;
    }
    p.points = v[0];
    p.graisse = v[1] > 1000 ? 1000 : v[1];
    p.italique = v[2] ? 1 : 0;
    p.jeu = v[3];
    p.famille = v[4];
    // The name is all that remains, so it may itself contain a semicolon. An empty one keeps the
    // default name.
    std::string_view nom = t.substr(pos);
    if (nom.size() > 31) nom = nom.substr(0, 31);
    p.nom = nom.empty() ? defaut.nom : std::string(nom);
    return p;
}

// Writes the fields in the order LirePolice reads them; the two must change together.
std::string EcrirePolice(const PoliceEtiquette& p) {
    return Hexa(static_cast<unsigned>(p.points)) + ";" + Hexa(static_cast<unsigned>(p.graisse)) +
           ";" + Hexa(static_cast<unsigned>(p.italique)) + ";" + Hexa(static_cast<unsigned>(p.jeu)) +
           ";" + Hexa(static_cast<unsigned>(p.famille)) + ";" + p.nom;
}

CEtiquettes LireReglages(const std::string& fichier) {
    const vtr::IniFile ini(fichier);
    CEtiquettes e;
    auto lire = [&](const char* cle) { return ini.getString(kSection, cle); };
    // The mask keeps the low 24 bits, which fits the six digits written by EcrireReglages.
    e.couleur = static_cast<std::uint32_t>(LireHexa(lire("Couleur"), 0)) & 0xFFFFFF;
    e.nom = LirePolice(lire("FontNom"), e.nom);
    e.adresse = LirePolice(lire("FontAdr"), e.adresse);
    e.nX = LireHexa(lire("nX"), e.nX);
    e.nY = LireHexa(lire("nY"), e.nY);
    // The result can be ignored, since a failed read leaves the defaults of e in place.
    LireDeux(lire("Taille"), e.largeur, e.hauteur);
    LireDeux(lire("Marge"), e.margeGauche, e.margeHaut);
    LireDeux(lire("Ecart"), e.ecartX, e.ecartY);
    e.orientation = ini.getInt(kSection, "Orientation", 1);
    // Comes last, so that it covers every value read above.
    e.Borner();
    return e;
}

bool EcrireReglages(const std::string& fichier, const CEtiquettes& e) {
    vtr::IniFile ini(fichier);
    auto deux = [](int a, int b) {
        return Hexa(static_cast<unsigned>(a)) + ";" + Hexa(static_cast<unsigned>(b));
    };
    // The chain stops at the first write that fails, and the later keys are then not attempted.
    return ini.setString(kSection, "Couleur", Hexa(e.couleur, 6)) &&
           ini.setString(kSection, "FontNom", EcrirePolice(e.nom)) &&
           ini.setString(kSection, "FontAdr", EcrirePolice(e.adresse)) &&
           ini.setString(kSection, "nX", Hexa(static_cast<unsigned>(e.nX), 2)) &&
           ini.setString(kSection, "nY", Hexa(static_cast<unsigned>(e.nY), 2)) &&
           ini.setString(kSection, "Taille", deux(e.largeur, e.hauteur)) &&
           ini.setString(kSection, "Marge", deux(e.margeGauche, e.margeHaut)) &&
           ini.setString(kSection, "Ecart", deux(e.ecartX, e.ecartY)) &&
           ini.setString(kSection, "Orientation", std::to_string(e.orientation));
}

std::string FormaterCm(int d, char sep) {
    // Zero is shown as an empty field, which LireCm reads back as 0.
    if (d == 0) return {};
    const bool negatif = d < 0;
    // The sign is handled apart, because -5 / 100 is 0 and would lose it: -5 gives "-0.05". The
    // wider type allows the lowest int to be negated.
    const long long a = negatif ? -static_cast<long long>(d) : d;
    char t[32];
    std::snprintf(t, sizeof t, "%s%lld%c%02lld", negatif ? "-" : "", a / 100, sep, a % 100);
    return t;
}

int LireCm(std::string_view t, char sep) {
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    if (t.empty()) return 0;
    bool negatif = false;
    if (t.front() == '-') {
        negatif = true;
        t.remove_prefix(1);
    }
    const std::size_t s = t.find(sep);
    // Without a separator s is npos, and the whole text is the integer part. An empty integer part
    // counts as 0, so ".5" gives 50 when the separator is a full stop.
    const std::string_view entier = t.substr(0, s);
    long long e = 0;
    if (!entier.empty()) {
        const auto r = std::from_chars(entier.data(), entier.data() + entier.size(), e);
        // A value whose hundredfold does not fit is 0.
        if (r.ec != std::errc() || e < 0 || e > 0x7FFFFFFF / 100) return 0;
    }
    long long fraction = 0;
    if (s != std::string_view::npos) {
        std::string_view f = t.substr(s + 1);
        // Digits past the second are cut, not rounded: "1.239" gives 123.
        if (f.size() > 2) f = f.substr(0, 2);
        int n = 0;
        for (char c : f) {
            if (c < '0' || c > '9') break;
            fraction = fraction * 10 + (c - '0');
            ++n;
        }
        // A single digit means tenths: "1.5" has fraction 5, made 50, and gives 150.
        if (n == 1) fraction *= 10;
    }
    const long long v = e * 100 + fraction;
    // Still needed after the test on the integer part: 21474836 passes it, but with a fraction of
    // 48 the sum is 2147483648, one too many for an int.
    if (v > 0x7FFFFFFF) return 0;
    return static_cast<int>(negatif ? -v : v);
}

void SetOptions(FonctionOptions f) { g_Options = f; }

namespace {

// Carried from phase to phase in r->travail, which owns it until IMP_FIN.
struct Travail {
    int pages = 0;
    std::vector<int> premiers; // first player of each page, -1 a blank page
    int nombre = 0;
};

// Counting and drawing both use this test; if they differed, the pages would start at the wrong
// players. The list row matters only when printing a selection.
bool Etiquetable(const DllJoueur& j, int mode) {
    if (j.equipe == 1) return false;
    return mode != IMP_MODE_SELECTION || j.ligneListe != 0;
}

void Compter(VtrDocument doc, FonctionsHote* hote, DllImpression* r, const CEtiquettes& e) {
    auto* t = static_cast<Travail*>(r->travail);
    // A repeated count reuses the object and resets its contents, so nothing leaks or adds up.
    if (!t) {
        t = new Travail;
        r->travail = t;
    }
    *t = Travail{};
    const int parPage = e.ParPage();
    if (r->mode == IMP_MODE_VIERGE) {
        // The blank mode gives exactly one page, and its -1 makes DessinerPage return before
        // drawing.
        t->premiers.push_back(-1);
    } else {
        DllJoueur j;
        // Ends at the first index LireJoueur refuses, so players are expected to be numbered
        // without gaps.
        for (int i = 0; LireJoueur(doc, hote, i, j); ++i) {
            if (!Etiquetable(j, r->mode)) continue;
            // Keeps the player's index, not the label's number, because skipped players make them
            // differ. With 15 labels a page, 31 labels open pages at labels 0, 15 and 30.
            if (t->nombre % parPage == 0) t->premiers.push_back(i);
            ++t->nombre;
        }
    }
    t->pages = static_cast<int>(t->premiers.size());
    // DessinerPage checks against this limited number, not the size of premiers.
    if (t->pages > 100) t->pages = 100;
    r->page = static_cast<std::int16_t>(t->pages);
    r->orientation = static_cast<std::int16_t>(e.orientation);
}

void DessinerPage(VtrDocument doc, FonctionsHote* hote, DllImpression* r, const CEtiquettes& e) {
    const auto* t = static_cast<const Travail*>(r->travail);
    // r->page held the page count after counting; here it is the page to draw, starting at 0.
    if (!t || r->page < 0 || r->page >= t->pages) return;
    // Starting from the recorded player lets pages be drawn in any order.
    int joueur = t->premiers[static_cast<std::size_t>(r->page)];
    if (joueur < 0) return;
    vtr::Surface s(r->sortie);
    vtr::EtatSauve etat(s);
    const VtrMetriques m = MetriquesPage(*r);
    s.modeFond(VTR_FOND_TRANSPARENT);
    s.brosse({VTR_BROSSE_NULLE, 0, 0});
    auto police = [&](const PoliceEtiquette& p) {
        // A point is 1/72 inch, so 12 points at 96 dpi give 16 pixels. A missing resolution counts
        // as 96.
        const int h = vtr::MulDiv(p.points, m.dpiY > 0 ? m.dpiY : 96, 72);
        s.police(vtr::police(p.nom, -h, p.graisse, p.italique != 0, p.famille));
    };
    DllJoueur j;
    for (int ligne = 0; ligne < e.nY; ++ligne)
        for (int col = 0; col < e.nX; ++col) {
            // The next player who gets a label.
            bool trouve = false;
            while (LireJoueur(doc, hote, joueur, j)) {
                // Moves on for skipped players too, and joueur outlives the cell, so the next cell
                // resumes after the last player read.
                ++joueur;
                if (Etiquetable(j, r->mode)) {
                    trouve = true;
                    break;
                }
            }
            // No players are left, so the rest of the page stays empty.
            if (!trouve) return;
            VtrRect rect;
            // The offset is summed in tenths of a millimetre and converted once, so rounding does
            // not build up across columns. With a margin of 100, a width of 600 and a gap of 50,
            // column 2 starts at 1400. The margin in the page metrics is then taken off.
            rect.gauche = ConvertirEnPixelsX(m, e.margeGauche + col * (e.largeur + e.ecartX)) -
                          m.margeGauche;
            rect.haut = ConvertirEnPixelsY(m, e.margeHaut + ligne * (e.hauteur + e.ecartY)) -
                        m.margeHaut;
            rect.droite = rect.gauche + ConvertirEnPixelsX(m, e.largeur);
            rect.bas = rect.haut + ConvertirEnPixelsY(m, e.hauteur);
            // The font changes twice per label, so it must be set again for each name.
            police(e.nom);
            const std::string nom =
                std::string(Texte(j.nom)) + " " + std::string(Texte(j.prenom));
            s.texteDansRect(rect, nom, VTR_DT_GAUCHE | VTR_DT_COUPURE_MOTS);
            police(e.adresse);
            // The name starts at the top and the address a quarter down: a label 200 pixels high
            // puts its address lines at 50, 100 and 150.
            const int pas = (rect.bas - rect.haut) / 4;
            int y = rect.haut + pas;
            auto ligneAdresse = [&](const std::string& texte) {
                s.texteDansRect({rect.gauche, y, rect.droite, rect.bas}, texte,
                                VTR_DT_GAUCHE | VTR_DT_LIGNE_UNIQUE);
                // A label under 4 pixels high has a step of 0, and the lines still move down by
                // one.
                y += pas > 0 ? pas : 1;
            };
            ligneAdresse(std::string(Texte(j.adresse1)));
            // An empty second address line is left out, and the postcode line moves up into its
            // place.
            if (j.adresse2[0]) ligneAdresse(std::string(Texte(j.adresse2)));
            ligneAdresse(std::string(Texte(j.codePostal)) + "  " + std::string(Texte(j.ville)));
        }
}

} // namespace

std::int32_t Imprimer(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote,
                      DllImpression* r) {
    // The size is checked before the other fields are read, since a shorter record may not contain
    // them.
    if (!r || r->taille < kTailleDllImpression) return 0;
    const std::string fichier = vtr::settingsFile();
    switch (r->phase) {
    case IMP_COMPTER:
        Compter(doc, hote, r, LireReglages(fichier));
        break;
    case IMP_OPTIONS:
        // The options function receives the file path, so what it saves there is used at the next
        // count or page.
        if (g_Options) g_Options(fenetre, r->attributs, fichier);
        break;
    case IMP_IMPRIMER:
    case IMP_APERCU:
        DessinerPage(doc, hote, r, LireReglages(fichier));
        break;
    case IMP_FIN:
        // Deleting null does nothing, so an end without a count is fine. Clearing the pointer
        // prevents a second delete and makes a later count start afresh.
        delete static_cast<Travail*>(r->travail);
        r->travail = nullptr;
        break;
    // Unknown phases are ignored and still answer 1.
    default:
        break;
    }
    return 1;
}

} // namespace vtr::etiquettes
