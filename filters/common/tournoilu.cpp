/*
 * Copies a whole tournament out of the host into vectors, so that later lookups need no host call.
 * The lists of players, events and draws each end at the first number the host refuses or at the
 * caller's limit. The lookups return null for a number outside the lists, and their pointers lead
 * into those vectors, so they hold only while the TournoiLu lives unchanged.
 */
#include "filters/common/tournoilu.h"

#include <algorithm>

#include "print/common/numerotation.h"
#include "print/common/recordshote.h"

namespace vtr::filtres {

const DllBoite* TableauLu::Boite(int b) const {
    if (b < 0 || b >= static_cast<int>(boites.size()) || !lue[static_cast<std::size_t>(b)])
        return nullptr;
    return &boites[static_cast<std::size_t>(b)];
}

const DllJoueur* TournoiLu::Joueur(int j) const {
    if (j < 0 || j >= static_cast<int>(joueurs.size())) return nullptr;
    return &joueurs[static_cast<std::size_t>(j)];
}

const TableauLu* TournoiLu::Tableau(int e, int t) const {
    if (e < 0 || e >= static_cast<int>(epreuves.size())) return nullptr;
    const auto& tableaux = epreuves[static_cast<std::size_t>(e)].tableaux;
    if (t < 0 || t >= static_cast<int>(tableaux.size())) return nullptr;
    return &tableaux[static_cast<std::size_t>(t)];
}

bool EstEquipe(const DllJoueur& j) {
    return j.equipe != 0 || j.nbEquipiers != 0;
}

TournoiLu LireTournoi(VtrDocument doc, FonctionsHote* hote, std::size_t maxJoueurs,
                      std::size_t maxEpreuves, std::size_t maxTableaux) {
    using namespace vtr::extension;
    TournoiLu t;
    // The name is qualified because the unqualified one would find this function's own namespace
    // first.
    vtr::extension::LireTournoi(doc, hote, t.rec);
    DllJoueur j;
    for (int i = 0; t.joueurs.size() < maxJoueurs && LireJoueur(doc, hote, i, j); ++i)
        t.joueurs.push_back(j);
    DllEpreuve ep;
    for (int e = 0; t.epreuves.size() < maxEpreuves && LireEpreuve(doc, hote, e, ep); ++e) {
        EpreuveLue& epreuve = t.epreuves.emplace_back();
        epreuve.rec = ep;
        DllTableau tr;
        for (int n = 0; epreuve.tableaux.size() < maxTableaux && LireTableau(doc, hote, e, n, tr);
             ++n) {
            TableauLu& tableau = epreuve.tableaux.emplace_back();
            tableau.rec = tr;
            const int col = tr.colonnes, so = tr.sortants;
            // A group of 4 columns has 4 x 5 = 20 boxes, and one outside 1 to 22 columns gets
            // none; a knock-out draw is held to 511.
            const int nb = tableau.IsPoule() ? (col > 0 && col <= 22 ? col * (col + 1) : 0)
                                             : std::min(GetDerniereBoite(col, so) + 1, 511);
            tableau.boites.assign(static_cast<std::size_t>(std::max(nb, 0)), DllBoite{});
            tableau.lue.assign(tableau.boites.size(), false);
            // A refused box does not end the loop: its flag stays false, and box numbers remain
            // equal to indexes.
            for (int b = 0; b < nb; ++b)
                tableau.lue[static_cast<std::size_t>(b)] =
                    LireBoite(doc, hote, e, n, b, tableau.boites[static_cast<std::size_t>(b)]);
        }
    }
    return t;
}

} // namespace vtr::filtres
