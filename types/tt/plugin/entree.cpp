// The entry point of one table-tennis library, built once per federation:
// VTR_TT_FEDERATION names the federation's table.

#include <iterator>

#include "plugin-sdk/objetcompte.h"
#include "types/common/categorie.h"
#include "types/common/classement16.h"
#include "types/common/fabrique.h"
#include "types/tt/federation.h"
#include "types/tt/formatstt.h"
#include "types/tt/licencett.h"
#include "types/tt/scorett.h"

#ifndef VTR_TT_FEDERATION
#error "VTR_TT_FEDERATION names the federation of the library"
#endif

namespace {

using namespace vtrtypes;

const Federation& kFederation = VTR_TT_FEDERATION;

void* creerClassement(const ContexteObjets&) {
    return Classement16::creer(kFederation.echelle);
}
void* creerLigue(const ContexteObjets&) {
    return Ligue::creer(kFederation.ligues);
}

// No round-robin standings and no rules check.
const Service kServices[] = {
    {TYPE_LICENCE, creerLicenceTt},     {TYPE_CLASSEMENT, creerClassement},
    {TYPE_CATEGORIE, Categorie::creer}, {TYPE_SCORE, creerScoreTt},
    {TYPE_FORMAT_MATCH, creerFormatTt}, {TYPE_LIGUE, creerLigue},
};

Bibliotheque bibliotheque{kFederation.nomType, 1, kServices, std::size(kServices), 1};

VTR_RESULT creer(IObjectFactory** out) noexcept {
    return creerFabrique(bibliotheque, out);
}

} // namespace

VTR_DEFINE_GET_OBJECT_FACTORY(creer)
