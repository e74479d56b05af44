#pragma once
// The player check service's answer about one player, and what the checks
// make of it: the player's empty fields completed from it, and the first
// difference between the two.

#include <cstdint>
#include <string>
#include <string_view>

#include "plugin-sdk/recordsjoueur.h"
#include "plugin-sdk/ressources.h"

namespace vtr::toolbox {

// The checks' texts in the library's string table.
constexpr std::uint32_t kChaineMiseAJourJoueurs = 83;
constexpr std::uint32_t kChaineSexeErrone = 105;
constexpr std::uint32_t kChaineClassementErrone = 106;
constexpr std::uint32_t kChaineNaissanceErronee = 107;
constexpr std::uint32_t kChaineNonReference = 108;
constexpr std::uint32_t kChaineCorrect = 109;
constexpr std::uint32_t kChaineServiceAbsent = 111;
constexpr std::uint32_t kChaineNomErrone = 114;
constexpr std::uint32_t kChaineRenvoiRefuse = 120;

// Those texts, Windows-1252, as a table and one by one.
const VtrRessource* ChainesVerification(std::uint32_t& nombre);
std::string ChaineVerification(std::uint32_t numero);

// Reads the service's answer into a player record (zeroed first). False
// when the answer cannot be read: no "<joueur", no "err='" after it, no
// number after that, or fewer than the eleven elements a known player
// comes with. A licence unknown to the service (err not 0) reads as an
// empty record. Texts are cut to their field's width.
bool LireReponseWeb(std::string_view reponse, DllJoueur& service);

// Fills the player's empty fields (first name, rankings, birth date, club)
// and the foreign flag from the service's record, when both carry the same
// licence number. True when anything changed. formeLongue: the host fills
// the long licence and ranking fields.
bool CompleterJoueur(DllJoueur& joueur, const DllJoueur& service, bool formeLongue);

// The report of the first difference (licence, sex, surname, single
// ranking, birth year), or the all-correct report. Windows-1252.
std::string ComparerJoueur(const DllJoueur& joueur, const DllJoueur& service, bool formeLongue);

// The year of a birth date: the number after its last "/", or the whole
// text read as a number; 0 when there is none.
int AnneeNaissance(std::string_view date);

} // namespace vtr::toolbox
