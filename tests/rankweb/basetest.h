#pragma once
// Player bases written by the dBASE engine for the updater's tests, and the
// rankings the local service gives.

#include <string>
#include <vector>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "playerbase/common/basejoueurs.h"
#include "web/rankweb/licence.h"

namespace essai {

struct Joueur {
    std::string licence;
    long timestamp = 0;
    std::string commentaire;
    std::string classement = "NC";
};

// Licence n (1000000 + n with its check letter; a wrong one when asked).
inline std::string Licence(int n, bool lettreFausse = false) {
    const long numero = 1000000 + n;
    char lettre = vtr::rankweb::LettreLicence(numero);
    if (lettreFausse) lettre = lettre == 'A' ? 'B' : 'A';
    return std::to_string(numero) + lettre;
}

inline bool EcrireBase(const std::string& chemin, const std::vector<Joueur>& joueurs) {
    vtr::dbase::CMoteurDbf moteur;
    vtr::dbase::CTableDbf t(moteur);
    if (t.Creer(chemin, vtr::playerbase::kChampsBase, true) != 0) return false;
    namespace pb = vtr::playerbase;
    int id = 1;
    for (const Joueur& j : joueurs) {
        t.ViderEnregistrement();
        t.SetChampLong(pb::CHAMP_ID, id++);
        t.SetChamp(pb::CHAMP_NOM, "JOUEUR" + std::to_string(id));
        t.SetChamp(pb::CHAMP_LICENCE, j.licence);
        t.SetChamp(pb::CHAMP_CLT_SIMPLE, j.classement);
        t.SetChamp(pb::CHAMP_CLT_DOUBLE, j.classement);
        t.SetChamp(pb::CHAMP_COMMENT, j.commentaire);
        t.SetChampLong(pb::CHAMP_TIMESTAMP, j.timestamp);
        if (t.AjouterEnregistrement() != 0) return false;
    }
    return t.Fermer() == 0;
}

// n players with valid licences whose rankings have expired.
inline std::vector<Joueur> Perimes(int n, int premier = 1) {
    std::vector<Joueur> r;
    for (int i = 0; i < n; ++i)
        r.push_back({Licence(premier + i), 0, {}, "NC"});
    return r;
}

// The ranking the local service gives a licence it knows.
inline std::string ClassementServeur(const std::string& licence) {
    static const char* const kClassements[] = {
        "NC",   "40",   "30/5", "30/4", "30/3", "30/2", "30/1", "30",  "15/5", "15/4", "15/3", "15/2",
        "15/1", "15",   "5/6",  "4/6",  "3/6",  "2/6",  "1/6",  "0",   "-2/6", "-4/6", "-15",  "-30"};
    return kClassements[std::stol(licence.substr(0, 7)) % 24];
}

} // namespace essai
