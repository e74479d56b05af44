#pragma once
// Matches of the planning day shown put on the first court free for their
// length; those that fit nowhere are reported.

#include <cstdint>
#include <string>
#include <vector>

#include "plugin-sdk/fonctionshote.h"

extern "C" {
std::int32_t VTR_CALL _ArrangeCourt(VtrDocument doc, VtrFenetre* fenetre, std::int32_t valeur,
                                    FonctionsHote* hote);
std::int32_t VTR_CALL _MenuArrangeCourtEnabled(VtrDocument doc, VtrFenetre* fenetre,
                                               std::int32_t valeur, FonctionsHote* hote);
}

namespace vtr::toolbox {

// The occupation of the courts by time step: one row per court, one cell
// per step from the earliest match time of the day.
class CGrilleCourts {
public:
    CGrilleCourts(int courts, int debut, int fin, int duree, int pas);
    // The first court, in court order, free for a whole match at that time
    // (minutes); -1 when none is. Cells past the grid's end do not count.
    int ChercherCourtLibre(int heure) const;
    void Occuper(int court, int heure);
    int GetCellulesParMatch() const { return cellules_; }

private:
    int Colonne(int heure) const;

    int courts_, colonnes_, debut_, pas_, cellules_;
    std::vector<std::uint8_t> cases_;
};

} // namespace vtr::toolbox
