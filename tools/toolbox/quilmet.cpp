#include "tools/toolbox/quilmet.h"

// Not built yet: the items stay disabled.

VTR_EXPORT std::int32_t VTR_CALL _ExporterQlm(VtrDocument, VtrFenetre*, std::int32_t,
                                              FonctionsHote*) {
    return 0;
}

VTR_EXPORT std::int32_t VTR_CALL _ImporterQlm(VtrDocument, VtrFenetre*, std::int32_t,
                                              FonctionsHote*) {
    return 0;
}

VTR_EXPORT std::int32_t VTR_CALL _MenuExporterQlmEnabled(VtrDocument, VtrFenetre*, std::int32_t,
                                                         FonctionsHote*) {
    return 0;
}
