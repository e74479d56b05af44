#pragma once
// What the document's checks, listings and notes ask of a draw: whether a
// box is a match and whether it was played, where a player stands, and the
// draw's title as the referee reads it.

#include <string>

#include "model/tableau.h"

// Box i is valid, both boxes feeding it exist, and: in a group its cell is
// in a row of players and not hidden; in a knock-out draw the subtree of
// one of the feeding boxes holds a player or an incoming qualifier.
bool IsMatch(const CTableau& tableau, int i);
// Valid, both feeding boxes exist, and box i and both feeding boxes hold a
// player.
bool IsMatchJoue(const CTableau& tableau, int i);
// The first box from the first usable one that holds player j, -1 when none.
int ChercherJoueur(const CTableau& tableau, int j);
// The title typed, else "Tableau final" for the final draw, else ("Poule "
// for a group and) the minimum ranking, with " à " and the maximum when it
// differs.
std::string GetTitre(const CTableau& tableau);
