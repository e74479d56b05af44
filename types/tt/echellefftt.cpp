/*
 * Converts FFTT rankings between text and 16-bit values, and names their series. National numbers
 * are stored as themselves and point classes from kBase up, so a smaller value is a better ranking
 * in both ranges. The constructor hands the steps of each sex to EchelleTt, which does the walking
 * and the rounding and calls back nommer and serieDe.
 */
#include "types/tt/echellefftt.h"

namespace vtrtypes {
namespace {

constexpr std::uint16_t kBase = 0x8000;
constexpr int kPoints = 60;
constexpr int kPremiereClasse = 25;
constexpr int kDerniereClasse = 95;
constexpr int kPasClasses = 5;
// Class 95 is 32768 + 5700 = 38468, so NC at 38768 sorts after every class.
constexpr std::uint16_t kNC = kBase + kPoints * 100;

int derniereNationale(std::uint8_t sexe) {
    return sexe == SEXE_FEMME ? 300 : 1000;
}

std::uint16_t classe(int c) {
    return static_cast<std::uint16_t>(kBase + kPoints * c);
}

// Must stay in ascending order, as EchelleTt searches the steps by halves: 1000 numbers for men or
// 300 for women, then 15 classes.
std::vector<std::uint16_t> pasFftt(std::uint8_t sexe) {
    std::vector<std::uint16_t> p;
    for (int n = 1; n <= derniereNationale(sexe); ++n)
        p.push_back(static_cast<std::uint16_t>(n));
    for (int c = kPremiereClasse; c <= kDerniereClasse; c += kPasClasses)
        p.push_back(classe(c));
    return p;
}

// The class of a value, 0 for none.
int classeDe(std::uint16_t v) {
    // The remainder test refuses averages between classes: 34268 is class 25, but 34300 leaves 32
    // and gives 0.
    if (v < classe(kPremiereClasse) || v > classe(kDerniereClasse) || (v - kBase) % kPoints)
        return 0;
    return (v - kBase) / kPoints;
}

} // namespace

const EchelleFftt kEchelleFftt;

EchelleFftt::EchelleFftt()
    : EchelleTt(kNC, pasFftt(SEXE_HOMME), pasFftt(SEXE_FEMME), "S\xE9rie d\xE9partementale") {}

std::uint16_t EchelleFftt::lire(const char* t, std::uint8_t sexe) const {
    // Comes before the "N" test, which would take "NC" for a bad national number.
    if (egalSansCasse(t, "NC")) return kNC;
    std::int32_t n = 0;
    if (t[0] == 'N' || t[0] == 'n') {
        // "N301" gives 301 for a man and kVide for a woman; "N" alone fails in entier.
        return entier(t + 1, n) && n >= 1 && n <= derniereNationale(sexe)
                   ? static_cast<std::uint16_t>(n)
                   : kVide;
    }
    // Any whole class of the range, 95 included: the walk gives it.
    return entier(t, n) && n >= kPremiereClasse && n <= kDerniereClasse ? classe(n) : kVide;
}

bool EchelleFftt::nommer(std::uint16_t v, TexteClassement* t) const {
    // No sex is passed in, so the longer men's range decides.
    if (v >= 1 && v <= derniereNationale(SEXE_HOMME)) {
        if (t) {
            t->ajouter('N');
            t->ajouterEntier(v);
        }
        return true;
    }
    const int c = classeDe(v);
    if (c && t) t->ajouterEntier(c);
    return c != 0;
}

const char* EchelleFftt::serieDe(std::uint16_t v, std::uint8_t sexe) const {
    if (v >= 1 && v <= derniereNationale(sexe)) return "S\xE9rie nationale";
    const int c = classeDe(v);
    if (c >= kPremiereClasse && c <= 50) return "S\xE9rie r\xE9gionale";
    if (c >= 55) return "S\xE9rie d\xE9partementale";
    return nullptr;
}

} // namespace vtrtypes
