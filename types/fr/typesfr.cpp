// VtrTypesFr32: the types of French tennis individual events ("FFT").

#include <iterator>

#include "plugin-sdk/objetcompte.h"
#include "types/common/categorie.h"
#include "types/common/classementfft.h"
#include "types/common/fabrique.h"
#include "types/common/licencefft.h"
#include "types/common/ligue.h"
#include "types/common/tennis.h"
#include "types/common/verifregles.h"
#include "types/fr/bibliothequefft.h"

namespace {

using namespace vtrtypes;

// The ranking is the one object created here that receives the context; the league and the rules
// check need just their tables.
void* creerClassement(const ContexteObjets& c) {
    return ClassementFft::creer(kEchelleFft, c);
}
void* creerLigue(const ContexteObjets&) {
    return Ligue::creer(kLiguesFft);
}
// Takes the same scale as creerClassement, so rankings are checked against the scale they were
// made with.
void* creerVerifRegles(const ContexteObjets&) {
    return VerifReglesFft::creer(kEchelleFft);
}

// Both category types share one creator. A type is offered by having its row here.
const Service kServices[] = {
    {TYPE_LICENCE, creerLicenceFft},        {TYPE_CLASSEMENT, creerClassement},
    {TYPE_CATEGORIE, Categorie::creer},     {TYPE_SCORE, creerScoreTennis},
    {TYPE_FORMAT_MATCH, creerFormatTennis}, {TYPE_LIGUE, creerLigue},
    {TYPE_POINTS_POULE, creerPouleTennis},  {TYPE_CATEGORIE_BIS, Categorie::creer},
    {TYPE_VERIF_REGLES, creerVerifRegles},
};

// Takes its count from std::size, so it follows the table when a row is added.
Bibliotheque bibliotheque{"FFT", 2, kServices, std::size(kServices), 2};

VTR_RESULT creer(IObjectFactory** out) noexcept {
    return creerFabrique(bibliotheque, out);
}

} // namespace

// Returns the very object that creer hands to the factory, not a copy, so both work on one state.
vtrtypes::Bibliotheque& vtrtypes::bibliothequeFft() {
    return bibliotheque;
}

VTR_DEFINE_GET_OBJECT_FACTORY(creer)
