#pragma once
// The table-tennis score: five sets of up to 50 points a side, stored as ten
// bytes (each set the winner's points, then the other side's) and the flag
// byte.

#include "types/common/fabrique.h"
#include "types/common/score.h"

namespace vtrtypes {

// Sets of 21 points (11 under key bit 2) won by 2; "21/15 18-21 21=19".
extern const Jeu kJeuTennisDeTable;
extern const FormeScore kFormeScoreTt;

// Under the rules of a match between two players, or with the team flag
// those of a team encounter.
void* creerScoreTt(const ContexteObjets& contexte);

} // namespace vtrtypes
