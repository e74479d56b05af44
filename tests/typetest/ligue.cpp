// League: numbers 1 to 3; 0 is none. Never stored.

#include "tests/typetest/interne.h"

namespace typetest {
namespace {

// Name of league n is at index n - 1.
constexpr const char* kNoms[] = {"Ligue Nord", "Ligue Sud", "Ligue Ouest"};
constexpr std::int16_t kNombre = 3;

// The league number is also the enumeration cursor, so enumerating replaces the league the object
// held. numero_ stays within 0 to kNombre, which GetNom needs to index kNoms.
class CLigue final : public VtrObjetCompte<CLigue, ILigue, IEnumType> {
public:
    ILigue* VTR_CALL SetNumero(std::int16_t number) noexcept override {
        Appel("ILigue::SetNumero");
        // A number outside 1 to 3 gives no league; the former one is not kept.
        numero_ = (number >= 1 && number <= kNombre) ? number : 0;
        return this;
    }
    ILigue* VTR_CALL Copier(ILigue* other) noexcept override {
        Appel("ILigue::Copier");
        // A null source changes nothing.
        if (other) numero_ = Autre<CLigue>(other)->numero_;
        return this;
    }
    ILigue* VTR_CALL Effacer() noexcept override {
        Appel("ILigue::Effacer");
        numero_ = 0;
        return this;
    }
    const char* VTR_CALL GetNom() noexcept override {
        Appel("ILigue::GetNom");
        return Texte(numero_ ? kNoms[numero_ - 1] : "");
    }
    VTR_BOOL VTR_CALL IsVide() noexcept override {
        Appel("ILigue::IsVide");
        return numero_ == 0;
    }
    std::int32_t VTR_CALL GetNumero() noexcept override {
        Appel("ILigue::GetNumero");
        return numero_;
    }

    // Leaves the object empty, before the first league; Suivant then gives 1, 2, 3 and null.
    void* VTR_CALL Premier() noexcept override {
        Appel("IEnumType::Premier");
        numero_ = 0;
        return Principal();
    }
    void* VTR_CALL Suivant() noexcept override {
        Appel("IEnumType::Suivant");
        // Going back to 0 at the end lets the next Suivant begin a new round.
        if (numero_ >= kNombre) {
            numero_ = 0;
            return nullptr;
        }
        ++numero_;
        return Principal();
    }
    // The position starts at 0 while the numbers start at 1: Atteindre(2) selects league 3, "Ligue
    // Ouest". A position out of range empties the object and returns null.
    void* VTR_CALL Atteindre(std::int16_t n) noexcept override {
        Appel("IEnumType::Atteindre");
        if (n < 0 || n >= kNombre) {
            numero_ = 0;
            return nullptr;
        }
        numero_ = static_cast<std::int16_t>(n + 1);
        return Principal();
    }

private:
    std::int16_t numero_ = 0;
};

} // namespace

VTR_RESULT CreerLigue(void** out) noexcept {
    return VtrCreerObjet<CLigue>(out);
}

} // namespace typetest
