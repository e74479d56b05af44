#pragma once
// Tournaments with courts and a planned day for the arrangement tests and
// benchmark: draws of seven matches whose boxes are planned by hand.

#include <string>

#include "model/docvantrel.h"

namespace toolboxtest {

// Courts "Court 1" ... "Court n", days 1 and 2 June 2026, eight players.
void PreparerTournoi(CDocVantrel& doc, int courts, int joueurs = 8);
// A new knock-out draw of 2^(colonnes-1) entries in the event (made with
// those before it when missing): 4 columns give 8 entries and 7 matches,
// boxes 0 to 6. Its index.
int AjouterTableau(CDocVantrel& doc, int colonnes = 4, int epreuve = 0);
// Gives a winner to match boxes 0 to n-1 and takes it from the others.
void Decider(CDocVantrel& doc, int epreuve, int tableau, int n);
// Plans the match box on 2 June (day 1) at "hh:mm" (empty: no time) on
// court (-1: none).
void Planifier(CDocVantrel& doc, int tableau, int boite, const std::string& heure, int court);
int Court(const CDocVantrel& doc, int tableau, int boite);

} // namespace toolboxtest
