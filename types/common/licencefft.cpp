#include "types/common/licencefft.h"

#include <new>

#include "types/common/archive.h"
#include "types/common/texte.h"

namespace vtrtypes {
namespace {

Tampon<12> tamponTexte;
constexpr char kLettres[] = "ABCDEFGHJKLMNPRSTUVWXYZ";
static_assert(sizeof(kLettres) - 1 == 23);

} // namespace

char lettreCle(std::uint32_t numero) {
    return kLettres[(numero - 1) % 23];
}

void* LicenceFft::creer(const ContexteObjets&) {
    auto* l = new (std::nothrow) LicenceFft();
    return l ? l->Principal() : nullptr;
}

ILicence* LicenceFft::SetTexte(const char* text, std::int32_t) {
    numero_ = 0;
    if (!text) return this;
    // Exactly seven digits and the letter: a text that merely begins with
    // digits ("123AB67H") is no licence number.
    std::uint32_t n = 0;
    for (int i = 0; i < 7; ++i) {
        if (!estChiffre(text[i])) return this;
        n = n * 10 + static_cast<std::uint32_t>(text[i] - '0');
    }
    if (text[7] == '\0' || text[8] != '\0') return this;
    if (n > 0 && majusculeAscii(text[7]) == lettreCle(n)) numero_ = n;
    return this;
}

ILicence* LicenceFft::Copier(ILicence* other) {
    numero_ = other ? static_cast<LicenceFft*>(other)->numero_ : 0;
    return this;
}

ILicence* LicenceFft::Effacer() {
    numero_ = 0;
    return this;
}

void LicenceFft::Serialize(IArchive* archive) {
    if (!archive) return;
    unsigned char b[4];
    if (enregistre(archive)) {
        for (int i = 0; i < 4; ++i)
            b[i] = static_cast<unsigned char>(numero_ >> (8 * i));
        archive->Write(b, 4);
        return;
    }
    lireExact(archive, b, 4);
    numero_ = (std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
               std::uint32_t{b[3]} << 24) &
              0x7FFFFFFFu;
}

const char* LicenceFft::GetTexte() {
    tamponTexte.vider();
    if (numero_ == 0) return tamponTexte.c_str();
    std::uint32_t chiffres = numero_ % 10000000u;
    char t[7];
    for (int i = 6; i >= 0; --i) {
        t[i] = static_cast<char>('0' + chiffres % 10);
        chiffres /= 10;
    }
    tamponTexte.ajouter(std::string_view(t, 7));
    tamponTexte.ajouter(lettreCle(numero_));
    return tamponTexte.c_str();
}

VTR_BOOL LicenceFft::IsEgal(ILicence* other) {
    return other && numero_ == static_cast<LicenceFft*>(other)->numero_;
}

std::int32_t LicenceFft::Comparer(ILicence* other) {
    // Both numbers fit 31 bits, so their difference fits the result.
    const std::int64_t autre = other ? static_cast<LicenceFft*>(other)->numero_ : 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(numero_) - autre);
}

VTR_BOOL LicenceFft::IsVide() {
    return numero_ == 0;
}

} // namespace vtrtypes
