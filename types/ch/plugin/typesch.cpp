// VtrTypesCh32: the types of Swiss Tennis ("Swiss"): the French tennis
// score, formats and standings, its own ranking classes, licence and
// associations.

#include <iterator>

#include "plugin-sdk/objetcompte.h"
#include "types/ch/associations.h"
#include "types/ch/echellesuisse.h"
#include "types/ch/licencech.h"
#include "types/common/categorie.h"
#include "types/common/fabrique.h"
#include "types/common/tennis.h"

namespace {

using namespace vtrtypes;

void* creerLigue(const ContexteObjets&) {
    return Ligue::creer(kAssociations);
}

const Service kServices[] = {
    {TYPE_LICENCE, creerLicenceCh},         {TYPE_CLASSEMENT, creerClassementSuisse},
    {TYPE_CATEGORIE, Categorie::creer},     {TYPE_SCORE, creerScoreTennis},
    {TYPE_FORMAT_MATCH, creerFormatTennis}, {TYPE_LIGUE, creerLigue},
    {TYPE_POINTS_POULE, creerPouleTennis},
};

// The categories keep their flag bit 0 alone.
Bibliotheque bibliotheque{
    "Swiss", 1, kServices, std::size(kServices), 1, 1, EchelleSuisse::lireParametres};

VTR_RESULT creer(IObjectFactory** out) noexcept {
    return creerFabrique(bibliotheque, out);
}

} // namespace

VTR_DEFINE_GET_OBJECT_FACTORY(creer)
