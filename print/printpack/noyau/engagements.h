#pragma once
// Entry fees of the tournament's period, the check of the players'
// payments against them, and the counts of the financial summary.

#include <array>
#include <cstdint>

#include "print/printpack/noyau/contexte.h"
#include "print/printpack/noyau/formatage.h"

namespace vtr::printpack {

constexpr int CATEGORIE_JEUNE = 0;
constexpr int CATEGORIE_ADULTE = 1;
constexpr int CATEGORIE_EQUIPE = 2;

TableEngagements LireTable(const Contexte& c);
void EcrireTable(const Contexte& c, const TableEngagements& t);
bool ConsolantesComptees(const Contexte& c);

// The events whose entries count for fees (bit per event 0-30).
std::uint32_t EpreuvesComptees(const Contexte& c);
// The entries that count for fees; the table stops at four, so more
// entries pay the four-entry fee.
int EntreesComptees(const DllJoueur& j, std::uint32_t comptees);
// Young when the ranking type's category of his age ends below 19.
bool IsJeune(const Contexte& c, const DllJoueur& j);
int CategorieDe(const Contexte& c, const DllJoueur& j);
// Cash + cheque (recent hosts) + balance still due, in cents.
std::int32_t MontantPaye(const Contexte& c, const DllJoueur& j);

// The payment check of the tools menu, into the messages window; false
// when something was reported (or no fee is set).
bool VerifierReglements(const Contexte& c);

struct BilanEngagements {
    // [category][entries - 1], entries 1 to 4.
    std::array<std::array<int, 4>, 3> payeurs{};
    std::array<int, 3> totalPayeurs{};
    std::array<int, 3> totalEntrees{};
    std::int64_t cheques = 0, especes = 0, soldes = 0;
    std::array<std::array<int, 4>, 3> gratuits{};
};
BilanEngagements CalculerBilan(const Contexte& c);

// The menu commands of the tools menu.
std::int32_t MenuEngagement(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote);
std::int32_t MenuVerifReglement(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote);
std::int32_t MenuEngagementActif(VtrDocument doc, FonctionsHote* hote);

} // namespace vtr::printpack
