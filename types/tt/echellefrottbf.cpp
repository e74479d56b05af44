/*
 * Maps FROTTBF rankings to 16-bit values and back. The letter A keeps its number as the value,
 * while B to F are computed from the letter and digit above kBase. Steps are listed best first and
 * are the same for both sexes; EchelleTt walks them, and relies on nommer to tell a real ranking
 * from an average.
 */
#include "types/tt/echellefrottbf.h"

namespace vtrtypes {
namespace {

constexpr std::uint16_t kBase = 0x8000;
constexpr std::uint16_t kNC = kBase + 6000;
constexpr int kLettre = 600;
constexpr int kChiffre = 60;
constexpr int kDernierA = 99;

// The highest digit of a letter B to F.
int dernierChiffre(char lettre) {
    return lettre == 'F' ? 2 : 6;
}

// "F2" gives 32768 + 600 * 5 + 60 * 2 = 35888, the last step before NC.
std::uint16_t valeur(char lettre, int chiffre) {
    return static_cast<std::uint16_t>(kBase + kLettre * (lettre - 'A') + kChiffre * chiffre);
}

std::vector<std::uint16_t> pasFrottbf() {
    std::vector<std::uint16_t> p;
    for (int n = 1; n <= kDernierA; ++n)
        p.push_back(static_cast<std::uint16_t>(n));
    // Letters outside, digits inside: this keeps the values ascending, as the searches of
    // EchelleTt require.
    for (char l = 'B'; l <= 'F'; ++l)
        for (int chiffre = 1; chiffre <= dernierChiffre(l); ++chiffre)
            p.push_back(valeur(l, chiffre));
    return p;
}

// Indexed by the letter's distance from "A".
const char* const kSeries[] = {"A", "B", "C", "D", "E", "F"};

} // namespace

const EchelleFrottbf kEchelleFrottbf;

EchelleFrottbf::EchelleFrottbf() : EchelleTt(kNC, pasFrottbf(), pasFrottbf(), "NC") {}

std::uint16_t EchelleFrottbf::lire(const char* t, std::uint8_t) const {
    if (egalSansCasse(t, "NC")) return kNC;
    const char l = majusculeAscii(t[0]);
    std::int32_t n = 0;
    // The text after the letter must be a number to its end, so "B", "B0" and "B2x" are all kVide.
    if (l < 'A' || l > 'F' || !entier(t + 1, n) || n < 1) return kVide;
    if (l == 'A') return n <= kDernierA ? static_cast<std::uint16_t>(n) : kVide;
    return n <= dernierChiffre(l) ? valeur(l, n) : kVide;
}

bool EchelleFrottbf::nommer(std::uint16_t v, TexteClassement* t) const {
    if (v >= 1 && v <= kDernierA) {
        if (t) {
            t->ajouter('A');
            t->ajouterEntier(v);
        }
        return true;
    }
    // Values from 100 to 32767 lie between the two ranges and name nothing; stopping here also
    // keeps w from going negative.
    if (v < kBase) return false;
    const int w = v - kBase;
    const int lettre = w / kLettre;
    const int chiffre = w % kLettre / kChiffre;
    // 33458 leaves 30 after whole digits and is refused as an average; 33368 would be "B0", which
    // the scale does not have.
    if (lettre < 1 || lettre > 5 || w % kChiffre || chiffre < 1 ||
        chiffre > dernierChiffre(static_cast<char>('A' + lettre)))
        return false;
    if (t) {
        t->ajouter(static_cast<char>('A' + lettre));
        t->ajouter(static_cast<char>('0' + chiffre));
    }
    return true;
}

const char* EchelleFrottbf::serieDe(std::uint16_t v, std::uint8_t) const {
    // Counts on a value that nommer accepts, which keeps the index within 0 to 5. NC would give
    // index 10, but EchelleTt::serie answers it beforehand.
    return v <= kDernierA ? kSeries[0] : kSeries[(v - kBase) / kLettre];
}

} // namespace vtrtypes
