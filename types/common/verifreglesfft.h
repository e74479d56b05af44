#pragma once
// The rules check of the French tennis types.

#include "plugin-sdk/objetcompte.h"
#include "types/common/fabrique.h"

namespace vtrtypes {

// The checks of the federation's rules are not written yet: each operation
// reports nothing and answers 0.
class VerifReglesFft final : public VtrObjetCompte<VerifReglesFft, IVerifRegles> {
public:
    static void* creer(const ContexteObjets& contexte);

    std::int32_t VTR_CALL VerifierJoueur(VtrDocument document, FonctionsHote* host,
                                         std::int16_t player) override;
    std::int32_t VTR_CALL VerifierTableau(VtrDocument document, FonctionsHote* host,
                                          std::int16_t event, std::int16_t draw) override;
    std::int32_t VTR_CALL VerifierPlanning(VtrDocument document, FonctionsHote* host,
                                           std::int16_t day) override;
};

} // namespace vtrtypes
