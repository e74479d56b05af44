#pragma once
// A federation's licence number: a number above 0 (0 is none) with the text
// form of its federation.

#include <cstdint>

#include "plugin-sdk/objetcompte.h"
#include "types/common/texte.h"

namespace vtrtypes {

using TexteLicence = Tampon<16>;

struct FormeLicence {
    // The number a text gives, 0 when it is no licence number.
    std::uint32_t (*lire)(const char* texte);
    // The text of a number above 0.
    void (*ecrire)(std::uint32_t numero, TexteLicence& texte);
};

class Licence final : public VtrObjetCompte<Licence, ILicence> {
public:
    explicit Licence(const FormeLicence& forme) : forme_(forme) {}
    static void* creer(const FormeLicence& forme);

    ILicence* VTR_CALL SetTexte(const char* text, std::int32_t reserved) override;
    ILicence* VTR_CALL Copier(ILicence* other) override;
    ILicence* VTR_CALL Effacer() override;
    void VTR_CALL Serialize(IArchive* archive) override;
    const char* VTR_CALL GetTexte() override;
    VTR_BOOL VTR_CALL IsEgal(ILicence* other) override;
    std::int32_t VTR_CALL Comparer(ILicence* other) override;
    VTR_BOOL VTR_CALL IsVide() override;

private:
    const FormeLicence& forme_;
    std::uint32_t numero_ = 0;
};

// The last n digits of a number, leading zeros kept.
void ajouterChiffres(std::uint32_t numero, int n, TexteLicence& texte);
// The number of exactly n digits at the start of a text, or -1 when one of
// them is not a digit.
std::int64_t chiffresEnTete(const char* texte, int n);

} // namespace vtrtypes
