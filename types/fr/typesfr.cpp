// VtrTypesFr32: the types of French tennis individual events ("FFT").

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
#include "types/fr/textesfr.h"

namespace {

using namespace vtrtypes;

const char* const kTitresPoule[] = {kTitrePoints, kTitreDifferenceSets, kTitreDifferenceJeux};

void* creerClassement(const ContexteObjets& c) {
    return ClassementFft::creer(kEchelleFft, c);
}
void* creerScore(const ContexteObjets&) {
    return Score::creer(kReglesTennis);
}
void* creerFormat(const ContexteObjets&) {
    return FormatMatch::creer(kFormatsTennis);
}
void* creerLigue(const ContexteObjets&) {
    return Ligue::creer(kLiguesFft);
}
void* creerPoule(const ContexteObjets&) {
    return PointsPoule::creer(kPouleTennis, kTitresPoule);
}

const Service kServices[] = {
    {TYPE_LICENCE, LicenceFft::creer},      {TYPE_CLASSEMENT, creerClassement},
    {TYPE_CATEGORIE, Categorie::creer},     {TYPE_SCORE, creerScore},
    {TYPE_FORMAT_MATCH, creerFormat},       {TYPE_LIGUE, creerLigue},
    {TYPE_POINTS_POULE, creerPoule},
    {TYPE_CATEGORIE_BIS, Categorie::creer},
};

Bibliotheque bibliotheque{"FFT", 2, kServices, std::size(kServices), 2};

VTR_RESULT creer(IObjectFactory** out) noexcept {
    return creerFabrique(bibliotheque, out);
}

} // namespace

VTR_DEFINE_GET_OBJECT_FACTORY(creer)
