#pragma once
// What a score is worth in a round-robin group: the set and game
// differences and the points of each side, by the rules of an event kind.
// The set lengths come with the score's game (EtatSets::jeu).

#include <cstdint>

#include "types/common/etatsets.h"

namespace vtrtypes {

// Key bits of a match format that the score's rules read.
constexpr std::uint8_t kCleSetsA4Jeux = 2;
constexpr std::uint8_t kCleJeuDecisif = 4; // a tie-break replaces the deciding set
constexpr std::uint8_t kCle5Sets = 16;
constexpr std::uint8_t kCle3JeuxDecisifs = 32;

struct ReglesScore {
    std::int32_t (*differenceSets)(const EtatSets&, bool vainqueur, std::uint8_t cle);
    std::int32_t (*differenceJeux)(const EtatSets&, bool vainqueur, std::uint8_t cle);
    std::int32_t (*points)(const EtatSets&, bool vainqueur, std::uint8_t cle);
};

// Matches between two players: the set difference is doubled (walkover 3,
// one set and a half), a retired match is first completed for the winner.
extern const ReglesScore kReglesTennis;
// Team encounters: the "sets" are the matches won by each team.
extern const ReglesScore kReglesEquipes;

// A retired match played out for the winner's side under a format's key.
struct ScoreComplete {
    static constexpr int kMax = 10;
    int jeux[kMax][2] = {}; // winner's side, other side
    int nombre = 0;
    int setsGagnant = 0; // sets counted for each side, tie-breaks
    int setsAutre = 0;   // counted as won without games included
};
ScoreComplete completer(const EtatSets& etat, std::uint8_t cle);

} // namespace vtrtypes
