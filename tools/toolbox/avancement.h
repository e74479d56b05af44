#pragma once
// How far the tournament and each event have gone: matches planned, played
// and remaining, days planned, elapsed and remaining.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plugin-sdk/fonctionshote.h"

extern "C" {
std::int32_t VTR_CALL _Avancement(VtrDocument doc, VtrFenetre* fenetre, std::int32_t valeur,
                                  FonctionsHote* hote);
std::int32_t VTR_CALL _MenuAvancementEnabled(VtrDocument doc, VtrFenetre* fenetre,
                                             std::int32_t valeur, FonctionsHote* hote);
}

namespace vtr::toolbox {

// One line of the table: the whole tournament first, then one per event.
struct LigneAvancement {
    std::string nom; // at most 39 characters
    std::int16_t joues = 0;
    std::int16_t matches = 0;
    std::int16_t inscrits = 0;
    std::int16_t joursEcoules = 0;
    std::int16_t jours = 0;
};

// Whole days from that date ("dd/mm/yyyy") to today; negative for a future
// date, 0 for an empty or unreadable text.
int JoursDepuis(std::string_view date);

// The table, counted through the host.
std::vector<LigneAvancement> CalculerAvancement(VtrDocument doc, FonctionsHote* hote);

// Which picture tells how the matches stand against the calendar.
enum class Tendance { Retard, Normal, Avance, Termine };
Tendance AfficherTendance(const LigneAvancement& l);

} // namespace vtr::toolbox
