#include "tools/toolbox/arrangement.h"

// Not built yet: the items stay disabled.

VTR_EXPORT std::int32_t VTR_CALL _ArrangeCourt(VtrDocument, VtrFenetre*, std::int32_t,
                                               FonctionsHote*) {
    return 0;
}

VTR_EXPORT std::int32_t VTR_CALL _MenuArrangeCourtEnabled(VtrDocument, VtrFenetre*, std::int32_t,
                                                          FonctionsHote*) {
    return 0;
}
