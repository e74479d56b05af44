#pragma once
// What the dBASE filter keeps for one call: the host, its version flags,
// the tournament, the ranking names and categories of its ranking type,
// and the wizard's settings.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plugin-sdk/fonctionshote.h"
#include "plugin-sdk/records.h"

namespace vtr::filtredbf {

constexpr std::uint32_t kHote0990 = 0x00090900;
constexpr std::uint32_t kHote0993 = 0x00090903;
constexpr std::uint32_t kHote0995 = 0x00090905;
constexpr std::uint32_t kHote0996 = 0x00090906;
constexpr std::uint32_t kHote0997 = 0x00090907;
constexpr std::uint32_t kHote0998 = 0x00090908;

// The wizard's choices, kept in the settings between calls. Page 3 holds
// the criteria: "from" ranking, "to" ranking, department, (club), category.
struct Reglages {
    std::string club;
    bool dos = false;
    int pages[3][8] = {};
};

enum Colonne { SEXE, NOM, PRENOM, ADRESSE, CODE_POSTAL, VILLE, TELEPHONE1, TELEPHONE2 };
enum Colonne2 { ANNEE, LICENCE, CLT_SIMPLE, CLT_DOUBLE, CLUB, EMAIL };
enum Critere { CLT_DE, CLT_A, DEPARTEMENT, FILTRE_CLUB, CATEGORIE };

struct ContexteDbf {
    VtrDocument doc = 0;
    VtrFenetre* fenetre = nullptr;
    FonctionsHote* hote = nullptr;
    DllTournoi tournoi{};
    std::string nomType;
    bool v993 = false, v995 = false, v996 = false, v997 = false, v998 = false;
    std::vector<std::string> classements;
    // "<toutes>" first.
    std::vector<std::string> categories;
    std::string section;
    Reglages reglages;
    std::string legende;
};

// A host table under 32 bytes or older than 0.9.9.0.
bool IsHoteTropAncien(const FonctionsHote* hote);
void LierHote(ContexteDbf& c, VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote);
// The ranking type's name begins with "FF" (French federations): phones
// go in pairs of digits and departments are offered.
bool IsTypeFF(const ContexteDbf& c);
bool GrouperTelephones(const ContexteDbf& c);
void AfficherMessageHote(const ContexteDbf& c, std::string_view texte, bool erreur);
// The old host's error box.
void AfficherHoteTropAncien(VtrFenetre* fenetre);

void LireReglages(ContexteDbf& c);
void EcrireReglages(const ContexteDbf& c);

// The section "Settings", key "ViewExport" of the main program.
bool IsVueExport(const ContexteDbf& c);

} // namespace vtr::filtredbf
