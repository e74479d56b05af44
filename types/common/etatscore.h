#pragma once
// The six bytes of a tennis score and their text forms. Each set byte holds
// the games of the winner's side in its low 4 bits and the other side's in
// its high 4 bits; the first zero byte ends the sets. The score is always
// written from the winner's side.

#include <cstdint>

#include "types/common/texte.h"

namespace vtrtypes {

struct EtatScore {
    static constexpr int kSets = 5;
    static constexpr std::uint8_t kWO = 1;
    static constexpr std::uint8_t kAbandon = 2;
    static constexpr std::uint8_t kVainqueurDefaillant = 4;

    std::uint8_t sets[kSets] = {};
    std::uint8_t drapeaux = 0;

    int nombreSets() const {
        int n = 0;
        while (n < kSets && sets[n] != 0)
            ++n;
        return n;
    }
    int gagnant(int set) const { return sets[set] & 0x0F; }
    int autre(int set) const { return sets[set] >> 4; }
    bool wo() const { return drapeaux & kWO; }
    bool abandon() const { return drapeaux & kAbandon; }
    bool vainqueurDefaillant() const { return drapeaux & kVainqueurDefaillant; }
    bool vide() const { return (drapeaux & 7) == 0 && sets[0] == 0; }
};

// Reads a score text in either form: the digits alone ("6436") or the sets
// with "/" or "\" ("6/4 3/6"). nonLu is set when some digit of the text
// could not be held by the score (a number over 15, a sixth set, digits after
// the tenth, a set after a 0/0 one): such a text is not a valid score.
EtatScore lireTexteScore(const char* texte, bool wo, bool abandon, bool vainqueurDefaillant,
                         bool& nonLu);

// "6/4 3/6" (winner's games first), empty for no set.
void ecrireSets(const EtatScore& etat, Tampon<64>& tampon);

// Sets of 8 games or more won by other than 2 games (a completed match),
// walkover with retirement, a defaulted winner with either.
bool scoreValide(const EtatScore& etat);

} // namespace vtrtypes
