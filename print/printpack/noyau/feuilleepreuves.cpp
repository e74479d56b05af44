// Entry 1: one page per event with its statistics, results and the spread
// of its entrants' rankings.
#include <algorithm>
#include <array>
#include <map>

#include "print/common/numerotation.h"
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"
#include "print/printpack/noyau/feuilles.h"
#include "print/printpack/noyau/feuilletournoi.h"
#include "print/printpack/noyau/format.h"
#include "print/printpack/noyau/logo.h"
#include "print/printpack/noyau/textes.h"

namespace vtr::printpack {

using namespace vtr::extension;
using vtr::extension::Texte;

namespace {

// Figures of one event, filled by CompterEpreuve and shown by Dessiner: the counts go in the
// statistics line, final chooses the draw for the results, and victoires gives the players with
// the most wins.
struct Statistiques {
    int tableaux = 0, matches = 0, wo = 0;
    int final = -1;                    // the last final draw
    std::map<int, int> victoires;      // player -> significant wins
};

// True for a score that starts with W or has a V anywhere in it; an empty score is not one.
bool EstWo(const DllBoite& b) {
    const std::string_view s = Texte(b.score);
    return (!s.empty() && s[0] == 'W') || s.find('V') != std::string_view::npos;
}

// Goes through the event's draws up to the first that cannot be read. Draws of type 0 and 1 are
// walked as trees of numbered boxes, the others as a square grid of cells. Wins are gathered over
// all draws under the player's number.
Statistiques CompterEpreuve(const Contexte& c, int e) {
    Statistiques s;
    for (int d = 0; d < 63; ++d) {
        DllTableau t;
        if (!LireTableau(c.doc, c.hote, e, d, t)) break;
        ++s.tableaux;
        if (t.type == 1) s.final = d;
        if (t.type <= 1) {
            // Runs from the last box of the first round down to the first outgoing one. An
            // unreadable box is skipped here, whereas the grid below stops at one.
            for (int b = GetDerniereBoite(t.colonnes - 1, t.sortants); b >= GetPremierSortant(t.sortants);
                 --b) {
                DllBoite x;
                if (!LireBoite(c.doc, c.hote, e, d, b, x) || x.ordre != 0) continue;
                if (EstWo(x)) ++s.wo;
                if (IsBoiteMatch(c.doc, c.hote, e, d, b)) {
                    ++s.matches;
                    // A score starting with W brings no win, but one with a V further on or at its
                    // start still does, although both count in wo. A box with a player and an
                    // empty score is a win too.
                    if (x.joueur >= 0 && Texte(x.score).substr(0, 1) != "W") ++s.victoires[x.joueur];
                }
            }
        } else {
            // The side is limited to 22, so at most 484 cells are read.
            const int n = t.colonnes > 22 ? 22 : t.colonnes;
            for (int b = n * n - 1; b >= 0; --b) {
                DllBoite x;
                if (!LireBoite(c.doc, c.hote, e, d, b, x)) break;
                // Leaves out the cells that hold no match result: those with an order, the unused
                // ones and those of an outgoing qualifier.
                if (x.ordre != 0 || x.inutilisee || x.qualifieSortant != 0) continue;
                ++s.matches;
                if (EstWo(x)) ++s.wo;
                if (x.joueur >= 0 && Texte(x.score).substr(0, 1) != "W") ++s.victoires[x.joueur];
            }
        }
    }
    return s;
}

} // namespace

// Keeps the chosen events in epreuves_, one per page, which Dessiner indexes by page number. A
// full print takes every event, a selection the first current one, and other modes each current
// one; a blank print has no page.
int FeuilleEpreuves::Compter(Contexte& c, CCadrePage&, TravailImpression&, int mode) {
    epreuves_.clear();
    if (mode == IMP_MODE_VIERGE) return 0;
    DllEpreuve e;
    for (int i = 0; i < 31 && LireEpreuve(c.doc, c.hote, i, e); ++i)
        if (mode == IMP_MODE_TOUT || e.courante) {
            epreuves_.push_back(i);
            if (mode == IMP_MODE_SELECTION) break;
        }
    // A selection without a current event still prints one page, with its headings but no event
    // data; -1 stands for that.
    if (mode == IMP_MODE_SELECTION && epreuves_.empty()) epreuves_.push_back(-1);
    return static_cast<int>(epreuves_.size());
}

void FeuilleEpreuves::Dessiner(Contexte& c, CCadrePage& cadre, const TravailImpression& t,
                               int page, int mode) {
    // Builds the list again when this sheet object holds none. The record passed is a throwaway,
    // as this sheet's count does not touch it.
    if (epreuves_.empty()) {
        TravailImpression vide;
        Compter(c, cadre, vide, mode);
    }
    const int ep = page < static_cast<int>(epreuves_.size()) ? epreuves_[static_cast<std::size_t>(page)] : -1;
    cadre.SetFenetre(0, t.lignesParPage);
    // Stops across the page, multiplied by ten for Px. The first eleven frame the ranking table:
    // five pairs of label and count columns, with x[10] as its right edge.
    static constexpr int kMm[18] = {0,   15,  35,  50,  70,  85,  105, 120, 140,
                                    155, 175, 180, 195, 215, 230, 250, 265, 285};
    std::int32_t x[18];
    for (int i = 0; i < 18; ++i)
        x[i] = cadre.Px(kMm[i] * 10);
    const bool paysage = cadre.Forme() == 2;
    const int L0 = paysage ? 3 : 4;
    DessinerLogo(c, cadre, 0);
    cadre.CouleurTexte(kNoir);
    cadre.Police(18, true);
    cadre.DessinerTexte(x[0], 0, printpack::Texte(50));
    cadre.Police(10, true);
    cadre.CouleurTexte(kGris);
    cadre.DessinerTexte(x[0], L0, "Tournoi");
    cadre.DessinerTexte(x[0], L0 + 2, "Date");
    cadre.Police(10);
    cadre.CouleurTexte(kNoir);
    cadre.DessinerTexte(x[2], L0, Texte(c.tournoi.nom));
    cadre.DessinerTexte(x[2], L0 + 2, Format(printpack::Texte(22), std::string(Texte(c.tournoi.debut)),
                                             std::string(Texte(c.tournoi.fin))));
    DllEpreuve e;
    const bool connue = ep >= 0 && LireEpreuve(c.doc, c.hote, ep, e);
    const int E = paysage ? 7 : 9;
    cadre.DessinerBande(E, kJauneClair, 2);
    cadre.Police(10, true);
    if (connue) cadre.DessinerTexte(x[0], E, Texte(e.nom));
    const int F = paysage ? E + 2 : E + 3;
    cadre.CouleurTexte(kGris);
    const char* libelles[4] = {"P\xE9riode", "Format", "Clt max", "Statistiques"};
    for (int i = 0; i < 4; ++i)
        cadre.DessinerTexte(x[0], F + i, libelles[i]);
    Statistiques s;
    cadre.Police(10);
    cadre.CouleurTexte(kNoir);
    if (connue) {
        s = CompterEpreuve(c, ep);
        std::string d1(Texte(e.debut)), d2(Texte(e.fin));
        FormaterJourCourt(d1);
        FormaterJourCourt(d2);
        cadre.DessinerTexte(x[2], F, Format(printpack::Texte(38), d1, d2));
        // The format is a letter, so A becomes 0 and B becomes 1; an event without one passes -1.
        cadre.DessinerTexte(x[2], F + 1, GetNomFormat(c, e.format ? e.format - 'A' : -1));
        const std::string max(c.AuMoins(kHote0907) ? Texte(e.classementMaxLong) : Texte(e.classementMax));
        cadre.DessinerTexte(x[2], F + 2, max.empty() ? std::string(printpack::Texte(36)) : max);
        cadre.DessinerTexte(x[2], F + 3, Format(printpack::Texte(39), s.tableaux,
                                                s.tableaux >= 2 ? 'x' : ' ', s.matches, s.wo));
    }
    const int M = F + 5;
    cadre.CouleurTexte(kGris);
    cadre.DessinerTexte(x[2], M, "Vainqueur");
    cadre.DessinerTexte(x[2], M + 1, "Finaliste");
    cadre.DessinerTexte(x[2], M + 2, "\xBD Finalistes");
    cadre.DessinerTexte(x[2], M + 4, "\xBC Finalistes");
    cadre.Police(10, true);
    cadre.CouleurTexte(kNoir);
    cadre.DessinerTexte(x[0], M, printpack::Texte(46));
    cadre.Police(10);
    // Without a final draw there are no results to place, so a red notice takes their room.
    if (connue && s.final < 0) {
        cadre.CouleurTexte(kRouge);
        cadre.DessinerTexte(x[4], M, printpack::Texte(35));
        cadre.CouleurTexte(kNoir);
    } else if (connue) {
        // The top of the final draw as a tree: box 0 holds the winner, 1 and 2 the finalists, 3 to
        // 6 the semi-finalists, 7 to 14 the quarter-finalists. The boxes feeding box b are 2b+1
        // and 2b+2, so its next round is (b-1)/2.
        DllBoite boites[15];
        bool requalifie = false;
        for (int b = 0; b < 15; ++b) {
            LireBoite(c.doc, c.hote, ep, s.final, b, boites[b]);
            if (Texte(boites[b].score).find("VD") != std::string_view::npos) requalifie = true;
        }
        int ligne = M;
        for (int b = 0; b < 15; ++b) {
            const DllBoite& x0 = boites[b];
            // A player who lost there: the next round holds someone else
            // (an undecided match loses nobody yet).
            const int parent = b == 0 ? -1 : boites[(b - 1) / 2].joueur;
            // Each player is listed once, at the round he lost in. If box 2 holds the player of
            // box 5, he is passed over at 5 and shown higher up, while the player of box 6 is
            // listed as a semi-finalist.
            const bool perdant = b == 0 || (parent >= 0 && x0.joueur != parent);
            DllJoueur j;
            if (x0.joueur >= 0 && perdant && LireJoueur(c.doc, c.hote, x0.joueur, j)) {
                std::string nom, cl;
                SeparerNomClassement(FormaterNomClassement(c, noms, j, true), nom, cl);
                if (requalifie && Texte(x0.score).find("VD") != std::string_view::npos)
                    nom += printpack::Texte(81);
                cadre.DessinerTexte(x[4], ligne, nom);
                cadre.DessinerTexte(x[7], ligne, cl);
                if (j.equipe != 1) cadre.DessinerTexte(x[8], ligne, LicenceDe(c, j));
            }
            // The two boxes of a match share a line, since only one of them loses, so the line
            // moves on after the second. That puts the finalist at M+1, the semi-finalists at M+2
            // and M+3 and the quarter-finalists from M+4, beside their labels. From box 8 on, an
            // empty second box does not use up a line.
            if (b == 0 || b == 2 || b == 4 || b == 6 || (b >= 8 && b % 2 == 0 && x0.joueur >= 0))
                ++ligne;
        }
    }
    const int P = paysage ? M + 9 : M + 10;
    cadre.DessinerCellule(x[0], x[10], P, kRougeFonce, 2);
    cadre.Police(10, true);
    cadre.CouleurTexte(kBlanc);
    cadre.DessinerTexte(x[2], P, printpack::Texte(55));
    // Line where the ranking table ends, needed below to place the list of best players in
    // portrait. It keeps this starting value when no table is drawn.
    int Pp = P + 2;
    // For another ranking type on hosts that know types, a single line naming the type replaces
    // the table, whose columns are not built for it.
    if (c.AuMoins(kHote0906) && c.Type() != "FFT") {
        cadre.CouleurTexte(kNoir);
        cadre.DessinerTexte(x[0], P + 2,
                            Format("%s %s", std::string(printpack::Texte(73)), c.Type()));
    } else if (connue) {
        // Entrants per ranking index; an index outside 0 to 99 is not counted.
        std::array<int, 100> comptes{};
        DllJoueur j;
        for (int i = 0; LireJoueur(c.doc, c.hote, i, j); ++i)
            if (j.epreuves & (1u << ep)) {
                const int k = GetIndexClassement(c, noms, j);
                if (k >= 0 && k < 100) ++comptes[static_cast<std::size_t>(k)];
            }
        // Gives the column, 1 to 5, of a ranking index. Team rankings are cut into groups of
        // eleven: 0 to 10 go to column 1, 11 to 21 to column 2, and from 55 on they fall outside
        // the table. Other events follow the series of the ranking names.
        auto serie = [&](int k) { return e.equipe == 1 ? k / 11 + 1 : noms.Serie(k); };
        if (e.equipe != 1)
            for (int sr = 0; sr < 5; ++sr)
                cadre.DessinerTexte(x[2 * sr], P + 1,
                                    Format("  %s", std::string(noms.NomSerie(sr + 1))));
        std::array<int, 5> lignes{}, totaux{};
        int total = 0;
        cadre.CouleurTexte(kNoir);
        cadre.Police(10);
        for (int k = 0; k < 100; ++k) {
            // Added before the column test, so the overall total also includes entrants whose
            // ranking has no column and may exceed the sum of the five column totals.
            total += comptes[static_cast<std::size_t>(k)];
            const int sr = serie(k);
            if (sr < 1 || sr > 5) continue;
            totaux[static_cast<std::size_t>(sr - 1)] += comptes[static_cast<std::size_t>(k)];
            // Rankings without entrants take no line. In individual events series 4 and 5 show
            // only their total, not their detail.
            if (!comptes[static_cast<std::size_t>(k)] || (e.equipe != 1 && sr > 3)) continue;
            // Each column fills downwards on its own, so its counter gives the next free line.
            const int l = P + 2 + lignes[static_cast<std::size_t>(sr - 1)]++;
            cadre.DessinerTexte(x[2 * (sr - 1)], l,
                                e.equipe == 1 ? Format("  %d", 36 - k)
                                              : Format("  %s", std::string(noms.Nom(k))));
            cadre.DessinerTexte(x[2 * (sr - 1) + 1], l, Format("%d", comptes[static_cast<std::size_t>(k)]));
        }
        // The totals row goes under the longest column, so no column runs into it.
        Pp = P + 2 + *std::max_element(lignes.begin(), lignes.end());
        cadre.DessinerCellule(x[0], x[10], Pp, kJauneClair, 2);
        cadre.DessinerTraitPartiel(x[0], x[10], Pp + 1, kNoir);
        cadre.DessinerTraitPartiel(x[0], x[10], Pp + 2, kNoir);
        for (int sr = 0; sr < 5; ++sr) {
            cadre.DessinerTraitVertical(x[2 * sr + 1], P + 2, Pp + 2 - (P + 2), kNoir);
            cadre.Police(10);
            cadre.DessinerTexte(x[2 * sr], Pp, printpack::Texte(58));
            cadre.Police(10, true);
            cadre.DessinerTexte(x[2 * sr + 1], Pp, Format("%d", totaux[static_cast<std::size_t>(sr)]));
        }
        cadre.DessinerTexte(x[0], Pp + 2, printpack::Texte(e.equipe == 1 ? 59 : 56));
        cadre.DessinerTexte(x[4], Pp + 2, Format("%d", total));
    }
    if (connue) {
        const int col = paysage ? 11 : 0;
        // In landscape the list of best players stands to the right of the results, level with
        // them; in portrait it goes five lines below the end of the ranking table.
        const int B = paysage ? 14 : Pp + 5;
        int meilleur = 0;
        for (auto [joueur, n] : s.victoires)
            meilleur = std::max(meilleur, n);
        cadre.Police(10, true);
        cadre.CouleurTexte(kNoir);
        cadre.DessinerTexte(x[col], B, printpack::Texte(85));
        // The limit of 17 keeps the index inside the 18 stops of x.
        cadre.DessinerTexte(x[std::min(col + 3, 17)], B, Format(printpack::Texte(86), meilleur));
        cadre.Police(10);
        int l = B + 2, n = 0;
        // With no win recorded, only the heading and the 0 are shown.
        if (meilleur > 0)
            for (auto [joueur, v] : s.victoires) {
                if (v != meilleur) continue;
                // At most ten tied players are listed, in order of player number; if there is an
                // eleventh, a closing text takes his line. A player who cannot be read uses
                // neither a line nor a place.
                if (n == 10) {
                    cadre.DessinerTexte(x[col], l, printpack::Texte(84));
                    break;
                }
                DllJoueur j;
                if (!LireJoueur(c.doc, c.hote, joueur, j)) continue;
                std::string nom, cl;
                SeparerNomClassement(FormaterNomClassement(c, noms, j, true), nom, cl);
                cadre.DessinerTexte(x[col], l, nom);
                cadre.DessinerTexte(x[std::min(col + 3, 17)], l, cl);
                if (j.equipe != 1) cadre.DessinerTexte(x[std::min(col + 4, 17)], l, LicenceDe(c, j));
                ++l;
                ++n;
            }
    }
    cadre.Police(10);
    cadre.CouleurTexte(kGris);
    cadre.DessinerPied(Texte(c.tournoi.club),
                       mode == IMP_MODE_TOUT ? Format("%d / %d", page + 1, t.nbPages)
                                             : Format("%d", page + 1),
                       GetDateDuJour());
}

} // namespace vtr::printpack
