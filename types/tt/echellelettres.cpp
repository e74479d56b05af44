/*
 * Serves two Belgian scales from one class, told apart by a flag for letters ranked alone and by a
 * table of series. Values grow from B to E, and the digit or the lone letter sets the place within
 * a letter. The constructor passes the same steps for both sexes to EchelleTt, which calls nommer
 * and serieDe back for texts and series.
 */
#include "types/tt/echellelettres.h"

namespace vtrtypes {
namespace {

constexpr std::uint16_t kNC = 6000;
constexpr int kLettre = 600;
constexpr int kChiffre = 60;
// Lies between the "6" at 360 and the next letter at 600: "B6" is 960, "B" 1140 and "C0" 1200.
constexpr int kLettreSeule = 540; // after the letter's "6"

std::uint16_t valeur(char lettre, int reste) {
    return static_cast<std::uint16_t>(kLettre * (lettre - 'A') + reste);
}

std::vector<std::uint16_t> pasLettres(bool lettreSeule) {
    std::vector<std::uint16_t> p;
    for (char l = 'B'; l <= 'E'; ++l) {
        // Steps by two because just the even digits exist; the lone letter must be added after
        // them to keep the list ascending.
        for (int chiffre = 0; chiffre <= 6; chiffre += 2)
            p.push_back(valeur(l, kChiffre * chiffre));
        if (lettreSeule) p.push_back(valeur(l, kLettreSeule));
    }
    return p;
}

// D is split in two: "D2" at 1920 falls under 1800 and "D4" at 2040 opens the next series.
const EchelleLettres::Serie kSeriesFrbtt[] = {
    {0, "B"}, {1200, "C"}, {1800, "D2-D0"}, {2040, "D6-D4"}, {2400, "E"}};
const EchelleLettres::Serie kSeriesErt[] = {{0, "B"}, {1200, "C"}, {1800, "D"}, {2400, "E"}};

} // namespace

// The last argument must match the length of the table, as serieDe sees a bare pointer.
const EchelleLettres kEchelleFrbtt(false, kSeriesFrbtt, 5);
const EchelleLettres kEchelleErt(true, kSeriesErt, 4);

EchelleLettres::EchelleLettres(bool lettreSeule, const Serie* series, int nombreSeries)
    : EchelleTt(kNC, pasLettres(lettreSeule), pasLettres(lettreSeule), "NC"),
      lettreSeule_(lettreSeule), series_(series), nombreSeries_(nombreSeries) {}

std::uint16_t EchelleLettres::lire(const char* t, std::uint8_t) const {
    if (egalSansCasse(t, "NC")) return kNC;
    const char l = majusculeAscii(t[0]);
    if (l < 'B' || l > 'E') return kVide;
    // Without lone letters, "B" is kVide; with them it is 1140. Past this test t[1] is not the
    // terminator, so t[2] can be read.
    if (t[1] == '\0') return lettreSeule_ ? valeur(l, kLettreSeule) : kVide;
    const int chiffre = t[1] - '0';
    // The whole text: "C45" is no ranking.
    if (t[2] != '\0' || chiffre < 0 || chiffre > 6 || chiffre % 2) return kVide;
    return valeur(l, kChiffre * chiffre);
}

bool EchelleLettres::nommer(std::uint16_t v, TexteClassement* t) const {
    const int lettre = v / kLettre;
    const int reste = v % kLettre;
    if (lettre < 1 || lettre > 4 || reste % kChiffre) return false;
    const int chiffre = reste / kChiffre;
    // The lone letter's 540 would read as digit 9, so it has to be recognised before the digit
    // test refuses it.
    const bool seule = lettreSeule_ && reste == kLettreSeule;
    if (!seule && (chiffre > 6 || chiffre % 2)) return false;
    if (t) {
        t->ajouter(static_cast<char>('A' + lettre));
        if (!seule) t->ajouter(static_cast<char>('0' + chiffre));
    }
    return true;
}

const char* EchelleLettres::serieDe(std::uint16_t v, std::uint8_t) const {
    const char* nom = nullptr;
    // Keeps the last series whose threshold is not above the value, so the table must ascend.
    for (int i = 0; i < nombreSeries_ && v >= series_[i].depuis; ++i)
        nom = series_[i].nom;
    return nom;
}

} // namespace vtrtypes
