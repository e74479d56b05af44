#pragma once
// The six stored bytes of a tennis score. Each set byte holds the games of
// the winner's side in its low 4 bits and the other side's in its high 4
// bits; the first zero byte ends the sets. Everything but the storing reads
// the score as its sets (etatsets.h).

#include <cstdint>

#include "types/common/etatsets.h"

namespace vtrtypes {

struct EtatScore {
    static constexpr int kSets = EtatSets::kSets;
    static constexpr std::uint8_t kWO = EtatSets::kWO;
    static constexpr std::uint8_t kAbandon = EtatSets::kAbandon;
    static constexpr std::uint8_t kVainqueurDefaillant = EtatSets::kVainqueurDefaillant;

    std::uint8_t sets[kSets] = {};
    std::uint8_t drapeaux = 0;

    // The rules and texts read every score through its sets.
    operator EtatSets() const;
    // Sets of more than 15 games a side are not held.
    static EtatScore depuis(const EtatSets& sets);
};

// A tennis score text with its flags (lireSets under the tennis game).
EtatScore lireTexteScore(const char* texte, bool wo, bool abandon, bool vainqueurDefaillant,
                         bool& nonLu);

} // namespace vtrtypes
