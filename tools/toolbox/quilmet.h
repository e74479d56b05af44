#pragma once
// The planning of a day sent to the companion program Quilmet and taken back.

#include <cstdint>

#include "plugin-sdk/fonctionshote.h"

extern "C" {
std::int32_t VTR_CALL _ExporterQlm(VtrDocument doc, VtrFenetre* fenetre, std::int32_t valeur,
                                   FonctionsHote* hote);
std::int32_t VTR_CALL _ImporterQlm(VtrDocument doc, VtrFenetre* fenetre, std::int32_t valeur,
                                   FonctionsHote* hote);
std::int32_t VTR_CALL _MenuExporterQlmEnabled(VtrDocument doc, VtrFenetre* fenetre,
                                              std::int32_t valeur, FonctionsHote* hote);
}
