#pragma once
// The one entry point both Paradox import filters share: read the file,
// hand its players to the host, and word what went wrong in a box.

#include <cstdint>
#include <span>

#include "filters/paradox/importparadox.h"
#include "plugin-sdk/fonctionshote.h"

namespace vtr::paradox {

using Lecteur = Lecture (*)(std::span<const std::uint8_t> fichier, const FonctionsHote* hote,
                            const AjouterJoueur& ajouter);

// 1 when the file was read to its end.
std::int32_t ImporterParadox(VtrDocument doc, VtrFenetre* fenetre, const char* chemin,
                             FonctionsHote* hote, const char* titre, Lecteur lecteur);

} // namespace vtr::paradox
