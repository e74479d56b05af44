/*
 * Turns a recorded page back into the rows it shows. A first pass finds the heading of the foot
 * strip, a second sorts strokes, texts and fills by row and column from their position, and the
 * last steps decode strokes into figures and join figures into numbers. Positions are compared
 * from the sheet's corner, while the strokes and the cells reported keep the surface's own
 * coordinates.
 */
#include "tests/types_fr_host/lecturesuite.h"

#include <algorithm>
#include <map>

namespace fft {
namespace {

// Where the sheet's columns lie, in tenths of a millimetre from the
// sheet's left edge: number, name, first name, licence, ranking, format,
// then the four winners each followed by its "wo" box.
constexpr int kBords[] = {100, 295, 930, 1405, 1725, 1845, 2005};
constexpr int kVainqueur = 178, kWo = 40;
constexpr int kHautLignes = 250, kHauteurLigne = 70;

struct Trait {
    VtrRect r; // a line as a degenerate rectangle, or a rectangle
    bool rectangle;
};

// Gives 0 to 5 for the plain columns, 10 to 13 for a winner, 20 to 23 for its box and -1
// elsewhere. For x = 2200 the first winner ends at 2183 and its box at 2223, so the answer is 20.
int colonne(int x) {
    for (int i = 0; i < 6; ++i)
        if (x >= kBords[i] && x < kBords[i + 1]) return i;
    for (int i = 0; i < 4; ++i) {
        const int g = kBords[6] + i * (kVainqueur + kWo);
        if (x >= g && x < g + kVainqueur) return 10 + i;
        if (x >= g + kVainqueur && x < g + kVainqueur + kWo) return 20 + i;
    }
    return -1;
}

// The digit of one cell's strokes, -1 when they form none.
int chiffre(const std::vector<Trait>& traits, int droite, int haut) {
    static constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                    0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    bool rectangle = false;
    unsigned masque = 0;
    for (const Trait& t : traits) {
        if (t.rectangle) {
            rectangle = true;
            continue;
        }
        // Measured from the cell's top right corner, so a stroke has x from -30 to 0 and y from 0
        // to 40 wherever the cell stands.
        const int x1 = t.r.gauche - droite, x2 = t.r.droite - droite;
        const int y1 = t.r.haut - haut, y2 = t.r.bas - haut;
        if (y1 == y2 && x1 == -30 && x2 == 0) {
            // A horizontal stroke at another height sets 0x80, which no entry of the table has, so
            // the cell reads as -1.
            masque |= y1 == 0 ? 0x01 : y1 == 20 ? 0x40 : y1 == 40 ? 0x08 : 0x80;
        } else if (x1 == x2 && (x1 == 0 || x1 == -30)) {
            const bool hautSeg = y1 == 0 && y2 == 20, basSeg = y1 == 20 && y2 == 40;
            if (!hautSeg && !basSeg) return -1;
            masque |= x1 == 0 ? (hautSeg ? 0x02 : 0x04) : (hautSeg ? 0x20 : 0x10);
        } else {
            return -1;
        }
    }
    // A rectangle stands for the outline strokes: alone it is 0, with the middle stroke 8, with
    // anything else unreadable.
    if (rectangle) return masque == 0 ? 0 : masque == 0x40 ? 8 : -1;
    for (int c = 0; c < 10; ++c)
        if (kSegments[c] == masque) return c;
    return -1;
}

// The numbers the strokes of a region spell, one per group of cells.
std::vector<int> nombres(std::vector<Trait> traits, std::vector<SuiteLue::Cellule>& cellules) {
    // From the right: every figure has a stroke on its cell's right edge,
    // and the others end there or 3 mm to its left.
    std::sort(traits.begin(), traits.end(),
              [](const Trait& a, const Trait& b) { return a.r.droite > b.r.droite; });
    std::vector<std::vector<Trait>> groupes;
    int droite = 0;
    for (const Trait& t : traits) {
        // The first stroke met gives the cell's right edge. With an edge at 225, strokes ending at
        // 225 or 195 belong to it, and one at 165 opens the next figure.
        if (groupes.empty() || (t.r.droite != droite && t.r.droite != droite - 30)) {
            groupes.emplace_back();
            droite = t.r.droite;
        }
        groupes.back().push_back(t);
    }
    std::vector<int> resultat;
    int suivant = -1000, valeur = -1, puissance = 1;
    for (const auto& g : groupes) {
        int d = 0, haut = 1 << 30;
        for (const Trait& t : g) {
            d = std::max(d, t.r.droite);
            haut = std::min(haut, t.r.haut);
        }
        const int c = chiffre(g, d, haut);
        cellules.push_back({d - 30, haut, d, haut + 40, c});
        // Cells 60 apart belong to one number, read from the units up: 2 at 225, then 1 at 165,
        // gives 2 + 1 * 10 = 12. Another gap closes the number, except at the first cell, when
        // there is none to close.
        if (suivant - d != 60) {
            if (valeur >= 0 || suivant != -1000) resultat.push_back(valeur);
            valeur = 0;
            puissance = 1;
        }
        // One unreadable figure makes the whole number -1, and later figures cannot mend it.
        valeur = c < 0 || valeur < 0 ? -1 : valeur + c * puissance;
        puissance *= 10;
        suivant = d;
    }
    if (!groupes.empty()) resultat.push_back(valeur);
    // Left to right.
    std::reverse(resultat.begin(), resultat.end());
    return resultat;
}

} // namespace

SuiteLue LireSuite(const vtr::SurfaceEnregistree& s, int marge) {
    SuiteLue lue;
    std::map<int, std::map<int, std::vector<Trait>>> traits; // row, column
    std::map<int, std::map<int, std::string>> textes;
    std::map<int, bool> separateurs;
    std::vector<Trait> battus;
    int hautBattus = 1 << 30;
    // A pass of its own, as the heading may be recorded after strokes that lie below it. Without a
    // heading the limit stays huge and nothing goes to the strip.
    for (const vtr::OperationSurface& o : s.operations())
        if (o.dessin.genre == vtr::GenreDessin::Texte &&
            o.dessin.texte.rfind("Num\xE9ros des joueurs battus", 0) == 0)
            hautBattus = o.dessin.pointsP.at(0).y + marge;
    for (const vtr::OperationSurface& o : s.operations()) {
        const vtr::Dessin& d = o.dessin;
        Trait t{};
        if (d.genre == vtr::GenreDessin::Ligne && d.pointsP.size() == 2) {
            t.r = {
                std::min(d.pointsP[0].x, d.pointsP[1].x), std::min(d.pointsP[0].y, d.pointsP[1].y),
                std::max(d.pointsP[0].x, d.pointsP[1].x), std::max(d.pointsP[0].y, d.pointsP[1].y)};
        } else if (d.genre == vtr::GenreDessin::Rectangle) {
            // One is taken off the right and bottom so that a rectangle's edges line up with the
            // ends of the strokes.
            t.r = {d.rectP.gauche, d.rectP.haut, d.rectP.droite - 1, d.rectP.bas - 1};
            t.rectangle = true;
        } else if (d.genre == vtr::GenreDessin::RemplirRect) {
            const int rang = (d.rectP.haut + marge - kHautLignes) / kHauteurLigne;
            separateurs[rang] = true;
            continue;
        } else if (d.genre == vtr::GenreDessin::TexteDansRect) {
            const int x = d.rectP.gauche + marge, y = d.rectP.haut + marge;
            if (y < kHautLignes || y >= hautBattus) continue;
            textes[(y - kHautLignes) / kHauteurLigne][colonne(x)] += d.texte;
            continue;
        } else {
            continue;
        }
        if (o.etat.stylo.largeur != 3) continue; // the grid's pen is finer
        const VtrRect sheet{t.r.gauche + marge, t.r.haut + marge, t.r.droite + marge,
                            t.r.bas + marge};
        if (sheet.haut >= hautBattus) {
            battus.push_back(t);
            continue;
        }
        if (sheet.haut < kHautLignes) continue;
        traits[(sheet.haut - kHautLignes) / kHauteurLigne][colonne(sheet.gauche)].push_back(t);
    }
    // Stays -1 on a page with nothing in its rows, which then gives an empty list; a gap between
    // rows gives a default row.
    int dernier = -1;
    for (const auto& [r, _] : traits)
        dernier = std::max(dernier, r);
    for (const auto& [r, _] : textes)
        dernier = std::max(dernier, r);
    for (const auto& [r, _] : separateurs)
        dernier = std::max(dernier, r);
    lue.rangs.resize(static_cast<std::size_t>(dernier + 1));
    for (auto& [r, parColonne] : traits)
        for (auto& [c, liste] : parColonne) {
            const std::vector<int> n = nombres(liste, lue.cellules);
            // A cell must spell exactly one number, otherwise the row keeps its default; its
            // figures are in lue.cellules either way.
            if (n.size() != 1) continue;
            RangLu& rang = lue.rangs[static_cast<std::size_t>(r)];
            if (c == 0) rang.numero = n[0];
            if (c >= 10 && c < 14) rang.vainqueurs[static_cast<std::size_t>(c - 10)] = n[0];
        }
    for (auto& [r, parColonne] : textes)
        for (auto& [c, t] : parColonne) {
            RangLu& rang = lue.rangs[static_cast<std::size_t>(r)];
            switch (c) {
            case 1:
                rang.nom = t;
                break;
            case 2:
                rang.prenom = t;
                break;
            case 3:
                rang.licence = t;
                break;
            case 4:
                rang.classement = t;
                break;
            case 5:
                rang.format = t;
                break;
            default:
                if (c >= 20 && c < 24 && t == "X") rang.wo[static_cast<std::size_t>(c - 20)] = true;
            }
        }
    // A fill well above the first line gets a negative row, hence the lower bound.
    for (const auto& [r, oui] : separateurs)
        if (r >= 0 && r <= dernier) lue.rangs[static_cast<std::size_t>(r)].separateur = oui;
    // The strip is read as one list, and its cells follow those of the rows.
    lue.battus = nombres(battus, lue.cellules);
    return lue;
}

} // namespace fft
