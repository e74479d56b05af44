// The string table of VtrTypesFrTeam32, reached through its exported lookup.

#include "plugin-sdk/ressources.h"
#include "vtr_embed/exemple_tournoi.h"
#include "types/frteam/textesfrteam.h"

namespace {

using namespace vtrtypes;

// Subtracting 1 leaves out the terminating zero: "Difference de Matches:" takes 23 bytes and is
// stored as 22. The text must be an array, since sizeof a pointer would give the pointer's size.
#define VTR_CHAINE(id, texte)                                                                      \
    { VTR_RT_STRING, id, texte, sizeof(texte) - 1 }

const VtrRessource kRessources[] = {
    VTR_CHAINE(2001, kTexteLicenceInvalide),
    VTR_CHAINE(2008, kTexteScoreInvalide),
    VTR_CHAINE(5145, kTitrePoints),
    VTR_CHAINE(5146, kTitreDifferenceMatchs),
    {VTR_RT_VTR, 54, exemple_tournoi, exemple_tournoi_size},
};

#undef VTR_CHAINE

} // namespace

VTR_DEFINE_RESSOURCES(kRessources)
