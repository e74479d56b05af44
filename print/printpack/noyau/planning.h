#pragma once
// The planned matches of the tournament day by day, as the score sheets
// and the summons walk them.

#include <vector>

#include "plugin-sdk/records.h"

namespace vtr::printpack {

struct Contexte;

// The planned matches of a day of the current tournament (matches of
// linked tournaments left out on recent hosts), times in "hh:mm" form, in
// time order (equal times: the last gathered first).
std::vector<DllCreneau> MatchesDuJour(const Contexte& c, int jour, int courts);

// Days 0 to the last one with a planned match (-1 without any).
int DernierJourPlanifie(const Contexte& c, int courts);

// The day selected in the planning view, -1 when none.
int JourSelectionne(const Contexte& c);

// The summons mark of a player's side: " ", "X", "R".
const char* MarqueConvocation(int etat);

// The members of a team (up to five) or the player himself; players the
// host refuses are left out.
std::vector<DllJoueur> Personnes(const Contexte& c, int joueur);

} // namespace vtr::printpack
