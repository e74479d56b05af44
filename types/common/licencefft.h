#pragma once
// The French tennis licence number: seven digits and a check letter.

#include "plugin-sdk/objetcompte.h"
#include "types/common/fabrique.h"

namespace vtrtypes {

class LicenceFft final : public VtrObjetCompte<LicenceFft, ILicence> {
public:
    static void* creer(const ContexteObjets& contexte);

    ILicence* VTR_CALL SetTexte(const char* text, std::int32_t reserved) override;
    ILicence* VTR_CALL Copier(ILicence* other) override;
    ILicence* VTR_CALL Effacer() override;
    void VTR_CALL Serialize(IArchive* archive) override;
    const char* VTR_CALL GetTexte() override;
    VTR_BOOL VTR_CALL IsEgal(ILicence* other) override;
    std::int32_t VTR_CALL Comparer(ILicence* other) override;
    VTR_BOOL VTR_CALL IsVide() override;

    std::uint32_t numero() const { return numero_; }

private:
    std::uint32_t numero_ = 0;
};

// The check letter of a number above 0: A to Z without I, O and Q, in turn.
char lettreCle(std::uint32_t numero);

} // namespace vtrtypes
