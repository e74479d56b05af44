// Age category: three codes by age at the reference date. Stored in one
// byte: the code, the sex in the top bit (the low bit of the sex callers
// give, so that what is kept is what reads back).

#include <cstring>

#include "tests/typetest/interne.h"

namespace typetest {
namespace {

// One row per category. Both age bounds are inclusive and count full years.
struct Categorie {
    const char* nom;
    const char* libelle;
    std::int32_t ageMin, ageMax;
};
// A row's position gives its code: row i is code i + 1, so reordering rows changes what stored
// bytes mean. The rows run from youngest to oldest, which IsAdmis relies on when it compares
// codes. The accented letters are single Latin-1 bytes.
constexpr Categorie kTable[] = {
    {"Jeunes", "Moins de 18 ans", 0, 17},
    {"Seniors", "De 18 \xE0 34 ans", 18, 34},
    {"V\xE9t\xE9rans", "35 ans et plus", 35, 99},
};
// Must equal the number of rows in kTable. Serialize leaves seven bits for the code, so it could
// not grow past 127.
constexpr std::int16_t kNombre = 3;

// The object is both a value and its own enumeration cursor: Premier, Suivant and Atteindre
// overwrite code_. The methods that change code_ keep it between 0 (empty) and kNombre, and the
// getters depend on this because they index kTable with code_ - 1 unchecked.
class CCategorie final : public VtrObjetCompte<CCategorie, ICategorie, IEnumType> {
public:
    ICategorie* VTR_CALL SetCode(std::int16_t code, std::uint8_t sex) noexcept override {
        Appel("ICategorie::SetCode");
        code_ = (code >= 1 && code <= kNombre) ? code : 0;
        sexe_ = sex & 1;
        return this;
    }
    // Works out the age in full years on the reference date, then looks for the row that holds it.
    // The sex is kept even when a date is null or empty, while the code then stays 0.
    ICategorie* VTR_CALL SetDates(IDate* birth, IDate* reference,
                                  std::uint8_t sex) noexcept override {
        Appel("ICategorie::SetDates");
        code_ = 0;
        sexe_ = sex & 1;
        if (!birth || !reference || birth->IsVide() || reference->IsVide()) return this;
        // One call after the other, in a fixed order that tests can follow.
        const std::int32_t anneeRef = reference->GetAnnee();
        const std::int32_t annee = birth->GetAnnee();
        const std::int32_t moisRef = reference->GetMois();
        const std::int32_t jourRef = reference->GetJour();
        const std::int32_t mois = birth->GetMois();
        const std::int32_t jour = birth->GetJour();
        std::int32_t age = anneeRef - annee;
        // Month times 100 plus day puts the days of a year in order, so one comparison tells
        // whether the birthday is still to come. Born 20 September 2006, reference 1 September
        // 2024: 2024 - 2006 = 18, but 901 < 920, so the age is 17 and the code 1.
        if (moisRef * 100 + jourRef < mois * 100 + jour) --age;
        // The ranges do not overlap, so at most one row matches. A birth after the reference date
        // gives a negative age, which matches none and leaves the code 0.
        for (std::int16_t i = 0; i < kNombre; ++i)
            if (age >= kTable[i].ageMin && age <= kTable[i].ageMax)
                code_ = static_cast<std::int16_t>(i + 1);
        return this;
    }
    ICategorie* VTR_CALL Copier(ICategorie* other) noexcept override {
        Appel("ICategorie::Copier");
        if (other) {
            // Autre casts without checking, so other must be a CCategorie of this library.
            code_ = Autre<CCategorie>(other)->code_;
            sexe_ = Autre<CCategorie>(other)->sexe_;
        }
        return this;
    }
    // The sex survives, so two emptied categories can still differ for IsEgal.
    ICategorie* VTR_CALL Effacer() noexcept override {
        Appel("ICategorie::Effacer");
        code_ = 0;
        return this;
    }
    void VTR_CALL Serialize(IArchive* archive) noexcept override {
        Appel("ICategorie::Serialize");
        if (!archive) return;
        // Code 2 with sex 1 gives 0x82. The byte is built before the direction is known; when
        // loading, Lire overwrites it.
        unsigned char b = static_cast<unsigned char>(code_ | (sexe_ & 1) << 7);
        // A loaded code above kNombre would index past kTable, so it is refused like a short read:
        // the code becomes 0 and the sex keeps its former value.
        if (Stocke(archive)) {
            Ecrire(archive, &b, 1);
        } else if (Lire(archive, &b, 1) && (b & 0x7F) <= kNombre) {
            code_ = b & 0x7F;
            sexe_ = b >> 7;
        } else {
            code_ = 0;
        }
    }
    const char* VTR_CALL GetLibelle() noexcept override {
        Appel("ICategorie::GetLibelle");
        return Texte(code_ ? kTable[code_ - 1].libelle : "");
    }
    const char* VTR_CALL GetNom() noexcept override {
        Appel("ICategorie::GetNom");
        return Texte(code_ ? kTable[code_ - 1].nom : "");
    }
    VTR_BOOL VTR_CALL IsEgal(ICategorie* other) noexcept override {
        Appel("ICategorie::IsEgal");
        return other && Autre<CCategorie>(other)->code_ == code_ &&
               Autre<CCategorie>(other)->sexe_ == sexe_;
    }
    // Negative when this category is the younger one. The sex does not count, and a null other
    // ranks like an empty category.
    std::int32_t VTR_CALL Comparer(ICategorie* other) noexcept override {
        Appel("ICategorie::Comparer");
        return other ? code_ - Autre<CCategorie>(other)->code_ : code_;
    }
    VTR_BOOL VTR_CALL IsVide() noexcept override {
        Appel("ICategorie::IsVide");
        return code_ == 0;
    }
    // A player may enter the events of his category and of the older ones.
    VTR_BOOL VTR_CALL IsAdmis(ICategorie* player) noexcept override {
        Appel("ICategorie::IsAdmis");
        // An empty category on either side admits nobody.
        if (!player || code_ == 0) return 0;
        const CCategorie* j = Autre<CCategorie>(player);
        // This object is the event's category. A Jeunes player (1) may enter a Seniors event (2),
        // a player of code 3 may not. The sex is not compared.
        return j->code_ != 0 && j->code_ <= code_;
    }
    std::int32_t VTR_CALL GetCode() noexcept override {
        Appel("ICategorie::GetCode");
        return code_;
    }
    std::int32_t VTR_CALL GetSexe() noexcept override {
        Appel("ICategorie::GetSexe");
        return sexe_;
    }
    std::int32_t VTR_CALL GetAgeMin() noexcept override {
        Appel("ICategorie::GetAgeMin");
        return code_ ? kTable[code_ - 1].ageMin : 0;
    }
    // An empty category reports 0 to 99, the full span of the table, rather than an empty range.
    std::int32_t VTR_CALL GetAgeMax() noexcept override {
        Appel("ICategorie::GetAgeMax");
        return code_ ? kTable[code_ - 1].ageMax : 99;
    }
    // The name must match byte for byte, including case and Latin-1 accents. An unknown or null
    // name leaves the code 0.
    ICategorie* VTR_CALL SetNom(const char* name, std::uint8_t sex) noexcept override {
        Appel("ICategorie::SetNom");
        code_ = 0;
        sexe_ = sex & 1;
        for (std::int16_t i = 0; name && i < kNombre; ++i)
            if (std::strcmp(name, kTable[i].nom) == 0) code_ = static_cast<std::int16_t>(i + 1);
        return this;
    }

    // Places the cursor before the first category, not on it: the caller then calls Suivant, which
    // yields codes 1, 2, 3 and then null.
    void* VTR_CALL Premier() noexcept override {
        Appel("IEnumType::Premier");
        code_ = 0;
        return Principal();
    }
    void* VTR_CALL Suivant() noexcept override {
        Appel("IEnumType::Suivant");
        // The end also rewinds, so a further Suivant starts again at code 1.
        if (code_ >= kNombre) {
            code_ = 0;
            return nullptr;
        }
        ++code_;
        return Principal();
    }
    // Here n counts from 0, unlike the code: Atteindre(0) selects code 1, and a following Suivant
    // moves on to code 2.
    void* VTR_CALL Atteindre(std::int16_t n) noexcept override {
        Appel("IEnumType::Atteindre");
        if (n < 0 || n >= kNombre) {
            code_ = 0;
            return nullptr;
        }
        code_ = static_cast<std::int16_t>(n + 1);
        return Principal();
    }

private:
    std::int16_t code_ = 0;
    // Holds 0 or 1, since the setters mask it; Serialize needs that to fit it in one bit.
    std::uint8_t sexe_ = SEXE_HOMME;
};

} // namespace

VTR_RESULT CreerCategorie(void** out) noexcept {
    return VtrCreerObjet<CCategorie>(out);
}

} // namespace typetest
