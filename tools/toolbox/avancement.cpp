#include "tools/toolbox/avancement.h"

// Not built yet: the items stay disabled.

VTR_EXPORT std::int32_t VTR_CALL _Avancement(VtrDocument, VtrFenetre*, std::int32_t,
                                             FonctionsHote*) {
    return 0;
}

VTR_EXPORT std::int32_t VTR_CALL _MenuAvancementEnabled(VtrDocument, VtrFenetre*, std::int32_t,
                                                        FonctionsHote*) {
    return 0;
}
