#pragma once
// What the tournament file takes from the rest of the model.

#include "model/infostournoi.h"

class CDocVantrel;
class CTableau;

// The planning days that the tournament's dates give: end - start + 1 when
// that is 1 to 42 (an incomplete end counts as the start), else 0.
int NbJoursPlanning(const InfosTournoi& infos);

// Ranks a group from its results, its players' final places going into
// their boxes. A group read from a file holds no places until it is
// ranked; the group ranking installs itself here.
using FonctionClasserPoule = void (*)(CTableau& poule, CDocVantrel& document);
void SetClasserPoule(FonctionClasserPoule classer);
FonctionClasserPoule GetClasserPoule();
