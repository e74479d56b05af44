/*
 * Creates the rules-check object and answers 0 from its three checks, without reading the document
 * or calling the host.
 */
#include "types/common/verifreglesfft.h"

#include <new>

namespace vtrtypes {

void* VerifReglesFft::creer(const ContexteObjets&) {
    // A failed allocation ends in a null result here, not in an exception.
    auto* v = new (std::nothrow) VerifReglesFft();
    return v ? v->Principal() : nullptr;
}

std::int32_t VerifReglesFft::VerifierJoueur(VtrDocument, FonctionsHote*, std::int16_t) {
    return 0;
}

std::int32_t VerifReglesFft::VerifierTableau(VtrDocument, FonctionsHote*, std::int16_t,
                                             std::int16_t) {
    return 0;
}

std::int32_t VerifReglesFft::VerifierPlanning(VtrDocument, FonctionsHote*, std::int16_t) {
    return 0;
}

} // namespace vtrtypes
