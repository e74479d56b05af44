#pragma once
// How far the tournament and each event have gone.

#include <cstdint>

#include "plugin-sdk/fonctionshote.h"

extern "C" {
std::int32_t VTR_CALL _Avancement(VtrDocument doc, VtrFenetre* fenetre, std::int32_t valeur,
                                  FonctionsHote* hote);
std::int32_t VTR_CALL _MenuAvancementEnabled(VtrDocument doc, VtrFenetre* fenetre,
                                             std::int32_t valeur, FonctionsHote* hote);
}
