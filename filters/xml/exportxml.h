#pragma once
// The tournament as one XML file: general information, courts, players
// and teams, events with their draws and every match, read through the
// host functions only.

#include <cstdint>
#include <string>

#include "plugin-sdk/fonctionshote.h"

class CEcrivainTournoi;

namespace vtr::xml {

// What the host offers, from its table's size and interface version.
struct CapacitesHote {
    bool v0994 = false, v0995 = false, v0996 = false, v0997 = false, v0998 = false, v0999 = false;
};

// The library's settings file and section, and the host's capabilities.
CapacitesHote LierHote(const FonctionsHote* hote);

enum class ResultatXml { Reussi, FichierImpossible, DisquePlein };

// Writes the file; on a failed write nothing of it is left (an older file
// of that name stays).
ResultatXml ExporterXml(VtrDocument doc, FonctionsHote* hote, const CapacitesHote& capacites,
                        const std::string& chemin, const std::string& version);

// The match boxes of a draw, counted as they are written.
int CompterMatchesXml(VtrDocument doc, FonctionsHote* hote, int epreuve, int tableau,
                      std::int16_t type, int colonnes, int sortants);

// The text as two lines of the messages window under the caption, or a box
// on hosts before 0.9.9.5.
void AfficherMessageXml(VtrDocument doc, FonctionsHote* hote, VtrFenetre* fenetre,
                        const CapacitesHote& capacites, const std::string& texte,
                        std::uint32_t legende);

} // namespace vtr::xml
