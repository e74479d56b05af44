#pragma once
// The eight sheets of the pack, by entry of its "Print" declaration.

#include <memory>

#include "print/printpack/noyau/feuille.h"

namespace vtr::printpack {

enum EntreePack {
    ENTREE_TOURNOI = 0,
    ENTREE_EPREUVES = 1,
    ENTREE_POINTAGE = 2,
    ENTREE_CONVOC_TEL = 3,
    ENTREE_CONVOC_ADR = 4,
    ENTREE_CONVOC_JOUEURS = 5,
    ENTREE_PALMARES = 6,
    ENTREE_BILAN = 7,
};

// The sheet of an entry; null above 7.
std::unique_ptr<Feuille> CreerFeuille(int entree);

// The library's Print: dispatches one phase of a request.
int ImprimerPack(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote, DllImpression* r);

// Counts players and teams with entries and their entries.
struct Inscrits {
    int joueurs = 0, inscriptionsJoueurs = 0, equipes = 0, inscriptionsEquipes = 0;
};
Inscrits CompterInscrits(const Contexte& c);


// The text of a box's next match: "ce soir 14:30", "Sa 05/07 09:00", or
// empty when there is none (the final, a refused box).
std::string TexteMatchSuivant(const Contexte& c, int epreuve, int tableau, int boite,
                              const DllBoite& match);
// The next match's box and draw: the parent of a box, or for an outgoing
// qualifier the match its qualifier enters in the next draw; false for the
// final and when none is found.
bool GetMatchSuivant(const Contexte& c, int epreuve, int tableau, int boite, int& tableauSuivant,
                     int& boiteSuivante);

} // namespace vtr::printpack
