/*
 * Turns a string into positioned lines, either inside a rectangle or at an anchor point. For a
 * rectangle, the text is split at line ends, optionally wrapped between words and shortened with
 * dots, and only then measured and aligned. Widths come from the caller's measuring function and
 * heights from the font metrics passed in, so nothing here depends on a particular device.
 * Rectangle and results must share the unit of those measurements.
 */
#include "plugin-sdk/surfacetexte.h"

#include <algorithm>

namespace vtr {

namespace {

constexpr std::string_view kPoints = "...";

bool blanc(char c) {
    return c == ' ';
}

// CR, LF and the pair CR LF each end one paragraph. What follows the last line end is always
// added, so "a" with a final line end gives two paragraphs, the second empty.
std::vector<std::string> paragraphes(std::string_view texte, bool ligneUnique) {
    std::vector<std::string> out;
    if (ligneUnique) {
        // Line ends do not break a single line, and draw nothing.
        std::string s;
        for (char c : texte)
            if (c != '\r' && c != '\n') s += c;
        out.push_back(std::move(s));
        return out;
    }
    std::string courant;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\r' || c == '\n') {
            out.push_back(std::move(courant));
            courant.clear();
            if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        } else {
            courant += c;
        }
    }
    out.push_back(std::move(courant));
    return out;
}

// Greedy breaks between words: blanks at a break are dropped, a word that is
// wider than the whole line stays alone on its line.
void couper(const std::string& p, std::int32_t largeurMax, const MesureTexte& largeur,
            std::vector<std::string>& lignes) {
    std::string ligne;
    bool motDansLigne = false;
    std::size_t i = 0;
    while (i < p.size()) {
        std::size_t j = i;
        while (j < p.size() && blanc(p[j]))
            ++j;
        std::size_t k = j;
        while (k < p.size() && !blanc(p[k]))
            ++k;
        const std::string_view blancs(p.data() + i, j - i);
        const std::string_view mot(p.data() + j, k - j);
        if (mot.empty()) { // trailing blanks
            ligne.append(blancs);
            break;
        }
        // The line is measured whole with its blanks, not as a sum of word widths. At one unit per
        // character and a limit of 5, "ab cd ef" gives "ab cd" and then "ef".
        std::string candidat = ligne;
        candidat.append(blancs);
        candidat.append(mot);
        // The first word is accepted whatever its width; otherwise an overlong word would leave an
        // empty line before it.
        if (!motDansLigne || largeur(candidat) <= largeurMax) {
            ligne = std::move(candidat);
            motDansLigne = true;
        } else {
            lignes.push_back(std::move(ligne));
            ligne.assign(mot);
        }
        i = k;
    }
    // Runs for an empty paragraph too, which keeps blank lines in the layout.
    lignes.push_back(std::move(ligne));
}

// Drops one char at a time from the end until the rest plus the dots fits: at one unit per
// character and a limit of 6, "abcdefgh" becomes "abc...". If even the dots are too wide, they are
// returned all the same.
std::string avecPoints(const std::string& ligne, std::int32_t largeurMax,
                       const MesureTexte& largeur) {
    if (largeur(ligne) <= largeurMax) return ligne;
    for (std::size_t n = ligne.size(); n-- > 0;) {
        std::string s = ligne.substr(0, n);
        s.append(kPoints);
        if (largeur(s) <= largeurMax) return s;
    }
    return std::string(kPoints);
}

} // namespace

MiseEnPageTexte mettreEnPageTexte(const VtrRect& r, std::string_view texte, std::uint32_t format,
                                  const VtrMetriquesPolice& m, const MesureTexte& largeur) {
    MiseEnPageTexte out;
    out.boite = {r.gauche, r.haut, r.gauche, r.haut};
    if (texte.empty()) return out;

    const std::int32_t largeurMax = r.droite - r.gauche;
    std::vector<std::string> lignes;
    for (const std::string& p : paragraphes(texte, (format & VTR_DT_LIGNE_UNIQUE) != 0)) {
        // The single-line flag overrides word wrapping.
        if ((format & VTR_DT_COUPURE_MOTS) && !(format & VTR_DT_LIGNE_UNIQUE))
            couper(p, largeurMax, largeur, lignes);
        else
            lignes.push_back(p);
    }
    // Must precede the loop below, whose widths and alignment depend on the final text.
    if (format & VTR_DT_POINTS_SUSPENSION)
        for (std::string& l : lignes)
            l = avecPoints(l, largeurMax, largeur);

    // Bottom alignment wins over vertical centring. Two lines of 15 centred between 0 and 100
    // start at (100 - 30) / 2 = 35. Text taller than the rectangle starts above its top in both
    // cases.
    const std::int32_t hauteurLigne = m.hauteur;
    const std::int32_t total = hauteurLigne * static_cast<std::int32_t>(lignes.size());
    std::int32_t y = r.haut;
    if (format & VTR_DT_BAS)
        y = r.bas - total;
    else if (format & VTR_DT_VCENTRE)
        y = (r.haut + r.bas - total) / 2;

    std::int32_t plusLarge = 0;
    bool premiere = true;
    for (std::string& l : lignes) {
        const std::int32_t w = largeur(l);
        plusLarge = std::max(plusLarge, w);
        std::int32_t x = r.gauche;
        if (format & VTR_DT_CENTRE)
            x = (r.gauche + r.droite - w) / 2;
        else if (format & VTR_DT_DROITE)
            x = r.droite - w;
        LigneTexte lt{std::move(l), {x, y, x + w, y + hauteurLigne}, y + m.ascendante};
        // The box starts from the first line rather than from the rectangle's corner, so centred
        // or right-aligned text gets a box that fits it closely.
        if (premiere) {
            out.boite = lt.boite;
            premiere = false;
        } else {
            out.boite.gauche = std::min(out.boite.gauche, lt.boite.gauche);
            out.boite.droite = std::max(out.boite.droite, lt.boite.droite);
            out.boite.bas = lt.boite.bas;
        }
        out.lignes.push_back(std::move(lt));
        y += hauteurLigne;
    }
    // In calculation mode the box hangs from the rectangle's top left corner whatever the
    // alignment; the lines themselves keep their aligned positions.
    if (format & VTR_DT_CALCULER)
        out.boite = {r.gauche, r.haut, r.gauche + plusLarge, r.haut + total};
    return out;
}

// Centre and baseline are compared as whole masks and tested first, so an anchor with only some of
// their bits falls through to the right or bottom test. For a baseline at y = 100, ascent 13 and
// height 15, the box runs from 87 to 102 and the returned baseline is 100 again.
LigneTexte placerTexte(std::int32_t x, std::int32_t y, std::int32_t ancrage, std::string texte,
                       std::int32_t largeur, const VtrMetriquesPolice& m) {
    std::int32_t gauche = x;
    if ((ancrage & VTR_TA_CENTRE) == VTR_TA_CENTRE)
        gauche = x - largeur / 2;
    else if (ancrage & VTR_TA_DROITE)
        gauche = x - largeur;
    std::int32_t haut = y;
    if ((ancrage & VTR_TA_BASE) == VTR_TA_BASE)
        haut = y - m.ascendante;
    else if (ancrage & VTR_TA_BAS)
        haut = y - m.hauteur;
    return {
        std::move(texte), {gauche, haut, gauche + largeur, haut + m.hauteur}, haut + m.ascendante};
}

} // namespace vtr
