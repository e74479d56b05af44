#pragma once
// A ranking on one of the French tennis scales, with the average of a team
// or pair and the walk through the scale.

#include <string_view>

#include "plugin-sdk/objetcompte.h"
#include "types/common/echellefft.h"
#include "types/common/fabrique.h"

namespace vtrtypes {

class ClassementFft final : public VtrObjetCompte<ClassementFft, IClassement, IEnumType> {
public:
    ClassementFft(const EchelleFft& echelle, const Bibliotheque& bibliotheque)
        : echelle_(echelle), bibliotheque_(bibliotheque) {}
    static void* creer(const EchelleFft& echelle, const ContexteObjets& contexte);

    IClassement* VTR_CALL SetMoyenne(IClassement** members, std::uint8_t count) override;
    IClassement* VTR_CALL SetValeur(std::int16_t value, std::uint8_t sex) override;
    IClassement* VTR_CALL SetTexte(const char* name, std::uint8_t sex) override;
    IClassement* VTR_CALL Copier(IClassement* other) override;
    IClassement* VTR_CALL Effacer() override;
    void VTR_CALL Serialize(IArchive* archive) override;
    IClassement* VTR_CALL Monter() override;
    IClassement* VTR_CALL Descendre() override;
    const char* VTR_CALL GetTexte() override;
    const char* VTR_CALL GetSerie() override;
    VTR_BOOL VTR_CALL IsEgal(IClassement* other) override;
    std::int32_t VTR_CALL Comparer(IClassement* other) override;
    VTR_BOOL VTR_CALL IsSuperieur(IClassement* other) override;
    VTR_BOOL VTR_CALL IsSuperieurOuEgal(IClassement* other) override;
    VTR_BOOL VTR_CALL IsVide() override;
    VTR_BOOL VTR_CALL IsNonClasse() override;
    std::int32_t VTR_CALL GetValeur() override;
    std::int32_t VTR_CALL GetSexe() override;

    void* VTR_CALL Premier() override;
    void* VTR_CALL Suivant() override;
    void* VTR_CALL Atteindre(std::int16_t n) override;

    // The stored byte of a value, and the value a stored byte reads as
    // under a type version; bytes outside the scale read as unset.
    static std::int8_t octet(std::int16_t valeur);
    static std::int16_t depuisOctet(const EchelleFft& echelle, std::int8_t octet,
                                    std::uint8_t version);

private:
    const EchelleFft& echelle_;
    const Bibliotheque& bibliotheque_;
    std::int16_t valeur_ = EchelleFft::kVide;
    std::uint8_t sexe_ = 0;
    std::uint8_t membres_ = 0;
};

// The value of a step's name, compared without case; unset for an empty or
// unknown name.
std::int16_t valeurFft(const EchelleFft& echelle, std::string_view nom);

// The series a value belongs to, null for none.
const char* serieFft(const EchelleFft& echelle, std::int32_t valeur, std::uint8_t sexe);

} // namespace vtrtypes
