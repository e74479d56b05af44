#include "tools/toolbox/verification.h"

// Not built yet: the items stay disabled.

VTR_EXPORT std::int32_t VTR_CALL _VerifierJoueursLic(VtrDocument, VtrFenetre*, std::int32_t,
                                                     FonctionsHote*) {
    return 0;
}

VTR_EXPORT std::int32_t VTR_CALL _MenuVerifierLicEnabled(VtrDocument, VtrFenetre*, std::int32_t,
                                                         FonctionsHote*) {
    return 0;
}

VTR_EXPORT std::int32_t VTR_CALL _VerifierJoueursNom(VtrDocument, VtrFenetre*, std::int32_t,
                                                     FonctionsHote*) {
    return 0;
}

VTR_EXPORT std::int32_t VTR_CALL _MenuVerifierNomEnabled(VtrDocument, VtrFenetre*, std::int32_t,
                                                         FonctionsHote*) {
    return 0;
}

VTR_EXPORT std::int32_t VTR_CALL _VerifierEtCompleter(VtrDocument, VtrFenetre*, std::int32_t,
                                                      FonctionsHote*) {
    return 0;
}

VTR_EXPORT std::int32_t VTR_CALL _MenuVerifierEtCompleterEnabled(VtrDocument, VtrFenetre*,
                                                                 std::int32_t, FonctionsHote*) {
    return 0;
}
