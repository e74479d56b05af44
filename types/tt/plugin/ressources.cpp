// The string table every table-tennis library carries, reached through its
// exported lookup.

#include "plugin-sdk/ressources.h"
#include "types/common/chaines.h"
#include "vtr_embed/exemple_tournoi.h"

namespace {

const VtrRessource kRessources[] = {
    VTR_CHAINE(2001, "Licence invalide (format correct: 9999999)"),
    VTR_CHAINE(2008, "Score invalide (exemple correct: 21/4 21/6 21/6 )"),
    {VTR_RT_VTR, 54, exemple_tournoi, exemple_tournoi_size},
};

} // namespace

VTR_DEFINE_RESSOURCES(kRessources)
