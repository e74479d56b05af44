#pragma once
// The player record: what the host writes into it for a plug-in, and what
// it takes from one a plug-in hands to be added.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plugin-sdk/recordsjoueur.h"

namespace vtr {

// A player or team as the host hands it; texts as the player shows them.
struct ValeursJoueur {
    std::int16_t index = -1; // document index
    std::string licence;
    std::string nom;
    std::string prenom;
    std::string adresse1;
    std::string adresse2;
    std::string codePostal;
    std::string ville;
    std::string telephone1;
    std::string telephone2;
    std::string naissance; // date text
    std::int32_t soldeCentimes = 0;
    std::string classementSimple;
    std::string classementDouble;
    char sexe = 'H'; // 'H', 'F', 'M'
    std::string club;
    std::string email;
    std::uint32_t epreuves = 0; // bit i: registered in event i
    bool equipe = false;
    std::vector<std::int16_t> equipiers; // document indices, at most 5 kept
    std::int16_t ligneListe = 0;
    std::string commentaire;
    char paiement = 0; // 'E', 'C' or 0
    std::string nationalite;
    bool etranger = false;
    bool assimile = false;
    std::string licenceLongue;
    std::string classementSimpleLong;
    std::string classementDoubleLong;
    std::int32_t especesCentimes = 0;
    std::int32_t chequeCentimes = 0;
};

// False (record untouched) for a null record or a size word below 290.
bool RemplirJoueur(DllJoueur* rec, const ValeursJoueur& valeurs, std::uint32_t versionDll);

// A player a plug-in describes. What its size word or version does not
// carry is empty or 0; licence and rankings are the long forms when given.
struct JoueurLu {
    std::string licence;
    std::string nom;
    std::string prenom;
    std::string adresse1;
    std::string adresse2;
    std::string codePostal;
    std::string ville;
    std::string telephone1;
    std::string telephone2;
    std::string naissance; // date text, to be parsed
    std::int32_t soldeCentimes = 0;
    std::string classementSimple;
    std::string classementDouble;
    char sexe = 'H'; // 'H', 'F' or 'M' (a mixed team)
    bool equipe = false;
    std::string club;
    std::string email;
    std::uint32_t epreuves = 0;
    std::vector<std::int16_t> equipiers; // as given, not yet checked against the players
    std::string commentaire;
    std::string nationalite;
    bool etranger = false;
    bool assimile = false;
    std::int32_t especesCentimes = 0;
    std::int32_t chequeCentimes = 0;
};

// nullopt for a null record, a size word below 290, a member count outside
// 0 to 5, or an amount that is not a number or does not fit.
std::optional<JoueurLu> LireJoueur(const DllJoueur* rec, std::uint32_t versionDll);

} // namespace vtr
