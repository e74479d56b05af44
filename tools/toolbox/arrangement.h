#pragma once
// Matches of the planning day shown put on the first court free for their length.

#include <cstdint>

#include "plugin-sdk/fonctionshote.h"

extern "C" {
std::int32_t VTR_CALL _ArrangeCourt(VtrDocument doc, VtrFenetre* fenetre, std::int32_t valeur,
                                    FonctionsHote* hote);
std::int32_t VTR_CALL _MenuArrangeCourtEnabled(VtrDocument doc, VtrFenetre* fenetre,
                                               std::int32_t valeur, FonctionsHote* hote);
}
