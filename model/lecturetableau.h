#pragma once
// The draw's title as the referee reads it.

#include <string>

#include "model/tableau.h"

// The title typed, else "Tableau final" for the final draw, else ("Poule "
// for a group and) the minimum ranking, with " à " and the maximum when it
// differs.
std::string GetTitre(const CTableau& tableau);
