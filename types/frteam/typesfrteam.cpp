// VtrTypesFrTeam32: the types of French tennis team events ("FFTeq"), the
// individual types over the team scale, format and encounter rules.

#include <iterator>

#include "plugin-sdk/objetcompte.h"
#include "types/common/categorie.h"
#include "types/common/classementfft.h"
#include "types/common/fabrique.h"
#include "types/common/formatmatch.h"
#include "types/common/licencefft.h"
#include "types/common/ligue.h"
#include "types/common/pointspoule.h"
#include "types/common/score.h"
#include "types/common/verifregles.h"
#include "types/frteam/textesfrteam.h"

namespace {

using namespace vtrtypes;

// The same two texts as strings 5145 and 5146 of this library's resource table, in the same order.
const char* const kTitresPoule[] = {kTitrePoints, kTitreDifferenceMatchs};

// Same creator as for individual events, given the team scale; the rules check below must be given
// that scale too, or the two would judge rankings differently.
void* creerClassement(const ContexteObjets& c) {
    return ClassementFft::creer(kEchelleFftEquipes, c);
}
// The score, format and pool creators differ from one another in the rule table they pass; the
// context is not used.
void* creerScore(const ContexteObjets&) {
    return Score::creer(kReglesEquipes);
}
void* creerFormat(const ContexteObjets&) {
    return FormatMatch::creer(kFormatsEquipes);
}
void* creerLigue(const ContexteObjets&) {
    return Ligue::creer(kLiguesFft);
}
// The titles go along with the pool rules, so a change in one may call for a change in the other.
void* creerPoule(const ContexteObjets&) {
    return PointsPoule::creer(kPouleEquipes, kTitresPoule);
}
void* creerVerifRegles(const ContexteObjets&) {
    return VerifReglesFft::creer(kEchelleFftEquipes);
}

// Eight types, with no row for TYPE_CATEGORIE_BIS.
const Service kServices[] = {
    {TYPE_LICENCE, creerLicenceFft},    {TYPE_CLASSEMENT, creerClassement},
    {TYPE_CATEGORIE, Categorie::creer}, {TYPE_SCORE, creerScore},
    {TYPE_FORMAT_MATCH, creerFormat},   {TYPE_LIGUE, creerLigue},
    {TYPE_POINTS_POULE, creerPoule},    {TYPE_VERIF_REGLES, creerVerifRegles},
};

// Built from the table above it, whose size gives the count of services.
Bibliotheque bibliotheque{"FFTeq", 1, kServices, std::size(kServices), 1};

VTR_RESULT creer(IObjectFactory** out) noexcept {
    return creerFabrique(bibliotheque, out);
}

} // namespace

VTR_DEFINE_GET_OBJECT_FACTORY(creer)
