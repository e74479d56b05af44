#include "types/common/licencefft.h"

namespace vtrtypes {
namespace {

constexpr char kLettres[] = "ABCDEFGHJKLMNPRSTUVWXYZ";
static_assert(sizeof(kLettres) - 1 == 23);

// Exactly seven digits and the letter: a text that merely begins with
// digits ("123AB67H") is no licence number.
std::uint32_t lire(const char* text) {
    const std::int64_t n = chiffresEnTete(text, 7);
    if (n <= 0 || text[7] == '\0' || text[8] != '\0') return 0;
    const auto numero = static_cast<std::uint32_t>(n);
    return majusculeAscii(text[7]) == lettreCle(numero) ? numero : 0;
}

void ecrire(std::uint32_t numero, TexteLicence& t) {
    ajouterChiffres(numero, 7, t);
    t.ajouter(lettreCle(numero));
}

} // namespace

const FormeLicence kFormeLicenceFft{lire, ecrire};

void* creerLicenceFft(const ContexteObjets&) {
    return Licence::creer(kFormeLicenceFft);
}

char lettreCle(std::uint32_t numero) {
    return kLettres[(numero - 1) % 23];
}

} // namespace vtrtypes
