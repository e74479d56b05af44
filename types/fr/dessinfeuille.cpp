/*
 * Draws an event's results sheets on a surface, in tenths of a millimetre: a cover that fills in a
 * printed form, and continuation pages that list the players in a numbered grid. Both entry points
 * work from a Feuille prepared beforehand and fetch player records through the host as they need
 * them. Rows refer to each other by number, so a winner or a beaten player appears as the number
 * of his row, drawn in strokes by chiffres. Pen, brush and font stay selected on the surface
 * between calls, so a helper that measures or draws depends on what was chosen last.
 */
#include "types/fr/dessinfeuille.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "print/common/recordshote.h"
#include "types/common/texte.h"
#include "types/fr/formulaire.h"
#include "types/fr/textesfeuille.h"

namespace vtrtypes::feuille {
namespace {

using vtr::extension::Texte;

// Font heights in tenths of a millimetre for a size in points.
constexpr int points(int p) {
    // An inch is 72 points or 254 tenths of a millimetre, and adding 36, half of 72, rounds to the
    // nearest. For 5 points, 1270 + 36 = 1306, and 1306 / 72 gives 18, returned as -18.
    return -(p * 254 + 36) / 72;
}

const VtrStylo kStyloGrille{VTR_STYLO_PLEIN, 2, 0};
const VtrStylo kStyloChiffres{VTR_STYLO_PLEIN, 3, 0};
// Rectangles drawn with it are outlines only. chiffre needs this too, since it draws 0 and 8 as
// rectangles.
const VtrBrosse kSansBrosse{VTR_BROSSE_NULLE, 0, 0};

void choisirPolice(const vtr::Surface& s, int taille, int graisse = VTR_GRAISSE_NORMALE) {
    s.police(vtr::police("Arial", points(taille), graisse, false, VTR_FAMILLE_SWISS));
}

// Numbers by hand: never through the C locale (nor an exported template).
std::string entier(int n) {
    // The longest 32-bit value, -2147483648, has 11 characters and so fits.
    Tampon<16> t;
    t.ajouterEntier(n);
    return t.c_str();
}

// The text cut to what fits in that width in the current font.
std::string coupe(const vtr::Surface& s, std::string_view texte, int largeur) {
    // Drops characters from the end until the rest fits, so the font must be chosen before the
    // call. A width too small for even one character gives an empty string. Each Windows-1252
    // character is one byte, so none is cut in half.
    std::string t(texte);
    while (!t.empty() && s.mesurerTexte(t).cx > largeur)
        t.pop_back();
    return t;
}

void texte(const vtr::Surface& s, int x, int y, std::string_view t, int largeur) {
    s.texte(x, y, coupe(s, t, largeur), VTR_TA_GAUCHE | VTR_TA_HAUT);
}

// One character per box, from x, pas apart.
void caracteres(const vtr::Surface& s, int x, int y, int pas, std::string_view t, std::size_t n) {
    // A space draws nothing but still uses up its box, and characters beyond the n boxes are
    // dropped.
    for (std::size_t i = 0; i < t.size() && i < n; ++i)
        if (t[i] != ' ')
            s.texte(x + static_cast<int>(i) * pas, y, std::string_view(&t[i], 1),
                    VTR_TA_GAUCHE | VTR_TA_HAUT);
}

void dansCase(const vtr::Surface& s, const VtrRect& r, std::string_view t, std::uint32_t format) {
    // The 10 units taken off leave a small margin: a box 40 wide accepts text up to 30. Without
    // VTR_DT_SANS_PREFIXE, an ampersand in a club or player name could be taken as a shortcut
    // mark, not printed.
    s.texteDansRect(r, coupe(s, t, r.droite - r.gauche - 10),
                    format | VTR_DT_VCENTRE | VTR_DT_LIGNE_UNIQUE | VTR_DT_SANS_PREFIXE);
}

// "dd/mm/yyyy" as its eight figures.
std::string huitChiffres(std::string_view date) {
    // "10/05/2024" becomes "10052024". Anything but a figure is skipped and figures after the
    // eighth are ignored; a shorter date gives a shorter text, which leaves the last boxes of the
    // form blank.
    std::string r;
    for (char c : date)
        if (c >= '0' && c <= '9' && r.size() < 8) r += c;
    return r;
}

// The segments of the seven-segment figures: a top, b top right, c bottom
// right, d bottom, e bottom left, f top left, g middle.
constexpr unsigned char kSegments[10] = {
    0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F,
};

// Draws one figure with its top left corner at x, y, using the current pen and brush. c indexes
// kSegments, so it must be from 0 to 9.
void chiffre(const vtr::Surface& s, int x, int y, int c) {
    const int w = kLargeurChiffre, h = kHauteurChiffre, m = h / 2;
    if (c == 0 || c == 8) {
        s.rectangle({x, y, x + w + 1, y + h + 1});
        if (c == 8) s.ligne(x, y + m, x + w, y + m);
        return;
    }
    // Bit i of a kSegments entry switches on row i, so the rows must keep the order a to g.
    // Coordinates are relative to the figure's corner.
    const struct {
        int x1, y1, x2, y2;
    } segments[7] = {{0, 0, w, 0}, {w, 0, w, m}, {w, m, w, h}, {0, h, w, h},
                     {0, m, 0, h}, {0, 0, 0, m}, {0, m, w, m}};
    for (int i = 0; i < 7; ++i)
        if (kSegments[c] & (1 << i)) {
            const auto& g = segments[i];
            s.ligne(x + g.x1, y + g.y1, x + g.x2, y + g.y2);
        }
}

// The ranking's last three characters without "/", right-aligned.
std::string troisCaracteres(std::string_view classement) {
    // The result is exactly three characters long, which lets the caller index it from 0 to 2
    // without a check. "15/1" gives "151", "30" gives " 30", and an empty ranking gives three
    // spaces, which print nothing.
    std::string t;
    for (char c : classement)
        if (c != '/') t += c;
    if (t.size() > 3) t.erase(0, t.size() - 3);
    return std::string(3 - t.size(), ' ') + t;
}

// Column edges of the continuation pages.
constexpr int kGauche = 100;
// Widths of the number, name, first name, licence, ranking and format columns. Licence and ranking
// are 8 and 3 boxes of 40, so 320 and 120 must change together with the loops that place their
// characters.
constexpr int kLargeurs[] = {195, 635, 475, 320, 120, 160};
constexpr int kLargeurVainqueur = 178;
constexpr int kLargeurWo = 40;
constexpr int kHautTitres = 150;

// Turns the six widths into seven edges: 100, 295, 930, 1405, 1725, 1845 and 2005. From the last
// one, the winner columns follow in steps of 218, a number cell of 178 and a narrow cell of 40,
// and droite is where one more such pair would begin.
struct Colonnes {
    int bord[7] = {};
    int vainqueur(int i) const { return bord[6] + i * (kLargeurVainqueur + kLargeurWo); }
    int droite() const { return vainqueur(kEntrees); }
    Colonnes() {
        bord[0] = kGauche;
        for (int i = 0; i < 6; ++i)
            bord[i + 1] = bord[i] + kLargeurs[i];
    }
};

// Draws the empty table for the given number of rows, before any row is filled in. The rows that
// ligne writes use the same Colonnes, so text and lines stay aligned.
void grille(const vtr::Surface& s, const Colonnes& c, int lignes) {
    const int bas = kHautLignes + lignes * kHauteurLigne;
    s.stylo(kStyloGrille);
    s.brosse(kSansBrosse);
    s.rectangle({kGauche, kHautTitres, c.droite() + 1, bas + 1});
    for (int y = kHautLignes; y < bas; y += kHauteurLigne)
        s.ligne(kGauche, y, c.droite(), y);
    for (int i = 1; i < 7; ++i)
        s.ligne(c.bord[i], kHautTitres, c.bord[i], bas);
    for (int i = 0; i < kEntrees; ++i) {
        const int x = c.vainqueur(i);
        // The first pair's left side is bord[6], already drawn at full height by the loop above.
        // The other lines start 50 lower, to leave one undivided band for the title shared by all
        // the winner columns.
        if (i > 0) s.ligne(x, kHautTitres + 50, x, bas);
        s.ligne(x + kLargeurVainqueur, kHautTitres + 50, x + kLargeurVainqueur, bas);
    }
    s.ligne(c.bord[6], kHautTitres + 50, c.droite(), kHautTitres + 50);
    // Licence and ranking boxes, 4 mm each.
    for (int y = kHautLignes; y < bas; y += kHauteurLigne)
        for (int x = c.bord[3] + 40; x < c.bord[5]; x += 40)
            if (x != c.bord[4]) s.ligne(x, y + 15, x, y + kHauteurLigne);

    choisirPolice(s, 10);
    const char* const titres[] = {kTitreNumero,  kTitreNom,        kTitrePrenom,
                                  kTitreLicence, kTitreClassement, kTitreFormat};
    for (int i = 0; i < 6; ++i)
        s.texteDansRect({c.bord[i] + 5, kHautTitres, c.bord[i + 1] - 5, kHautLignes}, titres[i],
                        VTR_DT_CENTRE | VTR_DT_VCENTRE | VTR_DT_SANS_PREFIXE);
    s.texteDansRect({c.bord[6], kHautTitres, c.droite(), kHautTitres + 50}, kTitreVainqueurs,
                    VTR_DT_CENTRE | VTR_DT_VCENTRE | VTR_DT_LIGNE_UNIQUE | VTR_DT_SANS_PREFIXE);
    choisirPolice(s, 8);
    for (int i = 0; i < kEntrees; ++i) {
        const int x = c.vainqueur(i) + kLargeurVainqueur;
        s.texteDansRect({x, kHautTitres + 50, x + kLargeurWo, kHautLignes}, kTitreWo,
                        VTR_DT_CENTRE | VTR_DT_VCENTRE | VTR_DT_LIGNE_UNIQUE);
    }
}

// Fills one table row whose top is y: number, identity, licence, ranking, format, then the row
// numbers of the players beaten or met in each entry cell.
void ligne(const vtr::Surface& s, VtrDocument doc, FonctionsHote* hote, const Feuille& f,
           const Colonnes& c, const Ligne& l, int y) {
    if (l.joueur == kJoueurSeparateur) {
        // The band starts one unit inside the left and upper lines so that they remain visible. It
        // covers the column lines drawn earlier by grille, which makes the separator a plain grey
        // strip.
        s.remplirRect({kGauche + 1, y + 1, c.droite(), y + kHauteurLigne}, 0xE0E0E0);
        return;
    }
    s.stylo(kStyloChiffres);
    s.brosse(kSansBrosse);
    const int hautChiffres = y + (kHauteurLigne - kHauteurChiffre) / 2;
    chiffres(s, c.bord[1] - 20, hautChiffres, l.numero);

    std::string nom, prenom, licence, classement;
    // The bonus row stands for no player, so its texts come from the sheet and the host is not
    // asked for a record.
    const bool bonus = l.joueur == kJoueurBonus;
    if (bonus) {
        nom = "BONUS " + f.bonus;
        licence = licenceBonus(f.valeurBonus, f.rec.sexe == 'F');
        classement = f.bonus;
    } else {
        DllJoueur j;
        // If the record cannot be read the texts stay empty, but the row still shows its number
        // and its entries.
        if (vtr::extension::LireJoueur(doc, hote, l.joueur, j)) {
            nom = Texte(j.nom);
            prenom = Texte(j.prenom);
            const std::string_view longue = Texte(j.licenceLongue);
            // The long form is preferred when the host fills it in; the short field is only the
            // fallback.
            licence = longue.empty() ? Texte(j.licence) : longue;
            const std::string_view cl = Texte(j.classementSimpleLong);
            // The spaces around E put it in the middle one of the three ranking boxes.
            classement =
                j.etranger ? " E " : std::string(cl.empty() ? Texte(j.classementSimple) : cl);
        }
    }
    choisirPolice(s, 10);
    dansCase(s, {c.bord[1] + 10, y, c.bord[2], y + kHauteurLigne}, nom, VTR_DT_GAUCHE);
    dansCase(s, {c.bord[2] + 10, y, c.bord[3], y + kHauteurLigne}, prenom, VTR_DT_GAUCHE);
    // One character per box of 40, at most eight, which is the full width of the licence column; a
    // ninth would run into the ranking.
    for (std::size_t i = 0; i < 8 && i < licence.size(); ++i) {
        const int x = c.bord[3] + static_cast<int>(i) * 40;
        dansCase(s, {x, y, x + 40, y + kHauteurLigne}, std::string_view(&licence[i], 1),
                 VTR_DT_CENTRE);
    }
    const std::string trois = troisCaracteres(classement);
    for (int i = 0; i < 3; ++i) {
        const int x = c.bord[4] + i * 40;
        if (trois[static_cast<std::size_t>(i)] != ' ')
            dansCase(s, {x, y, x + 40, y + kHauteurLigne},
                     std::string_view(&trois[static_cast<std::size_t>(i)], 1), VTR_DT_CENTRE);
    }
    // The format is shown only when it differs from the event's own and the row has at least one
    // entry, so a letter here marks an exception.
    if (l.format && l.format != f.rec.format && l.nbEntrees() > 0)
        dansCase(s, {c.bord[5], y, c.bord[6], y + kHauteurLigne}, std::string_view(&l.format, 1),
                 VTR_DT_CENTRE);
    const int n = bonus ? 1 : kEntrees;
    for (int i = 0; i < n; ++i) {
        const Entree& en = l.entrees[static_cast<std::size_t>(i)];
        // en.ligne is an index into f.lignes, and a value outside it means the cell is empty. What
        // gets printed is that row's numero, which need not equal its index.
        if (en.ligne < 0 || en.ligne >= static_cast<int>(f.lignes.size())) continue;
        const int x = c.vainqueur(i);
        s.stylo(kStyloChiffres);
        chiffres(s, x + kLargeurVainqueur - 15, hautChiffres,
                 f.lignes[static_cast<std::size_t>(en.ligne)].numero);
        if (en.wo)
            dansCase(
                s,
                {x + kLargeurVainqueur, y, x + kLargeurVainqueur + kLargeurWo, y + kHauteurLigne},
                "X", VTR_DT_CENTRE);
    }
}

// Draws the strip of beaten players below the table. Its position follows from the number of rows
// per page, so it moves down when the table grows.
void battus(const vtr::Surface& s, const Feuille& f, int k, int lignesParPage) {
    const int y = kHautLignes + lignesParPage * kHauteurLigne + 30;
    choisirPolice(s, 10);
    s.texte(kGauche, y, kTitreBattus, VTR_TA_GAUCHE | VTR_TA_HAUT);
    const std::vector<int> liste = lignesBattus(f);
    s.stylo(kStyloGrille);
    s.brosse(kSansBrosse);
    const int haut = y + 50;
    for (int i = 0; i < kBattusParPage; ++i) {
        const int x = kGauche + i * kLargeurVainqueur;
        s.rectangle({x, haut, x + kLargeurVainqueur + 1, haut + 71});
        // Pages count from 1: page 1 shows entries from 0, page 2 from kBattusParPage.
        const std::size_t n = static_cast<std::size_t>((k - 1) * kBattusParPage + i);
        // Skips to the next box and does not leave the loop, so that the unused boxes still get
        // their outline.
        if (n >= liste.size()) continue;
        s.stylo(kStyloChiffres);
        chiffres(s, x + kLargeurVainqueur - 15, haut + 15,
                 f.lignes[static_cast<std::size_t>(liste[n])].numero);
        // The figures needed the other pen; the next box's outline must go back to the grid pen.
        s.stylo(kStyloGrille);
    }
}

// The entry of the event's category. The record holds eight characters
// of its name: a longer name is known by them, and the event's name, which
// carries the category's label, tells apart names that share them. 0 for
// none.
std::size_t indexCategorie(const TableCategories& table, const DllEpreuve& epreuve) {
    const std::string_view nom = Texte(epreuve.categorie);
    const std::string_view nomEpreuve = Texte(epreuve.nom);
    // Entry 0 of the table is never a match: the search starts at 1, which leaves 0 free to mean
    // that no category was found.
    if (nom.empty()) return 0;
    std::size_t choisie = 0, meilleur = 0;
    for (std::size_t i = 1; i < table.taille(); ++i) {
        const EntreeCategorie& e = *table.entree(i);
        // A name shorter than the field was stored whole and must match exactly. One that fills
        // the field may have been cut, so a matching start is enough: "13/14 an" finds "13/14
        // ans".
        const bool egal =
            nom.size() < sizeof epreuve.categorie ? e.nom == nom : e.nom.rfind(nom, 0) == 0;
        if (!egal) continue;
        // n ends one above the length of the longest start of the label found anywhere in the
        // event's name. For the label "Dames" and an event name holding only "Da" of it, n is 3.
        // Only the comparison between candidates matters.
        std::size_t n = 1;
        while (n <= e.libelle.size() &&
               nomEpreuve.find(std::string_view(e.libelle).substr(0, n)) != std::string_view::npos)
            ++n;
        // The strict comparison keeps the earlier entry when two candidates score the same.
        if (choisie == 0 || n > meilleur) {
            choisie = i;
            meilleur = n;
        }
    }
    return choisie;
}

} // namespace

void chiffres(const vtr::Surface& s, int droite, int haut, int nombre) {
    // Takes the absolute value in unsigned arithmetic, because negating the lowest int would
    // overflow. The sign itself is not drawn.
    unsigned n = nombre < 0 ? 0u - static_cast<unsigned>(nombre) : static_cast<unsigned>(nombre);
    int x = droite - kLargeurChiffre;
    // Works from the last figure leftwards, so numbers line up at droite whatever their length: 42
    // draws 2 first, then 4 one step to the left. Testing at the end makes 0 draw one figure.
    do {
        chiffre(s, x, haut, static_cast<int>(n % 10));
        n /= 10;
        x -= kPasChiffres;
    } while (n != 0);
}

void dessinerCouverture(const vtr::Surface& s, const Couverture& c) {
    const DllTournoi& t = c.tournoi;
    const Feuille& f = c.feuille;
    s.couleurTexte(0);
    // Text is written over the form's lines and over grey areas, so its background must not be
    // painted.
    s.modeFond(VTR_FOND_TRANSPARENT);
    choisirPolice(s, 14, VTR_GRAISSE_GRAS);
    const std::string titre = "Etats de r\xE9sultats - " + std::string(Texte(f.rec.nom)) + " - " +
                              std::string(Texte(t.homologation));
    // The title may reach 1750 at most (100 + 1650), which leaves room for the page number that
    // ends at 1960.
    texte(s, 100, 50, titre, 1650);
    choisirPolice(s, 8);
    s.texte(1960, 60, "Page " + entier(c.page) + "/" + entier(c.pages),
            VTR_TA_DROITE | VTR_TA_HAUT);

    // The upper part hangs from the top of the page and the foot from the bottom, so the gap
    // between them takes up any difference in height: on a page 2970 high the foot starts at 2368.
    // Both come before the fields, which are written on top.
    dessinerFormulaire(s, {0, 0, 1970, 1953}, c.formulaire.haut);
    dessinerFormulaire(s, {0, c.hauteurPage - 602, 1970, c.hauteurPage}, c.formulaire.pied);

    choisirPolice(s, 12);
    texte(s, 200, 285, Texte(t.ligue), 990);
    // The steps match the form's printed boxes: 42 for the dates, from 325 to 619 for the first
    // one, and 52 for the homologation number.
    caracteres(s, 325, 495, 42, huitChiffres(Texte(f.rec.debut)), 8);
    caracteres(s, 1268, 495, 42, huitChiffres(Texte(f.rec.fin)), 8);
    caracteres(s, 530, 400, 52, Texte(t.homologation), 20);
    if (f.premierPoule) s.texte(675, 586, "X");
    if (f.rec.consolante) s.texte(1467, 586, "X");
    const std::string_view club[3] = {Texte(t.club), Texte(t.adresseClub1), Texte(t.adresseClub2)};
    const std::string_view juge[3] = {Texte(t.jugeArbitre), Texte(t.adresseJugeArbitre1),
                                      Texte(t.adresseJugeArbitre2)};
    for (int i = 0; i < 3; ++i) {
        texte(s, 690, 710 + 60 * i, club[i], 1240);
        texte(s, 690, 929 + 60 * i, juge[i], 1240);
    }
    // A negative index means there is no winner to print; a record that cannot be read also leaves
    // the field blank.
    if (f.vainqueur >= 0) {
        DllJoueur j;
        if (vtr::extension::LireJoueur(c.doc, c.hote, f.vainqueur, j))
            texte(s, 400, 1385, std::string(Texte(j.nom)) + " " + std::string(Texte(j.prenom)),
                  1010);
    }
    if (!f.bonus.empty()) texte(s, 1460, 1385, f.bonus, 470);

    // The event's category, in the column its entry of the table has.
    if (c.categories) {
        const std::size_t categorie = indexCategorie(*c.categories, f.rec);
        // The column is the number of earlier entries whose two low flag bits equal 1. With two
        // such entries before it, the cross goes at 190 + 2 * 67 = 324. The second row, for women,
        // is 65 lower.
        int colonne = 0;
        for (std::size_t i = 1; i < categorie; ++i)
            if ((c.categories->entree(i)->drapeaux & 3) == 1) ++colonne;
        if (categorie > 0 && (c.categories->entree(categorie)->drapeaux & 1))
            s.texte(190 + colonne * 67, f.rec.sexe == 'F' ? 1275 : 1210, "X");
        // The columns' names above their boxes.
        choisirPolice(s, 5);
        // This pass must use the same test and the same step of 67 as the one that placed the
        // cross, or names and crosses would no longer line up.
        colonne = 0;
        for (std::size_t i = 1; i < c.categories->taille(); ++i) {
            const EntreeCategorie& e = *c.categories->entree(i);
            if ((e.drapeaux & 3) != 1) continue;
            // A word wider than its box keeps its start.
            std::size_t mot = 0;
            // Finds the widest word in the 5-point font just selected. When no space is left, find
            // gives npos and min turns it into the end of the name, after which debut passes the
            // size and the loop stops.
            for (std::size_t debut = 0; debut < e.nom.size();) {
                const std::size_t fin = std::min(e.nom.find(' ', debut), e.nom.size());
                mot = std::max<std::size_t>(
                    mot,
                    static_cast<std::size_t>(s.mesurerTexte(e.nom.substr(debut, fin - debut)).cx));
                debut = fin + 1;
            }
            // The box is 63 wide, from 182 to 245. A centred word wider than that would lose both
            // ends, a left-aligned one only its end.
            const std::uint32_t alignement = mot > 63 ? VTR_DT_GAUCHE : VTR_DT_CENTRE;
            s.texteDansRect({182 + colonne * 67, 1150, 245 + colonne * 67, 1199}, e.nom,
                            alignement | VTR_DT_BAS | VTR_DT_COUPURE_MOTS);
            ++colonne;
        }
        // Back to the size of the other fields, for the format letter that follows.
        choisirPolice(s, 12);
    }
    if (f.rec.format) s.texte(1667, 1170, std::string_view(&f.rec.format, 1));
}

// Draws continuation page k, counted from 1: the table with its share of the rows, then the beaten
// players for the same page.
void dessinerSuite(const vtr::Surface& s, VtrDocument doc, FonctionsHote* hote, const Feuille& f,
                   int k, int lignesParPage) {
    s.couleurTexte(0);
    s.modeFond(VTR_FOND_TRANSPARENT);
    const Colonnes c;
    choisirPolice(s, 10);
    const std::string titre = std::string(Texte(f.rec.nom)) + " - " + entier(k);
    s.texte(kGauche, 60, titre, VTR_TA_GAUCHE | VTR_TA_HAUT);
    // The full table is drawn whatever the number of rows left, so a last page keeps its empty
    // lines.
    grille(s, c, lignesParPage);
    // With 20 rows per page, page 2 starts at row index 20.
    const std::size_t debut =
        static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(lignesParPage);
    for (int i = 0; i < lignesParPage; ++i) {
        const std::size_t n = debut + static_cast<std::size_t>(i);
        if (n >= f.lignes.size()) break;
        ligne(s, doc, hote, f, c, f.lignes[n], kHautLignes + i * kHauteurLigne);
    }
    battus(s, f, k, lignesParPage);
}

} // namespace vtrtypes::feuille
