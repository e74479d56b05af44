#pragma once
// The JavaScript data file of a tournament: a function InitTournoi that
// returns the whole tournament as an object, with the arrays of events
// (E), draws (T), boxes (B) and days (D) at the host's numbers, empty
// slots where something is not exported.

#include <cstdint>
#include <string>

#include "filters/common/tournoilu.h"
#include "filters/js/optionsjs.h"
#include "plugin-sdk/fonctionshote.h"

namespace vtr::js {

struct ComptesJs {
    int joueurs = 0;
    int epreuves = 0;
    int jours = 0; // the last day with an exported planned match + 1
};

// The date and time texts of the records as a JavaScript Date: "1987" is
// a year, "12/05/1987" a day (so is "5/1987", the first of the month); a
// time "14h30", "9h" or "14:30" adds hours and minutes. Empty when the
// text is no date (never a made-up one).
std::string DateJs(std::string_view date, std::string_view heure = {});
// A balance as "12.50", ".50", "-2.50".
std::string SoldeJs(float solde);
// Minutes since midnight of a time text (0 without one).
int MinutesHeure(std::string_view heure);

// now: seconds since 1970 of the export ("Gen").
std::string EcrireDonneesJs(VtrDocument doc, FonctionsHote* hote, const OptionsJs& options,
                            const filtres::TournoiLu& tournoi, std::int64_t maintenant,
                            ComptesJs& comptes);

} // namespace vtr::js
