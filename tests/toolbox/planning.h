#pragma once
// Tournaments with courts and a planned day for the arrangement tests and
// benchmark: draws of seven matches whose boxes are planned by hand.

#include <string>

#include "model/docvantrel.h"

namespace toolboxtest {

// Courts "Court 1" ... "Court n", days 1 and 2 June 2026, eight players.
void PreparerTournoi(CDocVantrel& doc, int courts, int joueurs = 8);
// A new knock-out draw of 8 entries (7 matches, boxes 0 to 6) in event 0
// (made when missing); its index.
int AjouterTableau(CDocVantrel& doc);
// Plans the match box on 2 June (day 1) at "hh:mm" (empty: no time) on
// court (-1: none).
void Planifier(CDocVantrel& doc, int tableau, int boite, const std::string& heure, int court);
int Court(const CDocVantrel& doc, int tableau, int boite);

} // namespace toolboxtest
