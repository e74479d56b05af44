#pragma once
// Order of the entrants of a draw: best ranking first, unset rankings and
// qualifier places last, entrants of equal ranking in a random order drawn
// from the program's generator.

#include <cstdint>
#include <functional>
#include <vector>

#include "plugin-sdk/typesobjets.h"

class CDocVantrel;

// The ranking of a player (an entry of 0 or more); null when he has none.
using ClassementJoueur = std::function<IClassement*(int joueur)>;

// Below 0 when a comes first, 0 when a and b are of the same ranking.
// Negative entries (qualifier places) and unset rankings come after every
// set ranking, whatever value the ranking type gives an unset ranking.
int ComparerClassements(std::int16_t a, std::int16_t b, const ClassementJoueur& classement);

// Sorts the list with ComparerClassements and shuffles each run of equal
// entries (every order of a run equally likely); 1.
int MelangerJoueurs(std::vector<std::int16_t>& liste, const ClassementJoueur& classement);

// The rankings of the document's players (CJoueur::GetClassement).
ClassementJoueur ClassementsDocument(const CDocVantrel& document);
int MelangerJoueurs(const CDocVantrel& document, std::vector<std::int16_t>& liste);
