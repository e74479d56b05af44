#pragma once
// The frame's own commands: mail to the selected player, the self-updater, help.

#include <cstdint>

#include "plugin-sdk/fonctionshote.h"

extern "C" {
std::int32_t VTR_CALL _EnvoyerMail(VtrDocument doc, VtrFenetre* fenetre, std::int32_t valeur,
                                   FonctionsHote* hote);
std::int32_t VTR_CALL _MenuEnvoyerMailEnabled(VtrDocument doc, VtrFenetre* fenetre,
                                              std::int32_t valeur, FonctionsHote* hote);
std::int32_t VTR_CALL _MajExt(VtrDocument doc, VtrFenetre* fenetre, std::int32_t valeur,
                              FonctionsHote* hote);
std::int32_t VTR_CALL _MenuMajExtEnabled(VtrDocument doc, VtrFenetre* fenetre, std::int32_t valeur,
                                         FonctionsHote* hote);
std::int32_t VTR_CALL _Aide(VtrDocument doc, VtrFenetre* fenetre, std::int32_t valeur,
                            FonctionsHote* hote);
std::int32_t VTR_CALL _MenuAideEnabled(VtrDocument doc, VtrFenetre* fenetre, std::int32_t valeur,
                                       FonctionsHote* hote);
}

#include <string>
#include <string_view>

namespace vtr::toolbox {

// A plausible mail address: an at sign, a dot after it, and 2 to 4
// characters after that first dot.
bool IsEmailValide(std::string_view adresse);
// The "mailto:" link of an address (Windows-1252): every character that
// could end the address or start a header is percent-encoded.
std::string LienMail(std::string_view adresse);

// Starts the self-updater from the product's folder ("-v <flag> -d
// <folder>/"); on failure and only on the referee's request, says so in the
// messages window. True when started.
bool LancerMiseAJourAuto(VtrDocument doc, FonctionsHote* hote, int demande);

// The load-time step: with the self-updater running (it is replacing the
// product) the main window is asked to close; otherwise it is started
// silently when "autoMaj" allows, or "webOk" is set.
void DemarrerAuChargement(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote);

// Whether the named lock of one of the web programs is held.
bool IsProgrammeActif(std::string_view nom);

} // namespace vtr::toolbox
