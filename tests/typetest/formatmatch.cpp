// Match format: keys 0 to 2. Stored in one byte, the key.

#include "tests/typetest/interne.h"

namespace typetest {
namespace {

// Indexed by the key itself. There is no unset format: key 0 is a real one.
constexpr const char* kNoms[] = {"Un set", "Deux sets gagnants", "Trois sets gagnants"};
constexpr std::int32_t kNombre = 3;
constexpr std::int32_t kAvantPremier = -1; // where Premier places the object

// The object doubles as its enumeration cursor. cle_ runs from kAvantPremier to 2, and methods
// that show or store the key go through cle(), so that -1 never indexes kNoms.
class CFormatMatch final : public VtrObjetCompte<CFormatMatch, IFormatMatch, IEnumType> {
public:
    IFormatMatch* VTR_CALL SetCle(std::uint8_t key) noexcept override {
        Appel("IFormatMatch::SetCle");
        // A key out of range falls back to 0, "Un set".
        cle_ = key < kNombre ? key : 0;
        return this;
    }
    IFormatMatch* VTR_CALL Copier(IFormatMatch* other) noexcept override {
        Appel("IFormatMatch::Copier");
        // Copies the raw field, so a source placed before the first format passes that position
        // on.
        if (other) cle_ = Autre<CFormatMatch>(other)->cle_;
        return this;
    }
    void VTR_CALL Serialize(IArchive* archive) noexcept override {
        Appel("IFormatMatch::Serialize");
        if (!archive) return;
        // The raw -1 would be stored as 255, which loading refuses; cle() stores 0 instead.
        unsigned char b = static_cast<unsigned char>(cle());
        if (Stocke(archive)) {
            Ecrire(archive, &b, 1);
        } else {
            cle_ = (Lire(archive, &b, 1) && b < kNombre) ? b : 0;
        }
    }
    const char* VTR_CALL GetNom() noexcept override {
        Appel("IFormatMatch::GetNom");
        return Texte(kNoms[cle()]);
    }
    std::int32_t VTR_CALL GetCle() noexcept override {
        Appel("IFormatMatch::GetCle");
        return cle();
    }

    // Needed before a full enumeration: a new object already has key 0, so Suivant alone would
    // start at key 1.
    void* VTR_CALL Premier() noexcept override {
        Appel("IEnumType::Premier");
        cle_ = kAvantPremier;
        return Principal();
    }
    void* VTR_CALL Suivant() noexcept override {
        Appel("IEnumType::Suivant");
        // From -1 the keys come out as 0, 1, 2; then null is returned and the cursor goes back
        // before the first.
        if (cle_ + 1 >= kNombre) {
            cle_ = kAvantPremier;
            return nullptr;
        }
        ++cle_;
        return Principal();
    }
    void* VTR_CALL Atteindre(std::int16_t n) noexcept override {
        Appel("IEnumType::Atteindre");
        if (n < 0 || n >= kNombre) {
            cle_ = kAvantPremier;
            return nullptr;
        }
        // Positions and keys both start at 0, so no shift is needed.
        cle_ = n;
        return Principal();
    }

private:
    // An emptied format reads as the first one.
    std::int32_t cle() const { return cle_ < 0 ? 0 : cle_; }

    // Signed and wider than the stored byte so that it can hold kAvantPremier.
    std::int32_t cle_ = 0;
};

} // namespace

VTR_RESULT CreerFormatMatch(void** out) noexcept {
    return VtrCreerObjet<CFormatMatch>(out);
}

} // namespace typetest
