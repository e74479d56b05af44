#pragma once
// The tournament as the web exports read it once through the host
// functions: its record, its players, its events with their draws and
// every box of each draw.

#include <cstddef>
#include <vector>

#include "plugin-sdk/fonctionshote.h"

namespace vtr::filtres {

struct TableauLu {
    DllTableau rec{};
    std::vector<DllBoite> boites; // by box number
    std::vector<bool> lue;        // false where the host refused the box
    bool IsPoule() const { return rec.type >= 2; }
    // Null for a box the draw does not have or the host refused.
    const DllBoite* Boite(int b) const;
};

struct EpreuveLue {
    DllEpreuve rec{};
    std::vector<TableauLu> tableaux;
};

struct TournoiLu {
    DllTournoi rec{};
    std::vector<DllJoueur> joueurs;
    std::vector<EpreuveLue> epreuves;
    const DllJoueur* Joueur(int j) const;
    const TableauLu* Tableau(int e, int t) const;
};

// At most maxJoueurs players, maxEpreuves events and maxTableaux draws per
// event; the boxes of a knock-out draw up to its last one, of a group its
// n x (n + 1).
TournoiLu LireTournoi(VtrDocument doc, FonctionsHote* hote, std::size_t maxJoueurs,
                      std::size_t maxEpreuves, std::size_t maxTableaux);

bool EstEquipe(const DllJoueur& j);

} // namespace vtr::filtres
