#pragma once
// The program's start: its argument vector and its settings, which live in
// "vantrel.ini" beside the player base.

#include <string>
#include <vector>

#include "web/common/clienthttp.h"

namespace vtr::rankweb {

// The named mutex of a running update; the player base extension probes it.
inline constexpr const char* kMutexRankWeb = "MTX_VTRRANKWEB";

struct LigneCommande {
    bool demandeUtilisateur = true; // "-v" 1: started on the referee's request
    std::string base;               // empty unless it ends with "DBF" in any case
};

// "-v" and its flag, then "-b" and the base path (the rest of the vector).
LigneCommande LireLigneCommande(const std::vector<std::string>& arguments);

// The settings file of a base: "vantrel.ini" in its folder.
std::string FichierReglages(const std::string& base);

inline constexpr const char* kSectionBase = "VtrPlayerBase32";
inline constexpr const char* kSectionService = "VtrRankWeb";
constexpr int kOptionMajAuto = 0x40;

struct Reglages {
    std::string adresseBase; // the extensions web service, "https://host[:port]"
    std::string chemin;      // "/ws/12/vtrrankweb/%s.php"
    std::string autorites;   // CA file; empty: the system's
    std::string licenceTest; // the probe's licence number
    std::string aide;        // the help page
    std::string site;        // the extensions web site
};
Reglages LireReglages(const std::string& fichier);
OptionsHttp OptionsService(const Reglages& r);
// The service's address for the ranking type, the type percent-encoded.
std::string AdresseService(const Reglages& r, const std::string& type);

// Bit 0x40 of [VtrPlayerBase32] "Options": check at start.
bool IsMajAuto(const std::string& fichier);
bool SetMajAuto(const std::string& fichier, bool oui);

} // namespace vtr::rankweb
