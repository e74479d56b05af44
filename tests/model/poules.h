#pragma once
// Round-robin groups with their results and the places they must give, for
// the ranking tests against the test type and against the French one.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "model/tableau.h"

namespace poules {

// Cell (ligne, colonne) won by the row's player or the column's, the score
// from the winner's side.
struct Resultat {
    int ligne, colonne;
    bool ligneGagne;
    const char* sets;
    bool wo = false;
    bool abandon = false;
};

struct Cas {
    const char* nom;
    int n;
    std::uint8_t type;
    std::vector<int> vides;
    std::vector<Resultat> resultats;
    // Players of a tie share a group number; within one, the ranks are
    // those listed, in any order.
    std::vector<int> rangs;
    std::vector<int> egalites;

    static const std::vector<Cas>& Table();
};

inline const std::vector<Cas>& Cas::Table() {
    static const std::vector<Cas> cas = {
        {"straight order",
         3,
         POULE_SIMPLE,
         {},
         {{0, 1, true, "6/0 6/0"}, {0, 2, true, "6/1 6/1"}, {1, 2, true, "6/4 6/4"}},
         {1, 2, 3},
         {0, 1, 2}},
        // The walkover's loser scores nothing: 2 points, against 3 for each
        // of the others, who part on sets.
        {"walkover",
         3,
         POULE_SIMPLE,
         {},
         {{0, 1, false, "", true}, {0, 2, true, "6/0 6/0"}, {1, 2, false, "6/4 6/4"}},
         {3, 2, 1},
         {0, 1, 2}},
        // 6/4 2/1 retired counts as 6/4 6/1: 3 points each, sets level,
        // games +3, -1, -2.
        {"retired",
         3,
         POULE_SIMPLE,
         {},
         {{0, 1, true, "6/4 2/1", false, true}, {1, 2, true, "6/3 6/3"}, {0, 2, false, "6/4 6/4"}},
         {1, 2, 3},
         {0, 1, 2}},
        {"two tied",
         3,
         POULE_SIMPLE,
         {},
         {{0, 2, true, "6/0 6/0"}, {1, 2, true, "6/0 6/0"}},
         {1, 2, 3},
         {0, 0, 1}},
        {"three tied",
         3,
         POULE_SIMPLE,
         {},
         {{0, 1, true, "6/4 6/4"}, {1, 2, true, "6/4 6/4"}, {0, 2, false, "6/4 6/4"}},
         {1, 2, 3},
         {0, 0, 0}},
        // Separated by the games only.
        {"games",
         3,
         POULE_SIMPLE,
         {},
         {{0, 1, true, "6/4 6/4"}, {1, 2, true, "6/3 6/3"}, {0, 2, false, "6/4 6/4"}},
         {2, 1, 3},
         {0, 1, 2}},
        {"empty row",
         4,
         POULE_SIMPLE,
         {2},
         {{0, 1, true, "6/0 6/0"}, {1, 3, true, "6/0 6/0"}, {0, 3, true, "6/0 6/0"}},
         {1, 2, 4, 3},
         {0, 1, 2, 3}},
        // Home and away: each pair's two matches count.
        {"home and away",
         3,
         POULE_ALLER_RETOUR,
         {},
         {{0, 1, true, "6/4 6/4"},
          {1, 0, true, "6/0 6/0"},
          {1, 2, true, "6/2 6/2"},
          {2, 1, false, "6/3 6/3"},
          {0, 2, true, "6/1 6/1"},
          {2, 0, false, "6/1 6/1"}},
         {2, 1, 3},
         {0, 1, 2}},
        // A walkover and a retired match in one group: points first, then
        // sets, then games.
        {"walkover and retired",
         4,
         POULE_SIMPLE,
         {},
         {{0, 1, true, "", true},
          {0, 2, false, "6/4 2/1", false, true},
          {1, 2, true, "6/4 6/4"},
          {0, 3, false, "6/3 6/4"},
          {1, 3, true, "7/5 6/4"}},
         {2, 1, 3, 4},
         {0, 1, 2, 3}},
    };
    return cas;
}

inline void VerifierRangs(const Cas& c, const std::vector<int>& rangs, int tableau) {
    for (int k = 0; k < c.n; ++k) {
        std::multiset<int> attendus, obtenus;
        for (int j = 0; j < c.n; ++j)
            if (c.egalites[static_cast<std::size_t>(j)] ==
                c.egalites[static_cast<std::size_t>(k)]) {
                attendus.insert(c.rangs[static_cast<std::size_t>(j)]);
                obtenus.insert(rangs[static_cast<std::size_t>(j)]);
            }
        EXPECT_EQ(attendus, obtenus) << "player " << k << ", draw " << tableau;
    }
}

} // namespace poules
