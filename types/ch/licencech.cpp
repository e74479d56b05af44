#include "types/ch/licencech.h"

#include <cstring>

namespace vtrtypes {
namespace {

// Where the points stand in the written form.
bool pointEn(int i) {
    return i == 3 || i == 6 || i == 10;
}

// Nine digits, or the twelve characters of the written form. Every one of
// the nine must be a digit: a text that merely begins with digits is no
// licence number.
std::uint32_t lire(const char* texte) {
    const std::size_t longueur = strnlen(texte, 13);
    if (longueur == 9) {
        const std::int64_t n = chiffresEnTete(texte, 9);
        return n > 0 ? static_cast<std::uint32_t>(n) : 0;
    }
    if (longueur != 12) return 0;
    std::uint32_t n = 0;
    for (int i = 0; i < 12; ++i) {
        if (pointEn(i)) {
            if (texte[i] != '.') return 0;
        } else if (estChiffre(texte[i])) {
            n = n * 10 + static_cast<std::uint32_t>(texte[i] - '0');
        } else {
            return 0;
        }
    }
    return n;
}

void ecrire(std::uint32_t numero, TexteLicence& t) {
    TexteLicence chiffres;
    ajouterChiffres(numero % 1000000000u, 9, chiffres);
    const char* c = chiffres.c_str();
    for (int i = 0, k = 0; i < 12; ++i)
        t.ajouter(pointEn(i) ? '.' : c[k++]);
}

} // namespace

const FormeLicence kFormeLicenceCh{lire, ecrire};

void* creerLicenceCh(const ContexteObjets&) {
    return Licence::creer(kFormeLicenceCh);
}

} // namespace vtrtypes
