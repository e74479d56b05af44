#pragma once
// The general player base: one dBASE III table per ranking type that keeps
// players from one tournament to the next, its older layouts, and how one
// of its records maps to and from the host's player record.

#include <cstdint>
#include <string>
#include <string_view>

#include "filters/dbase/tabledbf.h"
#include "plugin-sdk/recordsjoueur.h"

namespace vtr::playerbase {

// Field positions of the current layout.
enum ChampBase : int {
    CHAMP_ID, CHAMP_SEXE, CHAMP_NOM, CHAMP_PRENOM, CHAMP_ADRESSE1, CHAMP_ADRESSE2,
    CHAMP_CODEPOS, CHAMP_VILLE, CHAMP_TELEPH1, CHAMP_TELEPH2, CHAMP_EMAIL, CHAMP_ANNEE_NAIS,
    CHAMP_LICENCE, CHAMP_CLT_SIMPLE, CHAMP_CLT_DOUBLE, CHAMP_CLUB, CHAMP_COMMENT, CHAMP_NATION,
    CHAMP_ASSIMILE, CHAMP_ETRANGER, CHAMP_MAGIC, CHAMP_TIMESTAMP,
    NB_CHAMPS_BASE
};

// The 22 fields, ended by an entry with an empty name.
extern const vtr::dbase::ChampDbf kChampsBase[NB_CHAMPS_BASE + 1];

// Codes of the base besides the engine's.
enum : int {
    // `ID` is N(4,0): a 10,000th record would get a wrong number.
    BASE_PLEINE = 140,
    // Not one of the four known layouts.
    BASE_STRUCTURE = 141,
};
constexpr std::uint32_t kIdMax = 9999;

inline constexpr const char* kMessageStructure =
    "Structure de la Base G\xe9n\xe9rale des Joueurs invalide";

// Host interface versions the mapping depends on.
constexpr std::uint32_t HOTE_TELEPHONES = 0x00090906; // phones kept as typed
constexpr std::uint32_t HOTE_NOUVEAU = 0x00090907;    // 574-byte record, long fields
constexpr std::uint32_t HOTE_TIMESTAMP = 0x00090908;  // expiry carried in the cheque float
constexpr std::uint16_t kTailleAncienJoueur = 526;

// What a mapping needs to know of the caller.
struct ContexteBase {
    std::uint32_t versionHote = HOTE_TIMESTAMP;
    bool adressesMinuscules = false; // option 0x20 of the extension
    std::string typeClassement;      // ranking-type name, as "FFT"
};

// "BD_<type>.DBF" in the folder; in the current folder when none is known.
std::string NomBase(std::string_view dossier, std::string_view typeClassement);
// The base path with its extension replaced by ".BAK".
std::string NomSauvegarde(std::string_view base);
inline constexpr const char* kNomCopieTravail = "tmpVTR00.DBF";

// Fills the record from the table's current record; it is cleared first and
// its size word set for the host version. Fields of an older layout the
// table lacks stay empty.
void LireJoueurBase(const vtr::dbase::CTableDbf& table, DllJoueur& joueur,
                    std::uint32_t versionHote);
// Stores every field but `ID` and `MAGIC` in the record buffer; the first
// engine code met, 0 when all went in.
int EcrireJoueurBase(vtr::dbase::CTableDbf& table, const DllJoueur& joueur,
                     const ContexteBase& contexte);
// Appends the player as record `numero` (its `ID`), the birth date reduced
// to a year; BASE_PLEINE past kIdMax, else the engine's code.
int AjouterJoueurBase(vtr::dbase::CTableDbf& table, const DllJoueur& joueur,
                      std::uint32_t numero, const ContexteBase& contexte);
// Appends every live record of the source, numbered from `premier`; stops at
// the first error and returns it.
int CopierJoueursBase(vtr::dbase::CTableDbf& cible, vtr::dbase::CTableDbf& source,
                      std::uint32_t premier, const ContexteBase& contexte);

// The birth year kept from a birth date text: after its last "/", and only
// when it reads as a year from 1900 to 2100; else empty.
std::string AnneeNaissance(std::string_view date);

// The field count when every field equals, name and type, the current
// layout's field of the same position; else -1.
int ControlerStructure(const vtr::dbase::CTableDbf& table);
// 10, 11, 20, 30 from the field count, 0 for any other.
int GetVersionStructure(const vtr::dbase::CTableDbf& table);
// True for a table of one of the four layouts.
bool IsStructureConnue(const vtr::dbase::CTableDbf& table);

// Rebuilds the base with the 22 fields from the live records of the copy,
// numbered from 1. The new table is written beside the base and renamed
// over it, so a failure leaves the base as it was. 104 when a table cannot
// be opened or created.
int ConvertirBase(const std::string& base, const std::string& copie);
// Creates an empty base when no file is there.
int CreerBaseVide(const std::string& base);
// Opens the base for work: an older layout is first copied to the working
// copy in dossierTravail and converted; BASE_STRUCTURE for a foreign table.
int OuvrirBase(vtr::dbase::CTableDbf& table, const std::string& base,
               const std::string& dossierTravail);

} // namespace vtr::playerbase
