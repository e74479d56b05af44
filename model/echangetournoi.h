#pragma once
// The tournament, event and draw records the host fills for plug-ins.

#include <cstdint>
#include <string>

#include "plugin-sdk/recordstournoi.h"

namespace vtr {

struct ValeursTournoi {
    std::string nom;
    std::string homologation;
    std::string debut; // date texts
    std::string fin;
    std::string club;
    std::string adresseClub1;
    std::string adresseClub2;
    std::string ligue;
    std::string jugeArbitre;
    std::string adresseJugeArbitre1;
    std::string adresseJugeArbitre2;
    std::string type; // ranking type name as declared
    std::int16_t identifiant = 0;
};

struct ValeursEpreuve {
    std::string nom;
    char sexe = 'H';
    bool equipe = false;
    std::string classementMax;
    std::int16_t consolante = 0;
    std::string debut;
    std::string fin;
    bool courante = false; // shown in the right pane
    char format = 0;       // first letter of the match format's name
    std::string categorie;
    std::string classementMaxLong;
    std::int16_t identifiant = 0;
};

struct ValeursTableau {
    std::string titre;
    std::int16_t type = 0;
    std::int16_t colonnes = 0;
    std::int16_t sortants = 0;
    std::int16_t position = 0;
    bool courant = false;
    std::string classementMin;
    std::string classementMax;
    std::int16_t orientation = 0;
    bool verrouille = false;
    std::string classementMinLong;
    std::string classementMaxLong;
    std::int16_t identifiant = 0;
};

// Each is false (record untouched) for a null record or a size word below
// the record's first version (474, 76, 46).
bool RemplirTournoi(DllTournoi* rec, const ValeursTournoi& valeurs, std::uint32_t versionDll);
bool RemplirEpreuve(DllEpreuve* rec, const ValeursEpreuve& valeurs, std::uint32_t versionDll);
bool RemplirTableau(DllTableau* rec, const ValeursTableau& valeurs, std::uint32_t versionDll);

} // namespace vtr
