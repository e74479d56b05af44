#pragma once
// Texts the sheets share: ranking names and weights, a player's name and
// ranking line, an event's short code, match format names, amounts of
// money and their reading, the fee table.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "plugin-sdk/records.h"

namespace vtr::printpack {

struct Contexte;

// The ranking names by index (0 the lowest), 100 slots of 9 characters.
class CNomsClassements {
public:
    CNomsClassements(); // the French tennis scale
    // From the tournament's ranking type; kept as it is without a factory.
    void Charger(const Contexte& c);
    // The index of a name, -1 for an empty or unknown one.
    int Index(std::string_view nom) const;
    std::string_view Nom(int index) const;
    // The event sheet's series: five names (at most 11 characters) and the
    // series (1-5, 0 none) of each ranking index; from the ranking type on
    // recent hosts, else the French tennis series.
    std::string_view NomSerie(int serie) const; // 1 to 5
    int Serie(int index) const;

private:
    std::array<std::array<char, 10>, 100> noms_{};
    std::array<std::array<char, 12>, 5> series_{};
    std::array<std::uint8_t, 100> serieDe_{};
};

// The ranking of a player as the host gives it (long fields on recent
// hosts).
std::string ClassementDe(const Contexte& c, const DllJoueur& j);
std::string LicenceDe(const Contexte& c, const DllJoueur& j);

// 18 minus the ranking's index, at least -6, for the French tennis type;
// 255 for an empty ranking or another type.
int GetPoidsClassement(const Contexte& c, const CNomsClassements& noms, const DllJoueur& j);
// An individual's ranking index (0-99, -1 none); a pair's 36 minus the sum
// of both weights (-1 when either weight is unknown); -1 for other teams.
int GetIndexClassement(const Contexte& c, const CNomsClassements& noms, const DllJoueur& j);
// "surname first _ ranking", "A / B _ weights" for a pair...; avec false
// keeps the name part only. Hyphens become soft hyphens.
std::string FormaterNomClassement(const Contexte& c, const CNomsClassements& noms,
                                  const DllJoueur& j, bool avecClassement);
// The name and ranking parts of such a line, split at its last "_".
void SeparerNomClassement(const std::string& ligne, std::string& nom, std::string& classement);

// The match format's name of a format letter index (letter - 'A').
std::string GetNomFormat(const Contexte& c, int index);
// "HM", "F", "Mx 35c": the short code of an event.
std::string FormaterCodeEpreuve(const Contexte& c, const DllEpreuve& e);

// Currency units held in a float to cents, rounded half up.
std::int32_t EnCentimes(float montant);
// "12.50" followed by the euro sign or a blank.
std::string FormaterMontant(std::int32_t centimes, bool euro);
// A typed amount: commas, "E" and the euro sign read as a decimal point,
// letter O as zero; text that reads as no number gives 0. Never follows
// the C locale; values beyond the 32-bit range of cents stop at it.
std::int32_t LireMontant(std::string_view texte);

// The fee table: young players, adults, teams, each for 1 to 4 entries.
struct TableEngagements {
    std::array<std::int32_t, 12> montants{};
    bool Definie() const;
    // Category 0 young, 1 adult, 2 team; 0 for entries outside 1-4.
    std::int32_t Montant(int categorie, int entrees) const;
};
// "v;v;...;" of twelve values; stops at the first missing ";".
TableEngagements LireEntiers(std::string_view texte);
std::string EcrireEntiers(const TableEngagements& t);

} // namespace vtr::printpack
