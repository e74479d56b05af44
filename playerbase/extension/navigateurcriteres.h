#pragma once
// What the browser lists: the criteria a base record must meet, the line
// shown for it, and the search over the base. No widgets here, so that the
// search can be measured on its own.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "plugin-sdk/records.h"
#include "plugin-sdk/typesobjets.h"

namespace vtr::playerbase {

// The age test of a category, with the ranking-type objects it needs made
// once for a whole search.
class CTestCategorie {
public:
    // position: the category's place in the list ("<toutes>" being 0).
    // ageParAnnee: the age is counted from the years (the French type, and
    // hosts older than 0.9.9.6).
    CTestCategorie(IObjectFactory* types, int position, const DllTournoi& tournoi,
                   bool ageParAnnee);
    ~CTestCategorie();
    CTestCategorie(const CTestCategorie&) = delete;
    CTestCategorie& operator=(const CTestCategorie&) = delete;

    bool Passe(const DllJoueur& joueur) const;

private:
    ICategorie* choisie_ = nullptr;
    ICategorie* joueur_ = nullptr;
    IDate* reference_ = nullptr;
    bool ageParAnnee_;
};

struct CriteresBase {
    char sexe = 0;             // 0 for all, else 'H' or 'F'
    bool sansClassement = false; // "<aucun>"
    std::string classement;    // a ranking name; empty for all
    std::string club;          // empty for all
    int categorie = 0;         // position in the list, 0 for all
    std::string nom;           // beginning of the surname
    std::string licence;       // beginning of the licence
};

// "1S" also takes the national rankings: "N", a digit 1-9, anything after.
bool IsClassementRetenu(std::string_view criterion, std::string_view classement);

// The licence and single ranking the browser shows and compares: the long
// fields on a host of 0.9.9.7 or later.
std::string_view LicenceJoueur(const DllJoueur& j, bool nouveauHote);
std::string_view ClassementJoueur(const DllJoueur& j, bool nouveauHote);

bool PasseCriteres(const DllJoueur& joueur, const CriteresBase& c, const CTestCategorie* categorie,
                   bool nouveauHote);

// "%s %s\t%s\t%s\t%s\t%s\t\t%d": names, licence, ranking, club, birth, `ID`.
std::string LigneJoueur(const DllJoueur& joueur, bool nouveauHote);
// The number after the line's last tab; 0 when there is none.
std::uint32_t NumeroLigne(std::string_view ligne);

// The most lines the list holds.
constexpr std::size_t kLignesMax = 32767;

struct ResultatRecherche {
    int code = 0;                  // 0, or the engine's code on opening
    std::vector<std::string> lignes;
    std::uint32_t total = 0;       // records of the base
    bool plein = false;            // stopped at kLignesMax
};

// Every live record of the base that passes, in file order.
ResultatRecherche ChercherJoueurs(const std::string& base, const CriteresBase& c,
                                  const CTestCategorie* categorie, std::uint32_t versionHote);

// Calls f on every live record of the base that passes, with its record
// number; f returns false to stop. The engine's code on opening, else 0.
int ParcourirJoueurs(const std::string& base, const CriteresBase& c,
                     const CTestCategorie* categorie, std::uint32_t versionHote,
                     const std::function<bool(const DllJoueur&, std::uint32_t)>& f);

} // namespace vtr::playerbase
