// Entry 6: every decided match of the player selected in the main window.
#include <bit>

#include "print/common/numerotation.h"
#include "print/common/recordshote.h"
#include "print/printpack/noyau/feuilles.h"
#include "print/printpack/noyau/feuilletournoi.h"
#include "print/printpack/noyau/format.h"
#include "print/printpack/noyau/logo.h"
#include "print/printpack/noyau/textes.h"

namespace vtr::printpack {

using namespace vtr::extension;
using vtr::extension::Texte;

namespace {

// Builds a selection that points at one player and nothing else. The other positions get -1,
// because 0 is a real number for an event, table or box and the zeroes of the initialiser would
// point there.
DllSelection ReferenceJoueur(int joueur) {
    DllSelection r{};
    r.taille = kTailleDllSelection;
    r.vues = VUE_JOUEURS;
    r.joueur = static_cast<std::int16_t>(joueur);
    r.jour = r.epreuve = r.tableau = r.boite = -1;
    return r;
}

// The player whose record is printed, -1 when none; with messages when
// asked and the selection is ambiguous or empty.
int JoueurSelectionne(const Contexte& c, bool dire) {
    DllSelection s;
    // A refused read clears vues, so neither test below looks at the other fields of s.
    if (!LireSelection(c.doc, c.hote, s)) s.vues = 0;
    const int choisi = (s.vues & VUE_JOUEURS) ? s.joueur : -1;
    int deBoite = -1;
    if ((s.vues & VUE_TABLEAU) && s.boite >= 0) {
        DllBoite b;
        if (LireBoite(c.doc, c.hote, s.epreuve, s.tableau, s.boite, b)) deBoite = b.joueur;
    }
    // The player list has priority; the box counts when the list gives no player. Both naming the
    // same player is no conflict: 12 and 12 goes on with 12, while 12 against 30 ends in -1.
    int joueur = choisi >= 0 ? choisi : deBoite;
    if (choisi >= 0 && deBoite >= 0 && choisi != deBoite) {
        if (dire) {
            EnvoyerMessage(c.doc, c.hote, printpack::Texte(126), nullptr);
            const DllSelection r1 = ReferenceJoueur(choisi), r2 = ReferenceJoueur(deBoite);
            EnvoyerMessage(c.doc, c.hote, printpack::Texte(123), &r1);
            EnvoyerMessage(c.doc, c.hote, printpack::Texte(123), &r2);
            const DllSelection n = ReferenceNeutre();
            EnvoyerMessage(c.doc, c.hote, printpack::Texte(124), &n);
            EnvoyerMessage(c.doc, c.hote, printpack::Texte(125), &n);
        }
        return -1;
    }
    DllJoueur j;
    // The sign test comes first so that LireJoueur is not asked for player -1. A player with an
    // empty epreuves mask is refused too: Dessiner walks that mask and would have no event to
    // print.
    if (joueur < 0 || !LireJoueur(c.doc, c.hote, joueur, j) || j.epreuves == 0) {
        if (dire) AfficherInformation(c, printpack::Texte(122), kTitrePalmares);
        return -1;
    }
    return joueur;
}

// One printed row. adversaire stays -1 when the opponent cannot be read; Dessiner then leaves
// name, licence and ranking blank but still prints result and score.
struct LigneMatch {
    int adversaire = -1;
    bool victoire = false;
    std::string score;
    int boiteJoueur = -1; // the player's own box before the match (knock-out)
};

// Follows the player through the tree, where boxes 2m+1 and 2m+2 meet in box m. Going down from
// the highest number lists the early rounds first, and box 0 is left out because it leads to no
// further match. A player held by boxes 5 and 2 but not by 0 gives a win (from 5, decided in 2),
// then a defeat (from 2, decided in 0).
std::vector<LigneMatch> MatchesElimination(const Contexte& c, int e, int t, const DllTableau& tab,
                                           int joueur) {
    std::vector<LigneMatch> out;
    for (int b = GetDerniereBoite(tab.colonnes, tab.sortants); b > 0; --b) {
        DllBoite boite;
        if (!LireBoite(c.doc, c.hote, e, t, b, boite) || boite.joueur != joueur) continue;
        const int suivante = (b - 1) / 2;
        DllBoite match;
        // An unreadable or empty next box counts as an undecided match, and the walk ends with the
        // rows found so far.
        if (!LireBoite(c.doc, c.hote, e, t, suivante, match) || match.joueur < 0) break;
        LigneMatch l;
        l.boiteJoueur = b;
        l.victoire = match.joueur == joueur;
        l.score = std::string(Texte(match.score));
        if (l.victoire) {
            DllBoite voisine;
            // The winner's own number stands in the next box, so the loser is taken from the
            // neighbour: 5 pairs with 6 and 6 with 5, both leading to (b - 1) / 2 = 2. After a
            // defeat the next box itself names the opponent.
            const int v = b % 2 == 0 ? b - 1 : b + 1;
            if (LireBoite(c.doc, c.hote, e, t, v, voisine)) l.adversaire = voisine.joueur;
        } else {
            l.adversaire = match.joueur;
        }
        out.push_back(l);
    }
    return out;
}

// Reads a pool as n by n cells followed by n boxes, n * n + k, that name the players. Once the
// player's index p is found there, his cells are read in two passes. With n = 4 and p = 1 these
// are boxes 13, 9, 1, then 4, 6, 7; box 5, where he would meet himself, is skipped.
std::vector<LigneMatch> MatchesPoule(const Contexte& c, int e, int t, const DllTableau& tab,
                                     int joueur) {
    std::vector<LigneMatch> out;
    const int n = tab.colonnes;
    // Bounds the vector size and the box numbers computed below: at n = 22 the highest is 22 * 22
    // + 21 = 505.
    if (n <= 0 || n > 22) return out;
    std::vector<int> joueurs(static_cast<std::size_t>(n), -1);
    int p = -1;
    for (int k = 0; k < n; ++k) {
        DllBoite b;
        if (LireBoite(c.doc, c.hote, e, t, n * n + k, b)) joueurs[static_cast<std::size_t>(k)] = b.joueur;
        if (joueurs[static_cast<std::size_t>(k)] == joueur) p = k;
    }
    if (p < 0) return out;
    auto cellule = [&](int boite, int adversaire) {
        if (adversaire == p) return;
        DllBoite b;
        if (!LireBoite(c.doc, c.hote, e, t, boite, b)) return;
        // Keeps the cells that name a winner and have both ordre and qualifieSortant at zero.
        if (b.ordre != 0 || b.joueur < 0 || b.qualifieSortant != 0) return;
        LigneMatch l;
        l.adversaire = joueurs[static_cast<std::size_t>(adversaire)];
        l.victoire = b.joueur == joueur;
        l.score = std::string(Texte(b.score));
        out.push_back(l);
    };
    for (int k = n - 1; k >= 0; --k)
        cellule(k * n + p, k);
    for (int j = 0; j < n; ++j)
        cellule(p * n + j, j);
    return out;
}

} // namespace

// Returns 1 when there is a sheet to print, else 0. Refusals are explained here, while Dessiner
// looks the player up again with dire off, so no message is shown twice. The blank form needs no
// player, hence its test before the selection is read.
int FeuillePalmares::Compter(Contexte& c, CCadrePage&, TravailImpression&, int mode) {
    if (!c.AuMoins(kHote0908)) {
        AfficherInformation(c, printpack::Texte(15), kTitrePalmares);
        return 0;
    }
    if (mode == IMP_MODE_TOUT) {
        AfficherInformation(c, printpack::Texte(134), kTitrePalmares);
        return 0;
    }
    if (mode == IMP_MODE_VIERGE) return 1;
    return JoueurSelectionne(c, true) >= 0 ? 1 : 0;
}

void FeuillePalmares::Dessiner(Contexte& c, CCadrePage& cadre, const TravailImpression& t,
                               int page, int mode) {
    cadre.SetFenetre(0, t.lignesParPage);
    // Column widths, summed into left edges: 0, 300, 800, 1050, 1250, 1400 and 1630 before Px
    // converts them. Differences between edges also give the room for names and scores.
    static constexpr int kLargeurs[7] = {300, 500, 250, 200, 150, 230, 150};
    std::int32_t x[8] = {};
    std::int32_t somme = 0;
    for (int i = 0; i < 7; ++i) {
        x[i] = cadre.Px(somme);
        somme += kLargeurs[i];
    }
    x[7] = cadre.LargeurTexte();
    const DllTournoi& tr = c.tournoi;
    cadre.Police(24, true);
    cadre.CouleurTexte(kNoir);
    cadre.DessinerTitre(printpack::Texte(74));
    DessinerLogo(c, cadre, page);
    cadre.Police(10);
    cadre.DessinerTexte(x[0], 3, Format(printpack::Texte(88), std::string(Texte(tr.club)),
                                        std::string(Texte(tr.reserve124)),
                                        std::string(Texte(tr.ligue))));
    cadre.DessinerTexte(x[0], 5, Format(printpack::Texte(80), std::string(Texte(tr.nom)),
                                        std::string(Texte(tr.debut)), std::string(Texte(tr.fin)),
                                        std::string(Texte(tr.jugeArbitre))));
    cadre.DessinerBande(7, kJauneClair, 2);
    if (mode == IMP_MODE_VIERGE) return;
    const int joueur = JoueurSelectionne(c, false);
    DllJoueur j;
    if (joueur < 0 || !LireJoueur(c.doc, c.hote, joueur, j)) return;
    cadre.Police(14, true);
    if (j.equipe == 1) {
        std::string l = FormaterNomClassement(c, noms, j, true);
        for (char& ch : l)
            if (ch == '_') ch = ' ';
        cadre.DessinerTexte(x[0], 10, l);
    } else {
        cadre.DessinerTexte(x[0], 10,
                            Format("%s %s      %s      %s    %s", std::string(Texte(j.nom)),
                                   std::string(Texte(j.prenom)), LicenceDe(c, j),
                                   ClassementDe(c, j), std::string(Texte(j.club))));
        cadre.Police(10);
        cadre.DessinerTexte(x[6], 10, Texte(j.naissance));
    }
    int ligne = 12;
    for (int e = 0; e < 31 && ligne < t.lignesParPage; ++e) {
        // Bit e of the mask stands for event e: a value of 5 prints events 0 and 2.
        if (!(j.epreuves & (1u << e))) continue;
        DllEpreuve ep;
        if (!LireEpreuve(c.doc, c.hote, e, ep)) break;
        ++ligne;
        cadre.Police(10, true);
        cadre.CouleurTexte(kNoir);
        cadre.DessinerTexte(x[0], ligne, Texte(ep.nom));
        cadre.Police(10);
        for (int d = 0; d < 63; ++d) {
            DllTableau tab;
            // The first table number refused ends the event, so tables are expected without gaps
            // from 0.
            if (!LireTableau(c.doc, c.hote, e, d, tab)) break;
            const std::vector<LigneMatch> lignes =
                tab.type <= 1 ? MatchesElimination(c, e, d, tab, joueur)
                              : MatchesPoule(c, e, d, tab, joueur);
            for (const LigneMatch& l : lignes) {
                ++ligne;
                DllJoueur adv;
                if (l.adversaire >= 0 && LireJoueur(c.doc, c.hote, l.adversaire, adv)) {
                    std::string nom, classement;
                    SeparerNomClassement(FormaterNomClassement(c, noms, adv, true), nom,
                                         classement);
                    cadre.AjusterTexte(nom, x[2] - x[1]);
                    cadre.DessinerTexte(x[1], ligne, nom);
                    if (adv.equipe != 1) cadre.DessinerTexte(x[2], ligne, LicenceDe(c, adv));
                    cadre.DessinerTexte(x[3], ligne, classement);
                }
                cadre.DessinerTexte(x[4], ligne, printpack::Texte(l.victoire ? 77 : 78));
                std::string score = l.score;
                cadre.AjusterTexte(score, x[6] - x[5]);
                cadre.DessinerTexte(x[5], ligne, score);
                // The box played from gives the round: 1 and 2 lead to box 0, 3 to 6 to boxes 1
                // and 2, 7 to 14 to boxes 3 to 6. Bytes 0xBD and 0xBC are the one-half and
                // one-quarter signs in Windows-1252. Earlier rounds get no mark.
                if (tab.type == 1) {
                    const int b = l.boiteJoueur;
                    if (b >= 1 && b <= 2)
                        cadre.DessinerTexte(x[6], ligne, printpack::Texte(79));
                    else if (b >= 3 && b <= 6)
                        cadre.DessinerTexte(x[6], ligne, Format("%s %s", std::string("\xBD"),
                                                                std::string(printpack::Texte(79))));
                    else if (b >= 7 && b <= 14)
                        cadre.DessinerTexte(x[6], ligne, Format("%s %s", std::string("\xBC"),
                                                                std::string(printpack::Texte(79))));
                }
            }
        }
    }
}

} // namespace vtr::printpack
