#pragma once
// The record layout of the text filter: its three kinds of file, the
// column kinds bound to the player's fields, and the settings that keep
// them. Texts are Windows-1252.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vtr::filtretab {

enum TypeFichier { LONGUEUR_FIXE = 0, TABULATIONS = 1, DELIMITE = 2 };

enum Genre {
    AUCUN,
    ID,
    LICENCE,
    NOM,
    PRENOM,
    ADRESSE1,
    ADRESSE2,
    CODE_POSTAL,
    VILLE,
    TELEPHONE1,
    TELEPHONE2,
    NAISSANCE,
    SOLDE,
    CLASSEMENT,
    CLT_DOUBLE,
    SEXE,
    CLUB,
    EMAIL,
    COMMENTAIRE,
    NATIONALITE,
    ETRANGER,
    ASSIMILE,
    NB_GENRES
};

constexpr std::size_t kColonnesMax = 32;
constexpr const char* kSection = "vtrfiltertab";

// The kind's name as files and settings write it.
const char* NomGenre(int genre);
// How many kinds a host of that interface version is offered: 22 from
// 0.9.9.6, 18 from 0.9.9.0, else 17.
int NbGenresOfferts(std::uint32_t versionHote);

struct Colonne {
    int genre = AUCUN;
    int largeur = 8;
    friend bool operator==(const Colonne&, const Colonne&) = default;
};

struct Disposition {
    int type = LONGUEUR_FIXE;
    char separateur = ';';
    char guillemet = 0; // 0: no quoting
    std::vector<Colonne> colonnes;
    // The separator the layout splits at: none, tab or the delimiter.
    char Separateur() const {
        return type == LONGUEUR_FIXE ? 0 : type == TABULATIONS ? '\t' : separateur;
    }
};

// The layout before any settings.
Disposition DispositionInitiale();
Disposition LireReglages(const std::string& fichierIni, int genresOfferts);
bool EcrireReglages(const std::string& fichierIni, const Disposition& d);

} // namespace vtr::filtretab
