#pragma once
// The choices of the JavaScript export, kept in the settings section
// "VtrFilterJs".

#include <cstdint>
#include <string>

namespace vtr::js {

struct OptionsJs {
    int tabVerrou = 0; // draws: 0 all, 1 only locked ones
    int jouSel = 0;    // players: 0 all, 1 entered in an event, 2 placed in a draw
    int jouChamps =
        2; // player fields: 0 all, 1 with club, birth date and licence, 2 names and ranking
    int matchSel = 0;            // planned matches: 0 all, 1 up to matchJour
    int matchChamps = 0;         // planning of a box: 0 day, time and court, 1 day and time, 2 day
    std::uint32_t matchJour = 0; // packed date, 0 for none
    std::string modele;          // template folder, empty for none
};

// Nothing but a text of exactly ten characters "DD/MM/YYYY" is a date;
// 0 otherwise.
std::uint32_t LireDateOption(const std::string& texte);
std::string TexteDateOption(std::uint32_t date);
inline int JourDate(std::uint32_t d) {
    return static_cast<int>(d & 0x1F);
}
inline int MoisDate(std::uint32_t d) {
    return static_cast<int>((d >> 5) & 0x0F);
}
inline int AnneeDate(std::uint32_t d) {
    return static_cast<int>((d >> 16) & 0x7FFF);
}
std::uint32_t PackerDate(int jour, int mois, int annee);

// The choice of locked draws is read and kept only for a host that knows
// the lock (0.9.9.4 or later). Personal fields are left out unless the
// referee chose to publish them.
OptionsJs LireOptions(const std::string& ini, bool verrou);
bool EcrireOptions(const std::string& ini, const OptionsJs& o, bool verrou);

} // namespace vtr::js
