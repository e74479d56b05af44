/*
 * Entry points with C linkage, in pairs: an action, and a test that tells whether the action
 * applies to the current selection. The tests read the host's data and the settings without going
 * to the web; the actions check the selection again themselves.
 */
#pragma once
// Checking the selected player against the federation's data on the web.

#include <cstdint>

#include "plugin-sdk/fonctionshote.h"

extern "C" {
std::int32_t VTR_CALL _VerifierJoueursLic(VtrDocument doc, VtrFenetre* fenetre, std::int32_t valeur,
                                          FonctionsHote* hote);
std::int32_t VTR_CALL _MenuVerifierLicEnabled(VtrDocument doc, VtrFenetre* fenetre,
                                              std::int32_t valeur, FonctionsHote* hote);
std::int32_t VTR_CALL _VerifierJoueursNom(VtrDocument doc, VtrFenetre* fenetre, std::int32_t valeur,
                                          FonctionsHote* hote);
std::int32_t VTR_CALL _MenuVerifierNomEnabled(VtrDocument doc, VtrFenetre* fenetre,
                                              std::int32_t valeur, FonctionsHote* hote);
// Returns 1 once a report is sent, even if the service did not answer; 0 means that no player
// could be checked.
std::int32_t VTR_CALL _VerifierEtCompleter(VtrDocument doc, VtrFenetre* fenetre,
                                           std::int32_t valeur, FonctionsHote* hote);
std::int32_t VTR_CALL _MenuVerifierEtCompleterEnabled(VtrDocument doc, VtrFenetre* fenetre,
                                                      std::int32_t valeur, FonctionsHote* hote);
}
