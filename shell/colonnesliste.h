#pragma once
// Which of the 21 player-list columns are shown, in which order and how
// wide (tenths of a millimetre): the player list's own, or those kept in
// "Affiche" ("Critere", "Largeur") when no list is at hand.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CFichierIni;

namespace vtr {

constexpr int NB_COLONNES_LISTE = 21;

struct ColonnesListe {
    // The defaults: "Sx", "Nom" and "Clt".
    ColonnesListe();
    // From the section; missing, short or zero width fields keep theirs.
    void Charger(CFichierIni& ini, const std::string& section = "Affiche");

    std::vector<int> colonnes; // shown, in order
    std::array<std::int16_t, NB_COLONNES_LISTE> largeurs;
};

// The column's header (strings 6100-6120).
std::string TitreColonne(int colonne);

} // namespace vtr
