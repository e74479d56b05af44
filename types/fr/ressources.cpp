// The string table of VtrTypesFr32, reached through its exported lookup.

#include "plugin-sdk/ressources.h"
#include "types/common/chaines.h"
#include "types/common/textesfft.h"
#include "types/common/textesregles.h"
#include "vtr_embed/exemple_tournoi.h"

namespace {

using namespace vtrtypes;

const VtrRessource kRessources[] = {
    VTR_CHAINE(2001, kTexteLicenceInvalide),
    VTR_CHAINE(2008, kTexteScoreInvalide),
    VTR_CHAINE(5145, kTitrePoints),
    VTR_CHAINE(5146, kTitreDifferenceSets),
    VTR_CHAINE(5147, kTitreDifferenceJeux),
    VTR_CHAINES_REGLES,
    {VTR_RT_VTR, 54, exemple_tournoi, exemple_tournoi_size},
};

} // namespace

VTR_DEFINE_RESSOURCES(kRessources)
