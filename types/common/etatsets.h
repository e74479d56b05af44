#pragma once
// The sets of a score as its text, its checks and the round-robin rules read
// them, whatever the game: per set the games (or points) of the winner's
// side and of the other side, and the flags. A set at 0/0 ends the sets. The
// score is always written from the winner's side.

#include <cstdint>

#include "types/common/texte.h"

namespace vtrtypes {

// What a game puts in a score: how long its sets are and how its score text
// is written.
struct Jeu {
    int setCourt;         // games to win a set under key bit 2
    int setNormal;        // games to win a set otherwise
    bool departageAUnJeu; // a set may end one game apart once both sides reach
                          // the length (the tie-break)
    int seuilEcart;       // from this many games a side, a set is won by exactly 2
    int maximum;          // games a side the score holds
    const char* barres;   // between the two sides of a set; one in the text
                          // selects the written form over the digits alone
    const char* finsSet;  // between sets
};

// Tennis: sets of 6 games (4 under key bit 2), at most 15 a side, "6/4 3/6".
extern const Jeu kJeuTennis;

struct EtatSets {
    static constexpr int kSets = 5;
    static constexpr std::uint8_t kWO = 1;
    static constexpr std::uint8_t kAbandon = 2;
    static constexpr std::uint8_t kVainqueurDefaillant = 4;

    std::uint8_t jeux[kSets][2] = {}; // winner's side, other side
    std::uint8_t drapeaux = 0;
    const Jeu* jeu = &kJeuTennis;

    int nombreSets() const {
        int n = 0;
        while (n < kSets && (jeux[n][0] != 0 || jeux[n][1] != 0))
            ++n;
        return n;
    }
    int gagnant(int set) const { return jeux[set][0]; }
    int autre(int set) const { return jeux[set][1]; }
    bool wo() const { return drapeaux & kWO; }
    bool abandon() const { return drapeaux & kAbandon; }
    bool vainqueurDefaillant() const { return drapeaux & kVainqueurDefaillant; }
    bool vide() const { return (drapeaux & 7) == 0 && jeux[0][0] == 0 && jeux[0][1] == 0; }
};

std::uint8_t drapeauxScore(bool wo, bool abandon, bool vainqueurDefaillant);

// Reads a score text in either form: the digits alone, one a side, set after
// set ("6436"), or, when the text holds one of the game's barres, the sets
// written out ("6/4 3/6"). nonLu is set when some digit could not be held
// (a number over the game's maximum, a sixth set, digits after the tenth, a
// set after a 0/0 one): such a text is not a valid score. No flag is set.
EtatSets lireSets(const char* texte, const Jeu& jeu, bool& nonLu);

// "6/4 3/6" (winner's side first), empty for no set.
void ecrireSets(const EtatSets& etat, Tampon<64>& tampon);

// Sets from the game's threshold on won by other than 2 (a completed match),
// walkover with retirement, a defaulted winner with either.
bool scoreValide(const EtatSets& etat);

} // namespace vtrtypes
