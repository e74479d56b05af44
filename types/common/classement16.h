#pragma once
// A ranking on a scale of unsigned 16-bit values, stored in 2 bytes.

#include <memory>

#include "plugin-sdk/objetcompte.h"
#include "types/common/echelle16.h"

namespace vtrtypes {

class Classement16 final : public VtrObjetCompte<Classement16, IClassement, IEnumType> {
public:
    explicit Classement16(std::shared_ptr<const Echelle16> echelle)
        : echelle_(std::move(echelle)), valeur_(echelle_->vide()) {}
    // Null when the scale is missing or memory runs out.
    static void* creer(std::shared_ptr<const Echelle16> echelle);
    // Over a scale that lives as long as the library.
    static void* creer(const Echelle16& echelle);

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
    // The unsigned value: 0 to 65535.
    std::int32_t VTR_CALL GetValeur() override;
    std::int32_t VTR_CALL GetSexe() override;

    void* VTR_CALL Premier() override;
    void* VTR_CALL Suivant() override;
    // These scales designate nothing by a number: null, and the ranking
    // stays as it is.
    void* VTR_CALL Atteindre(std::int16_t n) override;

private:
    std::shared_ptr<const Echelle16> echelle_;
    std::uint16_t valeur_;
    std::uint8_t sexe_ = 0;
};

} // namespace vtrtypes
