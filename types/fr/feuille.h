#pragma once
// The federation's results sheet of one individual event: a line per
// player entry, each with the lines of the players who beat him, read from
// the event's draws through the host.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plugin-sdk/fonctionshote.h"

namespace vtrtypes::feuille {

constexpr int kEntrees = 4;
constexpr int kJoueurSeparateur = -3;
constexpr int kJoueurBonus = -2;

// A defeat: the line of the winner.
struct Entree {
    int ligne = -1; // -1: empty
    bool wo = false;
    bool poule = false;
};

struct Ligne {
    int numero = 0;  // the player's entry number; -1 for a separator
    int joueur = -1; // player index, kJoueurSeparateur or kJoueurBonus
    std::array<Entree, kEntrees> entrees{};
    char format = 0; // format letter of the last match lost, 0 none
    // Set on the line of a winner who defaulted; the link names the line
    // of the player requalified in his place.
    bool requalifie = false;
    int lien = -1;
    bool reapparition = false;
    // A further line of a player already counted (more defeats, or the
    // draws after a group).
    bool suite = false;
    int tableau = -1; // the draw it was made for

    int nbEntrees() const;
    bool estJoueur() const { return joueur >= 0 && !suite; }
};

struct Feuille {
    int epreuve = -1;
    DllEpreuve rec{};
    std::vector<Ligne> lignes;
    bool premierPoule = false; // the event's first draw is a group
    int vainqueur = -1;        // player who won the final draw
    std::string bonus;         // ranking band of the bonus line, empty without
    std::int16_t valeurBonus = 0;
};

// Builds the sheet of event e: first lists what the tournament's data
// lacks in the messages window, then reads every draw. False, with no
// sheet, when the event cannot be read, is a team event, or memory runs
// out (said in the messages window).
bool construire(VtrDocument doc, FonctionsHote* hote, const DllTournoi& tournoi, int e, Feuille& f);

// The lines of the foot strip of beaten and requalified players, in order.
std::vector<int> lignesBattus(const Feuille& f);

// The band a bonus ranking counts as ("1S", "P", or the ranking itself),
// and the conventional licence number of that band.
std::string bande(std::int16_t valeur, bool femme);
std::string licenceBonus(std::int16_t valeur, bool femme);

} // namespace vtrtypes::feuille
