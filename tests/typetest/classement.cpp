// Ranking: six steps from "A1" (best, value 1) to "NC" (6); 0 is unset.
// Stored in two bytes: the value, then the sex. The sex is the low bit of
// what callers give (an event lends its whole flags byte), so that what is
// stored always reads back.

#include <cstring>

#include "tests/typetest/interne.h"

namespace typetest {
namespace {

// The value of a name is its index plus 1. GetSerie's limits follow this order, so a new step
// means changing them too.
constexpr const char* kNoms[] = {"A1", "A2", "B1", "B2", "C", "NC"};
// Serves both as the number of names and as the value of "NC".
constexpr std::int16_t kDernier = 6;

// A smaller value is a better ranking, so "up" means subtracting. The object is also its own
// enumeration cursor, and valeur_ stays within 0 to kDernier because GetTexte indexes kNoms with
// it unchecked.
class CClassement final : public VtrObjetCompte<CClassement, IClassement, IEnumType> {
public:
    // Averages the members that have a ranking; null and unset entries count neither in the sum
    // nor in the divisor. The sex comes from the first member counted. With none counted, the
    // value is 0 and the sex is unchanged.
    IClassement* VTR_CALL SetMoyenne(IClassement** members, std::uint8_t count) noexcept override {
        Appel("IClassement::SetMoyenne");
        int somme = 0, n = 0;
        // Cleared before the members are read, so this object, if it is in the list, counts as
        // unset.
        valeur_ = 0;
        for (int i = 0; members && i < count; ++i) {
            const CClassement* m = members[i] ? Autre<CClassement>(members[i]) : nullptr;
            if (!m || m->valeur_ == 0) continue;
            if (n == 0) sexe_ = m->sexe_;
            somme += m->valeur_;
            ++n;
        }
        // Adding n / 2 rounds to the nearest step, with halves going to the larger value: 1 and 2
        // give (3 + 1) / 2 = 2, while 1, 1 and 2 give (4 + 1) / 3 = 1.
        if (n) valeur_ = static_cast<std::int16_t>((somme + n / 2) / n);
        return this;
    }
    IClassement* VTR_CALL SetValeur(std::int16_t value, std::uint8_t sex) noexcept override {
        Appel("IClassement::SetValeur");
        valeur_ = (value >= 1 && value <= kDernier) ? value : 0;
        sexe_ = sex & 1;
        return this;
    }
    // Only an exact name is accepted, case included; otherwise the ranking is unset but the sex is
    // still taken.
    IClassement* VTR_CALL SetTexte(const char* name, std::uint8_t sex) noexcept override {
        Appel("IClassement::SetTexte");
        valeur_ = 0;
        sexe_ = sex & 1;
        for (std::int16_t i = 0; name && i < kDernier; ++i)
            if (std::strcmp(name, kNoms[i]) == 0) valeur_ = static_cast<std::int16_t>(i + 1);
        return this;
    }
    IClassement* VTR_CALL Copier(IClassement* other) noexcept override {
        Appel("IClassement::Copier");
        if (other) {
            valeur_ = Autre<CClassement>(other)->valeur_;
            sexe_ = Autre<CClassement>(other)->sexe_;
        }
        return this;
    }
    IClassement* VTR_CALL Effacer() noexcept override {
        Appel("IClassement::Effacer");
        valeur_ = 0;
        return this;
    }
    void VTR_CALL Serialize(IArchive* archive) noexcept override {
        Appel("IClassement::Serialize");
        if (!archive) return;
        // The value fits in one byte because it never exceeds kDernier.
        unsigned char b[2] = {static_cast<unsigned char>(valeur_), sexe_};
        // When loading, both bytes are checked before either is kept. A short read or a byte out
        // of range unsets the value and leaves the sex alone.
        if (Stocke(archive)) {
            Ecrire(archive, b, 2);
        } else if (Lire(archive, b, 2) && b[0] <= kDernier && b[1] <= 1) {
            valeur_ = b[0];
            sexe_ = b[1];
        } else {
            valeur_ = 0;
        }
    }
    // Moves one step towards "A1" and stops there. An unset ranking stays unset.
    IClassement* VTR_CALL Monter() noexcept override {
        Appel("IClassement::Monter");
        if (valeur_ > 1) --valeur_;
        return this;
    }
    IClassement* VTR_CALL Descendre() noexcept override {
        Appel("IClassement::Descendre");
        // Without the test for 0, an unset ranking would turn into "A1".
        if (valeur_ != 0 && valeur_ < kDernier) ++valeur_;
        return this;
    }
    const char* VTR_CALL GetTexte() noexcept override {
        Appel("IClassement::GetTexte");
        return Texte(valeur_ ? kNoms[valeur_ - 1] : "");
    }
    // Unset and "NC" belong to no series and give null, not the empty text that GetTexte returns
    // when unset. Values 1 and 2 are series A, 3 and 4 series B, 5 series C.
    const char* VTR_CALL GetSerie() noexcept override {
        Appel("IClassement::GetSerie");
        if (valeur_ == 0 || valeur_ == kDernier) return nullptr;
        return Texte(valeur_ <= 2 ? "S\xE9rie A" : valeur_ <= 4 ? "S\xE9rie B" : "S\xE9rie C");
    }
    // Only the value is compared; rankings of different sex can be equal.
    VTR_BOOL VTR_CALL IsEgal(IClassement* other) noexcept override {
        Appel("IClassement::IsEgal");
        return other && Autre<CClassement>(other)->valeur_ == valeur_;
    }
    // Negative when this ranking is the better one, as "A1" against "B1" gives 1 - 3 = -2. A null
    // other counts as 0.
    std::int32_t VTR_CALL Comparer(IClassement* other) noexcept override {
        Appel("IClassement::Comparer");
        return other ? valeur_ - Autre<CClassement>(other)->valeur_ : valeur_;
    }
    // Compares the numbers, so "NC" (6) is superior to "A1" (1). A null other gives false.
    VTR_BOOL VTR_CALL IsSuperieur(IClassement* other) noexcept override {
        Appel("IClassement::IsSuperieur");
        return other && valeur_ > Autre<CClassement>(other)->valeur_;
    }
    VTR_BOOL VTR_CALL IsSuperieurOuEgal(IClassement* other) noexcept override {
        Appel("IClassement::IsSuperieurOuEgal");
        return other && valeur_ >= Autre<CClassement>(other)->valeur_;
    }
    VTR_BOOL VTR_CALL IsVide() noexcept override {
        Appel("IClassement::IsVide");
        return valeur_ == 0;
    }
    VTR_BOOL VTR_CALL IsNonClasse() noexcept override {
        Appel("IClassement::IsNonClasse");
        return valeur_ == kDernier;
    }
    std::int32_t VTR_CALL GetValeur() noexcept override {
        Appel("IClassement::GetValeur");
        return valeur_;
    }
    std::int32_t VTR_CALL GetSexe() noexcept override {
        Appel("IClassement::GetSexe");
        return sexe_;
    }

    // Stands before "A1"; the first Suivant reaches it. The sex is left as it was throughout an
    // enumeration.
    void* VTR_CALL Premier() noexcept override {
        Appel("IEnumType::Premier");
        valeur_ = 0;
        return Principal();
    }
    void* VTR_CALL Suivant() noexcept override {
        Appel("IEnumType::Suivant");
        // Past "NC" the cursor returns to unset, ready for another round.
        if (valeur_ >= kDernier) {
            valeur_ = 0;
            return nullptr;
        }
        ++valeur_;
        return Principal();
    }
    // Takes a position from 0, so n = 5 selects value 6, "NC". A position out of range also unsets
    // the ranking.
    void* VTR_CALL Atteindre(std::int16_t n) noexcept override {
        Appel("IEnumType::Atteindre");
        if (n < 0 || n >= kDernier) {
            valeur_ = 0;
            return nullptr;
        }
        valeur_ = static_cast<std::int16_t>(n + 1);
        return Principal();
    }

private:
    std::int16_t valeur_ = 0;
    std::uint8_t sexe_ = SEXE_HOMME;
};

} // namespace

VTR_RESULT CreerClassement(void** out) noexcept {
    return VtrCreerObjet<CClassement>(out);
}

} // namespace typetest
