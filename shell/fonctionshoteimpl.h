#pragma once
// The host functions behind the table, for the table and its tests. Each
// answers 0 for a stale or forged document token, a record refused by its
// size word and an index out of range, and changes nothing then.

#include <cstdint>
#include <string>

#include "plugin-sdk/fonctionshote.h"

class CDocVantrel;

namespace vtr {

// The tournament of a token, null when the token is stale or forged or no
// host lives.
CDocVantrel* DocumentDuJeton(VtrDocument jeton);

std::int32_t VTR_CALL HoteGetJoueur(VtrDocument doc, std::int32_t joueur, DllJoueur* rec);
std::int32_t VTR_CALL HoteAjouterJoueur(VtrDocument doc, const DllJoueur* rec);
std::int32_t VTR_CALL HoteGetTournoi(VtrDocument doc, DllTournoi* rec);
std::int32_t VTR_CALL HoteGetEpreuve(VtrDocument doc, std::int32_t epreuve, DllEpreuve* rec);
std::int32_t VTR_CALL HoteGetTableau(VtrDocument doc, std::int32_t epreuve, std::int32_t tableau,
                                     DllTableau* rec);
std::int32_t VTR_CALL HoteGetBoite(VtrDocument doc, std::int32_t epreuve, std::int32_t tableau,
                                   std::int32_t boite, DllBoite* rec);
std::int32_t VTR_CALL HoteGetCourt(VtrDocument doc, std::int32_t court, char* nom);
std::int32_t VTR_CALL HoteGetCreneau(VtrDocument doc, std::int32_t jour, std::int32_t court,
                                     std::int32_t creneau, DllCreneau* rec);
std::int32_t VTR_CALL HoteGetQualifieEntrant(VtrDocument doc, std::int32_t epreuve,
                                             std::int32_t tableau, std::int32_t n,
                                             std::int16_t* joueur);
std::int32_t VTR_CALL HoteGetQualifieSortant(VtrDocument doc, std::int32_t epreuve,
                                             std::int32_t tableau, std::int32_t n,
                                             std::int16_t* joueur);
std::int32_t VTR_CALL HoteGetSelection(VtrDocument doc, DllSelection* rec);
std::int32_t VTR_CALL HoteAfficherMessage(VtrDocument doc, const char* texte,
                                          const DllSelection* ref);
std::int32_t VTR_CALL HoteAjouterMenu(const DllMenu* item);
std::int32_t VTR_CALL HoteSetBoite(VtrDocument doc, std::int32_t epreuve, std::int32_t tableau,
                                   std::int32_t boite, const DllBoite* rec);
std::int32_t VTR_CALL HoteGetTypes(VtrDocument doc, IObjectFactory** out);
std::int32_t VTR_CALL HoteGetLigneMessage(VtrDocument doc, char* texte, std::int32_t ligne,
                                          DllSelection* ref);
std::int32_t VTR_CALL HoteSetSelection(VtrDocument doc, const DllSelection* sel);
std::int32_t VTR_CALL HoteValiderCopie(VtrDocument doc, std::int32_t valider, const char* libelle);

// Longest text taken from a plug-in's pointer (a message line, a label);
// a longer one, or one without terminator, is cut there.
constexpr std::size_t kLongueurTexteHote = kTailleLigneMessage - 1;

} // namespace vtr
