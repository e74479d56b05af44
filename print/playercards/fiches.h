#pragma once
// Registration cards, four to a page, filled with the players' data or
// blank for players to fill in at the desk.

#include <cstdint>

#include "plugin-sdk/fonctionshote.h"

namespace vtr::fiches {

std::int32_t Imprimer(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote,
                      DllImpression* r);

} // namespace vtr::fiches
