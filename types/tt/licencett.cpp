/*
 * Reads a seven-digit licence into a number and writes it back as seven digits, through the pair
 * of functions that creerLicenceTt gives to Licence.
 */
#include "types/tt/licencett.h"

namespace vtrtypes {
namespace {

// Exactly seven digits.
std::uint32_t lire(const char* texte) {
    const std::int64_t n = chiffresEnTete(texte, 7);
    // Zero means no licence, so "0000000" is refused too.
    return n > 0 && texte[7] == '\0' ? static_cast<std::uint32_t>(n) : 0;
}

void ecrire(std::uint32_t numero, TexteLicence& t) {
    ajouterChiffres(numero, 7, t);
}

} // namespace

const FormeLicence kFormeLicenceTt{lire, ecrire};

void* creerLicenceTt(const ContexteObjets&) {
    return Licence::creer(kFormeLicenceTt);
}

} // namespace vtrtypes
