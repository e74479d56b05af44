#pragma once
// What the tournament file takes from the rest of the model.

#include "model/infostournoi.h"


// The planning days that the tournament's dates give: end - start + 1 when
// that is 1 to 42 (an incomplete end counts as the start), else 0.
int NbJoursPlanning(const InfosTournoi& infos);
