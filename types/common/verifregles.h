#pragma once
// The federation's rules that the program itself does not know: women's
// rankings, final draws, qualifiers, progression through a draw and days
// of group matches. Read through the host's table; each fault becomes a
// line of the messages window that leads to the player or box concerned.

#include "plugin-sdk/objetcompte.h"
#include "types/common/echellefft.h"
#include "types/common/fabrique.h"

namespace vtrtypes {

class VerifReglesFft final : public VtrObjetCompte<VerifReglesFft, IVerifRegles> {
public:
    explicit VerifReglesFft(const EchelleFft& echelle) : echelle_(echelle) {}
    static void* creer(const EchelleFft& echelle);

    std::int32_t VTR_CALL VerifierJoueur(VtrDocument document, FonctionsHote* host,
                                         std::int16_t player) override;
    std::int32_t VTR_CALL VerifierTableau(VtrDocument document, FonctionsHote* host,
                                          std::int16_t event, std::int16_t draw) override;
    std::int32_t VTR_CALL VerifierPlanning(VtrDocument document, FonctionsHote* host,
                                           std::int16_t day) override;

private:
    const EchelleFft& echelle_;
};

} // namespace vtrtypes
