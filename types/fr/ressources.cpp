// The string table of VtrTypesFr32, reached through its exported lookup.

#include "plugin-sdk/ressources.h"
#include "types/common/chaines.h"
#include "types/common/textesfft.h"
#include "types/common/textesregles.h"
#include "types/fr/formulaire.h"
#include "types/fr/textesfeuille.h"
#include "vtr_embed/exemple_tournoi.h"
#include "vtr_embed/formulaire_haut.h"
#include "vtr_embed/formulaire_pied.h"

namespace {

using namespace vtrtypes;

// VTR_CHAINES_FEUILLE expands to a run of entries without a final comma, so the comma written
// after it here is needed. Binary entries pair their data with its own size variable.
const VtrRessource kRessources[] = {
    VTR_CHAINE(2001, kTexteLicenceInvalide),
    VTR_CHAINE(2008, kTexteScoreInvalide),
    VTR_CHAINE(5145, kTitrePoints),
    VTR_CHAINE(5146, kTitreDifferenceSets),
    VTR_CHAINE(5147, kTitreDifferenceJeux),
    VTR_CHAINES_REGLES,
    VTR_CHAINES_FEUILLE,
    {VTR_RT_VTR, 54, exemple_tournoi, exemple_tournoi_size},
    {"WMF", feuille::kFormulaireHaut, formulaire_haut, formulaire_haut_size},
    {"WMF", feuille::kFormulairePied, formulaire_pied, formulaire_pied_size},
};

} // namespace

// Stands outside the unnamed namespace, whose names have internal linkage; the table itself stays
// private to this source.
VTR_DEFINE_RESSOURCES(kRessources)
