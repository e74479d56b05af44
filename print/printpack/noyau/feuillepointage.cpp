// Entry 2: the referee's check-in sheet of a day, one block per match.
#include <algorithm>

#include "print/common/numerotation.h"
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"
#include "print/printpack/noyau/feuilles.h"
#include "print/printpack/noyau/feuilletournoi.h"
#include "print/printpack/noyau/format.h"
#include "print/printpack/noyau/planning.h"
#include "print/printpack/noyau/textes.h"

namespace vtr::printpack {

using namespace vtr::extension;
using vtr::extension::Texte;

namespace {

// These flags share the InfoPointage value with the detail bits 0 to 9 that Details tests, so a
// new flag must stay clear of 0x03FF and fit in the 16 bits OptionsPointage keeps. The two kSans
// flags work in reverse: setting one takes something off the sheet.
constexpr int kPaysage = 0x1000;
constexpr int kSansVoisins = 0x0800;
constexpr int kNote = 0x2000;
constexpr int kSansBandes = 0x4000;
constexpr int kInfosMatch = 0x8000;

// The fallback 7 sets bits 0, 1 and 2, so without a stored choice each player shows balance,
// licence and ranking, with bands and neighbouring matches on.
int OptionsPointage(const Contexte& c) { return c.LireEntier("InfoPointage", 7) & 0xFFFF; }

int MatchesParPage(int lignes) {
    if (lignes % 2) --lignes;
    const int n = (lignes - 6) / 5;
    return n < 1 ? 1 : n;
}

// A player's details of the chosen bits, each followed by two blanks.
std::string Details(const Contexte& c, const DllJoueur& j, int options) {
    // Bits are walked from 0 upwards, so the order of the details is fixed whatever the choice.
    // The value 7 gives balance, licence and ranking in that order.
    std::string out;
    const bool grouper = c.IsTypeFF();
    for (int bit = 0; bit < 10; ++bit) {
        if (!(options & (1 << bit))) continue;
        std::string v;
        switch (bit) {
        case 0: {
            char tampon[32];
            std::snprintf(tampon, sizeof tampon, "%.6g", static_cast<double>(j.solde));
            // The printf family writes the decimal separator of the C locale, so a comma is turned
            // back into a point to give the same sheet under every locale.
            for (char* p = tampon; *p; ++p)
                if (*p == ',') *p = '.';
            v = tampon;
            break;
        }
        case 1:
            // A missing licence prints a text of its own rather than a gap, so the referee sees
            // that it is absent.
            v = LicenceDe(c, j);
            if (v.empty()) v = std::string(printpack::Texte(72));
            break;
        case 2:
            v = ClassementDe(c, j);
            break;
        case 3:
            // Hosts from kHote0907 on are read through the long field, older ones through the
            // short one. ClassementDe and LicenceDe make the same choice for their fields.
            v = std::string(c.AuMoins(kHote0907) ? Texte(j.classementDoubleLong)
                                                 : Texte(j.classementDouble));
            break;
        case 4:
            v = std::string(Texte(j.naissance));
            break;
        case 5:
            v = std::string(Texte(j.club));
            break;
        case 6:
            v = grouper ? GrouperChiffres(Texte(j.telephone1)) : std::string(Texte(j.telephone1));
            break;
        case 7:
            v = grouper ? GrouperChiffres(Texte(j.telephone2)) : std::string(Texte(j.telephone2));
            break;
        case 8:
            v = std::string(Texte(j.email));
            break;
        case 9:
            // The events are a bit mask, so the number of bits set is the number of entries: a
            // mask of 0x0B gives 3.
            v = std::to_string(std::popcount(j.epreuves));
            break;
        }
        // An empty value still adds its two blanks, so a detail that is missing shows as a wider
        // gap.
        out += v + "  ";
    }
    return out;
}

// "A ou B  Sa 05/07 09:00" for the match that feeds a box.
std::string Provenance(const Contexte& c, const CNomsClassements& noms, int epreuve, int tableau,
                       int boite, const DllBoite& match) {
    // Stands in with "X" for a player who is not known yet or can't be read, so the text keeps its
    // "A ou B" shape.
    auto nom = [&](int joueur) {
        DllJoueur j;
        if (joueur < 0 || !LireJoueur(c.doc, c.hote, joueur, j)) return std::string("X");
        return FormaterNomClassement(c, noms, j, false);
    };
    // Describes the match played in box b by the players of its two child boxes, 2b + 1 and 2b +
    // 2, then its day and time. An unreadable box gives an empty text.
    auto texte = [&](int e, int t, int b) {
        DllBoite f, g, h;
        if (!LireBoite(c.doc, c.hote, e, t, b, f)) return std::string();
        LireBoite(c.doc, c.hote, e, t, 2 * b + 1, g);
        LireBoite(c.doc, c.hote, e, t, 2 * b + 2, h);
        std::string date(Texte(f.dateLongue));
        // A feeding match on the same day as the match being printed gets a fixed text instead of
        // its date. Two empty dates also compare equal, hence the second test.
        if (date == Texte(match.dateLongue) && !date.empty())
            date = std::string(printpack::Texte(82));
        else
            FormaterJourCourt(date);
        std::string heure(Texte(f.heure));
        FormaterHeure(heure);
        return nom(g.joueur) + " ou " + nom(h.joueur) + "  " + date + " " + heure;
    };
    DllBoite b;
    if (!LireBoite(c.doc, c.hote, epreuve, tableau, boite, b)) return {};
    // A box filled by an incoming qualifier has no feeding match in its own draw. The earlier
    // draws are searched from the nearest one back, leaving out types above 1, and the first box
    // whose outgoing number equals the incoming one is taken.
    if (b.qualifieEntrant > 0 && tableau > 0) {
        // The match of the previous draw that gives this qualifier.
        for (int d = tableau - 1; d >= 0; --d) {
            DllTableau t;
            if (!LireTableau(c.doc, c.hote, epreuve, d, t) || t.type > 1) continue;
            // Only the boxes from the first outgoing one to the end of the outgoing level are
            // looked at, as these can carry a qualifier number.
            for (int k = GetPremierSortant(t.sortants); k <= GetDerniereBoiteNiveau(
                                                            GetNiveauSortants(t.sortants));
                 ++k) {
                DllBoite s;
                if (LireBoite(c.doc, c.hote, epreuve, d, k, s) &&
                    s.qualifieSortant == b.qualifieEntrant)
                    return texte(epreuve, d, k);
            }
        }
        return {};
    }
    // Without a qualifier, a box with no order number that holds a match is itself the feeding
    // match, so its own two children are named.
    if (b.ordre == 0 && b.qualifieEntrant == 0 && IsBoiteMatch(c.doc, c.hote, epreuve, tableau, boite))
        return texte(epreuve, tableau, boite);
    return {};
}

} // namespace

bool FeuillePointage::Paysage(const Contexte& c) const { return (OptionsPointage(c) & kPaysage) != 0; }

// Must test the same bit as Paysage, so that both give the same answer. Without the flag the sheet
// keeps the shape the frame already has.
int FeuillePointage::Orientation(const Contexte& c, const CCadrePage& cadre) const {
    return (OptionsPointage(c) & kPaysage) ? 2 : cadre.Forme();
}

// Builds the page list that Dessiner later indexes, one entry for each page with its day and its
// first match. The even line count is stored in t so that Dessiner works out the same number of
// matches per page; if the two differed, matches would be skipped or printed twice.
int FeuillePointage::Compter(Contexte& c, CCadrePage& cadre, TravailImpression& t, int mode) {
    int lignes = cadre.LignesParPage();
    if (lignes % 2) --lignes;
    t.lignesParPage = lignes;
    if (mode == IMP_MODE_VIERGE) {
        // Day -1 marks the blank sheet, and Dessiner reads no matches for it.
        t.pages.push_back({-1, 0});
        return 1;
    }
    const int parPage = MatchesParPage(lignes);
    const int courts = CompterCourts(c.doc, c.hote);
    int debut = 0, fin = -1;
    if (mode == IMP_MODE_SELECTION) {
        debut = fin = JourSelectionne(c);
        // With no day selected there is nothing to print, and zero pages are reported.
        if (debut < 0) return 0;
    } else {
        fin = DernierJourPlanifie(c, courts);
    }
    bool plein = false;
    long long total = 0;
    for (int jour = debut; jour <= fin; ++jour) {
        const int n = static_cast<int>(MatchesDuJour(c, jour, courts).size());
        total += (n + parPage - 1) / parPage;
        // Once the list refuses pages, no later day is tried, so the sheet ends there instead of
        // skipping a day and going on. The user is told once, after the loop.
        if (!plein && !AjouterPagesJour(t, jour, n, parPage)) plein = true;
    }
    if (plein)
        AfficherInformation(c, Format(printpack::Texte(43), kPagesMax), kTitrePointage);
    (void)total;
    return static_cast<int>(t.pages.size());
}

void FeuillePointage::Dessiner(Contexte& c, CCadrePage& cadre, const TravailImpression& t,
                               int page, int mode) {
    // Draws the heading and the empty grid first, then fills one block per match. Columns are
    // addressed through x, lines through the window set below.
    const int options = OptionsPointage(c);
    const PageFeuille p = t.pages[static_cast<std::size_t>(page)];
    cadre.SetFenetre(0, t.lignesParPage);
    // Columns, widened on a landscape text area.
    static constexpr int kLargeurs[9] = {0, 110, 110, 500, 70, 500, 70, 220, 200};
    // Offsets add up the widths before them: in portrait x[3] is at 0 + 110 + 110 = 220 units.
    // With a text area 1.5 times as wide as high each width is scaled, and x[3] moves to 330. A
    // ratio below 1 leaves the widths as they are. The first width is 0, so x[0] and x[1]
    // coincide.
    const double ratio = static_cast<double>(cadre.LargeurTexte()) / cadre.HauteurTexte();
    std::int32_t x[10] = {};
    std::int32_t somme = 0;
    for (int i = 0; i < 9; ++i) {
        x[i] = cadre.Px(somme);
        somme += static_cast<std::int32_t>(kLargeurs[i] * (ratio > 1 ? ratio : 1.0));
    }
    // The last column runs to the right edge.
    x[9] = cadre.LargeurTexte();

    cadre.Police(18, true);
    cadre.CouleurTexte(kNoir);
    cadre.DessinerTexte(x[0], 0, printpack::Texte(45));
    cadre.Police(10);
    cadre.DessinerTexte(x[6], 0, Texte(c.tournoi.nom));
    cadre.DessinerTexte(x[6], 2, Texte(c.tournoi.club));

    cadre.DessinerBande(4, kRougeFonce, 3);
    cadre.CouleurTexte(kBlanc);
    std::vector<DllCreneau> matches;
    std::string date;
    if (p.jour >= 0) {
        const int courts = CompterCourts(c.doc, c.hote);
        // The list is read again with the same call as in Compter, because p.premier is an index
        // into it and needs the same order.
        matches = MatchesDuJour(c, p.jour, courts);
        if (!matches.empty()) date = std::string(Texte(matches.front().boiteMatch.dateLongue));
    }
    cadre.Police(12, true);
    cadre.DessinerTexte(x[3], 4, FormaterJourLong(date));
    if (mode == IMP_MODE_SELECTION)
        cadre.DessinerTexte(x[5], 4, Format("%d / %d", page + 1, t.nbPages));
    cadre.Police(10);
    cadre.DessinerTexte(x[1], 6, "Heure");
    cadre.DessinerTexte(x[2], 6, "Cat.");
    cadre.DessinerTexte(x[3], 6, " Joueur A");
    cadre.DessinerTexte(x[5], 6, " Joueur B");
    cadre.DessinerTexte(x[7], 6, " Score");
    cadre.DessinerTexte(x[8], 6, "Match suivant");

    const int lignes = t.lignesParPage;
    if (!(options & kSansBandes))
        for (int l = 12; l < lignes; l += 10)
            cadre.DessinerBande(l, kJauneClair, 5);
    for (int l = 12; l < lignes; l += 5)
        cadre.DessinerTrait(l, kNoir);
    for (int col : {3, 5, 7})
        cadre.DessinerTraitVertical(x[col], 7, lignes - 7, kNoir);

    if (mode != IMP_MODE_VIERGE) {
        const int parPage = MatchesParPage(lignes);
        for (int k = 0; k < parPage; ++k) {
            const std::size_t i = static_cast<std::size_t>(p.premier + k);
            // The last page of a day may hold fewer matches than fit, and its remaining blocks
            // stay empty for writing.
            if (i >= matches.size()) break;
            const DllCreneau& m = matches[i];
            const DllBoite& b = m.boiteMatch;
            const int A = 8 + 5 * k;
            DllTableau tab;
            LireTableau(c.doc, c.hote, m.epreuve, m.tableau, tab);
            // Types 0 and 1 are handled as knockout draws, where boxes form a tree. For other
            // types the child boxes mean nothing here, so feeding and next matches are left out.
            const bool ko = tab.type <= 1;
            DllEpreuve ep;
            LireEpreuve(c.doc, c.hote, m.epreuve, ep);
            cadre.Police(10);
            cadre.CouleurTexte(kNoir);
            cadre.DessinerTexte(x[1], A, Texte(b.heure));
            std::string code = FormaterCodeEpreuve(c, ep);
            cadre.AjusterTexte(code, x[3] - x[2]);
            cadre.DessinerTexte(x[2], A, code);

            // Side 0 under "Joueur A", side 1 under "Joueur B".
            DllBoite enfants[2];
            // In the tree stored as an array, the players of box 3 come from boxes 7 and 8.
            const int boitesEnfants[2] = {2 * m.boite + 1, 2 * m.boite + 2};
            LireBoite(c.doc, c.hote, m.epreuve, m.tableau, boitesEnfants[0], enfants[0]);
            LireBoite(c.doc, c.hote, m.epreuve, m.tableau, boitesEnfants[1], enfants[1]);
            int cote[2] = {0, 1}; // child of side A, side B
            int joueurs[2] = {m.joueur1, m.joueur2};
            int etats[2] = {b.notifie1, b.notifie2};
            // When the second child has an order number, its player goes to side A. The child,
            // player and state arrays are swapped together, since index s must mean the same side
            // in all three.
            if (ko && enfants[1].ordre != 0) {
                std::swap(cote[0], cote[1]);
                std::swap(joueurs[0], joueurs[1]);
                std::swap(etats[0], etats[1]);
            }
            const bool score = b.score[0] != 0;
            const bool deuxConnus = joueurs[0] >= 0 && joueurs[1] >= 0;
            for (int s = 0; s < 2; ++s) {
                // Side 0 uses columns 3, 4 and 5, and side 1 uses 5, 6 and 7: start of the name,
                // state mark, and end of the side.
                const std::int32_t xj = x[3 + 2 * s], xp = x[4 + 2 * s], xf = x[5 + 2 * s];
                DllJoueur j;
                if (joueurs[s] >= 0 && LireJoueur(c.doc, c.hote, joueurs[s], j)) {
                    cadre.Police(10, true);
                    cadre.CouleurTexte(kNoir);
                    std::string nom = FormaterNomClassement(c, noms, j, false);
                    cadre.AjusterTexte(nom, xp - xj);
                    cadre.DessinerTexte(xj, A, nom);
                    cadre.Police(9);
                    std::string d = Details(c, j, options);
                    cadre.AjusterTexte(d, xf - xj);
                    cadre.DessinerTexte(xj, A + 1, d);
                    cadre.CouleurTexte(kGris);
                    // The payment boxes appear for a player whose box has an order number, and in
                    // other draw types for everyone. A player who came through an earlier match of
                    // a knockout draw gets the fixed text instead.
                    if ((ko && enfants[cote[s]].ordre != 0) || !ko) {
                        cadre.DessinerTexte(xj, A + 2,
                                            Format(printpack::Texte(69),
                                                   std::string(j.paiement == 'E' ? "X" : " "),
                                                   std::string(" ")));
                        cadre.DessinerTexte(xj, A + 3,
                                            Format(printpack::Texte(70),
                                                   std::string(j.paiement == 'C' ? "X" : " ")));
                    } else {
                        cadre.DessinerTexte(xj, A + 2, printpack::Texte(71));
                    }
                    if (score) {
                        // A match with a score has its sides struck through, and the state mark is
                        // no longer needed.
                        cadre.DessinerSegment(xj, xf, A + 4, A - 1, kGris);
                    } else {
                        cadre.CouleurTexte(kRouge);
                        cadre.Police(10);
                        const int e = etats[s];
                        cadre.DessinerTexte(xp, A, e == 1 ? " " : e == 2 ? "R" : "N");
                    }
                } else if (!(options & kSansVoisins) && ko) {
                    // No player could be read for this side, so the feeding match is named
                    // instead. The box goes through cote to follow a swap of sides.
                    cadre.Police(7);
                    cadre.CouleurTexte(kGris);
                    std::string d = Provenance(c, noms, m.epreuve, m.tableau,
                                               boitesEnfants[cote[s]], b);
                    cadre.AjusterTexte(d, xf - xj);
                    cadre.DessinerTexte(xj, A + 3, d);
                }
            }
            if (deuxConnus && score) {
                cadre.Police(10, true);
                cadre.CouleurTexte(kNoir);
                // The box's own player is taken as the winner and compared with side A after the
                // swap, so the marks fall under the right names.
                const bool gagneA = b.joueur == joueurs[0];
                cadre.DessinerTexte(x[4], A, gagneA ? "V" : "D");
                cadre.DessinerTexte(x[6], A, gagneA ? "D" : "V");
                cadre.Police(10);
                std::string sc(Texte(b.score));
                cadre.AjusterTexte(sc, x[8] - x[7]);
                cadre.DessinerTexte(x[7], A, sc);
            }
            if (!(options & kSansVoisins) && ko) {
                cadre.Police(10);
                cadre.CouleurTexte(kNoir);
                // Box 0 with no outgoing number is the final and gets a fixed text. Box 0 with one
                // still leads to a match in a later draw.
                std::string suivant = m.boite == 0 && b.qualifieSortant == 0
                                          ? std::string(printpack::Texte(27))
                                          : TexteMatchSuivant(c, m.epreuve, m.tableau, m.boite, b);
                cadre.AjusterTexte(suivant, x[9] - x[8]);
                cadre.DessinerTexte(x[8], A, suivant);
            }
            if ((options & kNote) && c.AuMoins(kHote0906) && b.note[0]) {
                cadre.Police(9);
                cadre.CouleurTexte(kGris);
                cadre.DessinerTexteMultiligne(x[7], A + 2, 2, Texte(b.note));
            }
            if (options & kInfosMatch) {
                cadre.Police(9);
                cadre.CouleurTexte(kGris);
                std::string court(Texte(b.court));
                cadre.AjusterTexte(court, x[3] - x[1]);
                cadre.DessinerTexte(x[1], A + 1, court);
                std::string titre(Texte(tab.titre).substr(0, 13));
                // The letter tells a knockout draw, T, from the other types, P. The title is cut
                // to 13 characters, then fitted to the columns.
                std::string t2 = Format("%c %s", ko ? 'T' : 'P', titre);
                cadre.AjusterTexte(t2, x[3] - x[1]);
                cadre.DessinerTexte(x[1], A + 2, t2);
                cadre.DessinerTexte(x[1], A + 3, Format(printpack::Texte(83), b.format ? b.format : ' '));
            }
        }
    }
    cadre.Police(10);
    cadre.CouleurTexte(kGris);
    // The total stands in the footer for the whole print, while a selected day already has it in
    // the heading.
    cadre.DessinerPied(printpack::Texte(44),
                       mode == IMP_MODE_TOUT ? Format("%d / %d", page + 1, t.nbPages)
                                             : Format("%d", page + 1),
                       printpack::Texte(54));
}

} // namespace vtr::printpack
