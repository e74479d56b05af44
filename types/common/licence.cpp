/*
 * Keeps a licence as a single number, 0 for none, and leaves reading and writing its text to the
 * functions of a FormeLicence. Comparison and storage use the number alone. GetTexte writes into
 * one buffer shared by all the licences, so the text it returns lasts only until the next GetTexte
 * on any of them.
 */
#include "types/common/licence.h"

#include <new>

#include "types/common/archive.h"

namespace vtrtypes {
namespace {

TexteLicence tamponTexte;

} // namespace

void ajouterChiffres(std::uint32_t numero, int n, TexteLicence& t) {
    // n may not exceed 10. Digits fill from the right: 42 over 7 digits gives "0000042".
    char chiffres[10];
    for (int i = n - 1; i >= 0; --i) {
        chiffres[i] = static_cast<char>('0' + numero % 10);
        numero /= 10;
    }
    t.ajouter(std::string_view(chiffres, static_cast<std::size_t>(n)));
}

std::int64_t chiffresEnTete(const char* texte, int n) {
    std::int64_t v = 0;
    for (int i = 0; i < n; ++i) {
        // The terminator is no digit either, so a text shorter than n is not read past its end.
        if (!estChiffre(texte[i])) return -1;
        v = v * 10 + (texte[i] - '0');
    }
    return v;
}

void* Licence::creer(const FormeLicence& forme) {
    auto* l = new (std::nothrow) Licence(forme);
    return l ? l->Principal() : nullptr;
}

ILicence* Licence::SetTexte(const char* text, std::int32_t) {
    numero_ = text ? forme_.lire(text) : 0;
    return this;
}

ILicence* Licence::Copier(ILicence* other) {
    numero_ = other ? static_cast<Licence*>(other)->numero_ : 0;
    return this;
}

ILicence* Licence::Effacer() {
    numero_ = 0;
    return this;
}

void Licence::Serialize(IArchive* archive) {
    if (!archive) return;
    unsigned char b[4];
    if (enregistre(archive)) {
        // Lowest byte first, whatever the machine's own order: 0x01020304 is written 04 03 02 01.
        for (int i = 0; i < 4; ++i)
            b[i] = static_cast<unsigned char>(numero_ >> (8 * i));
        archive->Write(b, 4);
        return;
    }
    lireExact(archive, b, 4);
    // Dropping the top bit keeps the number within the 31 bits Comparer counts on.
    numero_ = (std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
               std::uint32_t{b[3]} << 24) &
              0x7FFFFFFFu;
}

const char* Licence::GetTexte() {
    tamponTexte.vider();
    if (numero_ != 0) forme_.ecrire(numero_, tamponTexte);
    return tamponTexte.c_str();
}

VTR_BOOL Licence::IsEgal(ILicence* other) {
    // Null equals nothing here, not even an empty licence, whereas Comparer takes it as 0.
    return other && numero_ == static_cast<Licence*>(other)->numero_;
}

std::int32_t Licence::Comparer(ILicence* other) {
    // Both numbers fit 31 bits, so their difference fits the result.
    const std::int64_t autre = other ? static_cast<Licence*>(other)->numero_ : 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(numero_) - autre);
}

VTR_BOOL Licence::IsVide() {
    return numero_ == 0;
}

} // namespace vtrtypes
