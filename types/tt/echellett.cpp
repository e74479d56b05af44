/*
 * Walks, writes and classifies rankings for scales that supply their own steps and names. NC and
 * unset are settled here first; other values go to nommer, and one it refuses falls back on the
 * nearest better step through plancher. The step lists must be sorted ascending, because plancher,
 * meilleur and pire use binary searches.
 */
#include "types/tt/echellett.h"

#include <algorithm>

namespace vtrtypes {

EchelleTt::EchelleTt(std::uint16_t nc, std::vector<std::uint16_t> hommes,
                     std::vector<std::uint16_t> femmes, const char* serieNC)
    : nc_(nc), hommes_(std::move(hommes)), femmes_(std::move(femmes)), serieNC_(serieNC) {}

bool EchelleTt::entier(const char* texte, std::int32_t& n) {
    n = 0;
    if (!estChiffre(*texte)) return false;
    for (; *texte; ++texte) {
        if (!estChiffre(*texte)) return false;
        // Capping at each digit keeps the next product at 999999 or less, so a long run of digits
        // cannot overflow.
        n = std::min(n * 10 + (*texte - '0'), 99999);
    }
    return true;
}

const std::uint16_t* EchelleTt::plancher(std::uint16_t v, std::uint8_t sexe) const {
    const std::vector<std::uint16_t>& p = pas(sexe);
    if (p.empty() || v < p.front() || v >= nc_) return nullptr;
    // Stepping back one is valid because v is at least the first step, so upper_bound never
    // returns the beginning.
    return &*(std::upper_bound(p.begin(), p.end(), v) - 1);
}

void EchelleTt::ecrire(std::uint16_t v, std::uint8_t sexe, TexteClassement& t) const {
    if (v == kVide) return;
    if (v == nc_) {
        t.ajouter("NC");
        return;
    }
    if (nommer(v, &t)) return;
    // A FROTTBF average of 33458, between "B1" at 33428 and "B2" at 33488, is written "~B1".
    if (const std::uint16_t* p = plancher(v, sexe)) {
        t.ajouter('~');
        nommer(*p, &t);
    }
}

const char* EchelleTt::serie(std::uint16_t v, std::uint8_t sexe) const {
    if (v == kVide) return nullptr;
    if (v == nc_) return serieNC_;
    // A null text asks whether the value has a name without writing anything.
    if (nommer(v, nullptr)) return serieDe(v, sexe);
    const std::uint16_t* p = plancher(v, sexe);
    return p ? serieDe(*p, sexe) : nullptr;
}

// Going up from unset leads to NC, then the last step, and ends in kVide past the best one. A
// value off the list moves to its neighbour: FFTT class 27 goes to 25.
std::uint16_t EchelleTt::meilleur(std::uint16_t v, std::uint8_t sexe) const {
    const std::vector<std::uint16_t>& p = pas(sexe);
    if (v == kVide) return nc_;
    if (p.empty()) return kVide;
    if (v == nc_) return p.back();
    if (v <= p.front() || v > nc_) return kVide;
    return *(std::lower_bound(p.begin(), p.end(), v) - 1);
}

// The reverse walk: the last step leads to NC, and nothing follows NC.
std::uint16_t EchelleTt::pire(std::uint16_t v, std::uint8_t sexe) const {
    const std::vector<std::uint16_t>& p = pas(sexe);
    if (v == kVide || v == nc_ || p.empty() || v < p.front() || v > nc_) return kVide;
    const auto suivant = std::upper_bound(p.begin(), p.end(), v);
    return suivant == p.end() ? nc_ : *suivant;
}

// Averages between steps are kept as they are; a value before the best step or beyond NC becomes
// kVide.
std::uint16_t EchelleTt::relu(std::uint16_t v) const {
    // The best step is the same for both sexes.
    if (v == kVide || v == nc_) return v;
    return !hommes_.empty() && v >= hommes_.front() && v < nc_ ? v : kVide;
}

} // namespace vtrtypes
