// The string table of VtrTypesCh32, reached through its exported lookup.

#include "plugin-sdk/ressources.h"
#include "types/ch/textesch.h"
#include "types/common/chaines.h"
#include "vtr_embed/exemple_tournoi.h"

namespace {

using namespace vtrtypes;

const VtrRessource kRessources[] = {
    VTR_CHAINE(2001, kTexteLicenceInvalideCh),
    VTR_CHAINE(2008, kTexteScoreInvalideCh),
    VTR_CHAINE(5145, kTitrePoints),
    VTR_CHAINE(5146, kTitreDifferenceSets),
    VTR_CHAINE(5147, kTitreDifferenceJeux),
    {VTR_RT_VTR, 54, exemple_tournoi, exemple_tournoi_size},
};

} // namespace

VTR_DEFINE_RESSOURCES(kRessources)
