/*
 * Checks the arithmetic that numbers the boxes of a draw. Boxes form a binary tree stored by
 * level: box 0 is the root, box i has the children 2i + 1 and 2i + 2, and levels 0 to 8 hold 511
 * boxes. A draw with b outgoing players starts at the first level with room for b boxes and uses
 * the last boxes of that level and of those after it. Tables fix known values, including the -1
 * for refused arguments, and loops over whole ranges then check how the functions agree with one
 * another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/arithmetique.h"

namespace {

// One table row: the argument passed and the result expected for it.
struct Cas {
    int argument, attendu;
};

TEST(Arithmetique, LevelsPowersAndLogarithmsStayWithinTheDrawLimits) {
    // Level n ends at box 2^(n+1) - 2, so 6 is still on level 2 and 7 opens level 3. Box 510 is
    // the last; 511 is refused.
    for (const Cas& c : std::vector<Cas>{{-2, -1},
                                         {-1, -1},
                                         {0, 0},
                                         {1, 1},
                                         {2, 1},
                                         {3, 2},
                                         {6, 2},
                                         {7, 3},
                                         {254, 7},
                                         {255, 8},
                                         {510, 8},
                                         {511, -1},
                                         {100000, -1}})
        EXPECT_EQ(GetNiveau(c.argument), c.attendu) << c.argument;
    // The first box of level n is 2^n - 1, for example 7 on level 3.
    for (const Cas& c : std::vector<Cas>{{-1, -1}, {0, 0}, {1, 1}, {3, 7}, {8, 255}, {9, -1}})
        EXPECT_EQ(GetPremiereBoiteNiveau(c.argument), c.attendu) << c.argument;
    // The last box of level n is 2^(n+1) - 2, for example 14 on level 3.
    for (const Cas& c : std::vector<Cas>{{-1, -1}, {0, 0}, {1, 2}, {3, 14}, {8, 510}, {9, -1}})
        EXPECT_EQ(GetDerniereBoiteNiveau(c.argument), c.attendu) << c.argument;
    // This function is bounded by int and not by the size of a draw: 1 << 30 is the largest power
    // of two that fits, so 31 is refused.
    for (const Cas& c :
         std::vector<Cas>{{-1, -1}, {0, 1}, {8, 256}, {9, 512}, {30, 1 << 30}, {31, -1}})
        EXPECT_EQ(CalculerPuissance2(c.argument), c.attendu) << c.argument;
    // The logarithm is rounded down, so 3 gives 1 and 511 gives 8. It has none for 0 or a negative
    // number.
    for (const Cas& c :
         std::vector<Cas>{{-5, -1}, {0, -1}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {511, 8}, {512, 9}})
        EXPECT_EQ(CalculerLog2(c.argument), c.attendu) << c.argument;
}

// Three outgoing need the four boxes of level 2, and 129 already need level 8. That level has 256
// boxes, so 257 finds no level.
TEST(Arithmetique, OutgoingLevelIsTheCeilingLogarithmAndRefusesNoOutgoing) {
    // An outgoing count of 0 would read the level of box -2.
    for (const Cas& c : std::vector<Cas>{{-1, -1},
                                         {0, -1},
                                         {1, 0},
                                         {2, 1},
                                         {3, 2},
                                         {4, 2},
                                         {5, 3},
                                         {8, 3},
                                         {9, 4},
                                         {129, 8},
                                         {256, 8},
                                         {257, -1}})
        EXPECT_EQ(GetNiveauSortants(c.argument), c.attendu) << c.argument;
}

TEST(Arithmetique, OutgoingBoxesAndDrawSizes) {
    EXPECT_EQ(GetPremierSortant(1), 0);
    EXPECT_EQ(GetPremierSortant(2), 1);
    EXPECT_EQ(GetPremierSortant(3), 4); // boxes 4, 5 and 6; box 3 stays empty
    // The arguments are the level, then the outgoing count.
    EXPECT_EQ(GetNbBoites(2, 3), 3);
    EXPECT_EQ(GetPremierSortant(0), -1);

    // Three outgoing qualifiers over two columns: 15 boxes, 3 + 6 used.
    EXPECT_EQ(GetDerniereBoite(2, 3), 14);
    // Two columns starting at the outgoing level 2 end at level 3, where the players enter.
    EXPECT_EQ(GetNiveauEntree(2, 3), 3);
    // The used boxes double at each level: 3 on level 2, 6 on level 3. They are the last of their
    // level, so they begin at 14 - 6 + 1 = 9.
    EXPECT_EQ(GetNbBoites(3, 3), 6);
    EXPECT_EQ(GetPremiereBoite(3, 3), 9);

    // A level above the outgoing one uses no box: its range is empty.
    EXPECT_EQ(GetNbBoites(1, 3), 0);
    // The first box lies one past the last, so a loop from first to last runs zero times without a
    // special case.
    EXPECT_EQ(GetPremiereBoite(1, 3), GetDerniereBoiteNiveau(1) + 1);

    // Nine levels at most.
    EXPECT_EQ(GetDerniereBoite(9, 1), 510);
    EXPECT_EQ(GetDerniereBoite(10, 1), -1);
    EXPECT_EQ(GetDerniereBoite(7, 3), 510);
    // Three outgoing start at level 2, so seven columns already reach level 8 and an eighth has no
    // level left.
    EXPECT_EQ(GetDerniereBoite(8, 3), -1);
    EXPECT_EQ(GetDerniereBoite(1, 256), 510);
    EXPECT_EQ(GetDerniereBoite(0, 1), -1);
    EXPECT_EQ(GetNiveauEntree(0, 1), -1);
    EXPECT_EQ(GetNiveauEntree(8, 3), -1);
    // A level outside the tree gives -1, unlike a valid level above the outgoing one, which gives
    // 0.
    EXPECT_EQ(GetNbBoites(9, 1), -1);
    EXPECT_EQ(GetNbBoites(3, 0), -1);
}

TEST(Arithmetique, OutgoingGroupAndEquivalentBoxOfThreeOutgoing) {
    struct Ligne {
        int boite, groupe, equivalente;
    };
    // Boxes 4, 5 and 6 are the roots of groups 0, 1 and 2. Box 10 is the second child of 4, hence
    // group 0 and equivalent 2; its own second child, 22, maps to 6. Boxes 7 and 8 hang under the
    // unused box 3 and belong to no group.
    const std::vector<Ligne> lignes = {
        {0, -1, -1}, {3, -1, -1}, {4, 0, 0},  {5, 1, 0},  {6, 2, 0},    {7, -1, -1}, {8, -1, -1},
        {9, 0, 1},   {10, 0, 2},  {11, 1, 1}, {12, 1, 2}, {13, 2, 1},   {14, 2, 2},  {18, -1, -1},
        {19, 0, 3},  {22, 0, 6},  {23, 1, 3}, {30, 2, 6}, {511, -1, -1}};
    for (const Ligne& l : lignes) {
        EXPECT_EQ(GetGroupeSortant(l.boite, 3), l.groupe) << l.boite;
        EXPECT_EQ(GetBoiteEquivalente(l.boite, 3), l.equivalente) << l.boite;
        // The other form counts the groups from the last box, so group 0 becomes 2. The equivalent
        // box does not depend on the form, as the next check shows.
        EXPECT_EQ(GetGroupeSortantHautBas(l.boite, 3), l.groupe < 0 ? -1 : 2 - l.groupe) << l.boite;
        EXPECT_EQ(GetBoiteEquivalenteHautBas(l.boite, 3), l.equivalente) << l.boite;
    }
    // Two outgoing: box 0 is not used, the subtree of box 2 maps onto box 0's.
    EXPECT_EQ(GetGroupeSortant(0, 2), -1);
    EXPECT_EQ(GetBoiteEquivalente(2, 2), 0);
    // Box 5 is the first child of 2, the root of the second group, so it corresponds to box 1.
    EXPECT_EQ(GetBoiteEquivalente(5, 2), 1);
    EXPECT_EQ(GetBoiteEquivalente(6, 2), 2);
}

// Collects the results of one numbering function for the boxes from premiere to derniere, both
// included, in box order.
std::vector<int> Rangs(int premiere, int derniere, int b, int (*rang)(int, int)) {
    std::vector<int> v;
    for (int i = premiere; i <= derniere; ++i)
        v.push_back(rang(i, b));
    return v;
}

TEST(Arithmetique, SeedingPositionsOfBothForms) {
    // Level 4 has 16 boxes, and the two boxes of a match add up to 17: 1 and 16, 8 and 9, 4 and
    // 13.
    EXPECT_EQ(Rangs(15, 30, 1, GetRangNiveau),
              (std::vector<int>{1, 16, 8, 9, 4, 13, 5, 12, 11, 6, 14, 3, 10, 7, 15, 2}));
    // The second form is the first one read backwards: position 1 stands in the last box instead
    // of the first.
    EXPECT_EQ(Rangs(15, 30, 1, GetRangNiveauHautBas),
              (std::vector<int>{2, 15, 7, 10, 3, 14, 6, 11, 12, 5, 13, 4, 9, 8, 16, 1}));
    // Six boxes make three matches, each adding up to 7, and positions 1, 2 and 3 open the three
    // groups in order.
    EXPECT_EQ(Rangs(9, 14, 3, GetRangNiveau), (std::vector<int>{1, 6, 2, 5, 3, 4}));
    EXPECT_EQ(Rangs(9, 14, 3, GetRangNiveauHautBas), (std::vector<int>{4, 3, 5, 2, 6, 1}));
    // The outgoing level: from the first box up, or from the last.
    EXPECT_EQ(Rangs(4, 6, 3, GetRangNiveau), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Rangs(4, 6, 3, GetRangNiveauHautBas), (std::vector<int>{3, 2, 1}));
    // A power of two numbers its outgoing boxes like the one-outgoing draw.
    EXPECT_EQ(Rangs(1, 2, 2, GetRangNiveau), (std::vector<int>{1, 2}));
    EXPECT_EQ(Rangs(1, 2, 2, GetRangNiveauHautBas), (std::vector<int>{2, 1}));
    // With four outgoing the boxes are not simply counted up as they are with three; they take the
    // positions of level 2 in an ordinary draw, where neighbours add up to 5.
    EXPECT_EQ(Rangs(3, 6, 4, GetRangNiveau), Rangs(3, 6, 1, GetRangNiveau));
    // Unused and invalid boxes have no position.
    EXPECT_EQ(GetRangNiveau(3, 3), -1);
    EXPECT_EQ(GetRangNiveau(8, 3), -1);
    EXPECT_EQ(GetRangNiveau(0, 2), -1);
    // Box 511 is one past the last box of the tree.
    EXPECT_EQ(GetRangNiveauHautBas(511, 1), -1);
    EXPECT_EQ(GetRangNiveau(0, 0), -1);
    EXPECT_EQ(GetOrdrePlacement(3, 3), -1);
    // Ranks: the outgoing level first, then the level below in seeding order.
    EXPECT_EQ(Rangs(4, 6, 3, GetOrdrePlacement), (std::vector<int>{0, 1, 2}));
    // Levels before this one hold 3 boxes, so position p gets the rank 3 + p - 1: position 1
    // becomes 3 and position 6 becomes 8.
    EXPECT_EQ(Rangs(9, 14, 3, GetOrdrePlacement), (std::vector<int>{3, 8, 4, 7, 5, 6}));
    EXPECT_EQ(Rangs(9, 14, 3, GetOrdrePlacementHautBas), (std::vector<int>{6, 5, 7, 4, 8, 3}));
}

// Over every outgoing count and every level a draw can reach: each level's
// positions are 1..N once each, the two boxes of a match add up to N + 1, and
// the ranks of the whole draw are 0..(used boxes - 1) once each, level by level.
TEST(Arithmetique, SeedingPositionsPairSiblingsOverEveryShape) {
    using Rang = int (*)(int, int);
    // The two arrays run in parallel: the same index selects the position and the rank function of
    // one form.
    const Rang formesRang[] = {GetRangNiveau, GetRangNiveauHautBas};
    const Rang formesOrdre[] = {GetOrdrePlacement, GetOrdrePlacementHautBas};
    for (int forme = 0; forme < 2; ++forme)
        for (int b = 1; b <= NB_SORTANTS_MAX; ++b) {
            const int L = GetNiveauSortants(b);
            std::vector<int> ordres;
            for (int n = L; n < NB_NIVEAUX_MAX; ++n) {
                const int N = GetNbBoites(n, b);
                // N is the outgoing count doubled once for each level after L: with b = 3 that is
                // 3, 6, 12 and so on.
                ASSERT_EQ(N, b << (n - L));
                std::vector<int> positions;
                // Starts at the first used box, not the first of the level, because unused boxes
                // have no position.
                for (int i = GetPremiereBoite(n, b); i <= GetDerniereBoiteNiveau(n); ++i) {
                    const int p = formesRang[forme](i, b);
                    positions.push_back(p);
                    const int o = formesOrdre[forme](i, b);
                    // The used boxes of the levels before this one number N - b (for b = 3 and N =
                    // 12 that is 3 + 6 = 9), and p - 1 counts from there.
                    ASSERT_EQ(o, N + p - b - 1);
                    ordres.push_back(o);
                    // The first child of a box has an odd number and its sibling follows it. The
                    // outgoing level is left out because its boxes are not paired in matches.
                    if (n > L && i % 2 == 1) {
                        ASSERT_EQ(p + formesRang[forme](i + 1, b), N + 1)
                            << "b=" << b << " box " << i << " form " << forme;
                    }
                    ASSERT_EQ(GetBoiteEquivalenteHautBas(i, b), GetBoiteEquivalente(i, b));
                    // Taking a box into the tree of its own group moves it up by L levels, so an
                    // outgoing box lands on level 0.
                    ASSERT_EQ(GetNiveau(GetBoiteEquivalente(i, b)), n - L);
                }
                // Once sorted, the positions must read 1 to N, which excludes gaps and duplicates
                // alike.
                std::sort(positions.begin(), positions.end());
                for (int k = 0; k < N; ++k)
                    ASSERT_EQ(positions[k], k + 1) << b << " " << n;
            }
            // The same test over all levels together shows that no rank is missing or shared
            // between two levels.
            std::sort(ordres.begin(), ordres.end());
            for (int k = 0; k < static_cast<int>(ordres.size()); ++k)
                ASSERT_EQ(ordres[k], k);
        }
}

// GetBoiteDescendante(i, k) finds the box that i becomes when the root of its tree is placed on
// box k. With k = 2, box 1 turns into the first child of 2, which is 5.
TEST(Arithmetique, DescendantBoxHangsTheTreeUnderTheLastBoxOfALevel) {
    EXPECT_EQ(GetBoiteDescendante(0, 2), 2);
    EXPECT_EQ(GetBoiteDescendante(1, 2), 5);
    EXPECT_EQ(GetBoiteDescendante(2, 2), 6);
    EXPECT_EQ(GetBoiteDescendante(0, 6), 6);
    EXPECT_EQ(GetBoiteDescendante(2, 6), 14);
    // Out of the 511 boxes, or refused arguments.
    EXPECT_EQ(GetBoiteDescendante(255, 2), -1);
    EXPECT_EQ(GetBoiteDescendante(-1, 0), -1);
    EXPECT_EQ(GetBoiteDescendante(3, -2), -1);
    for (int d = 1; d <= 3; ++d) {
        // The last box of level d: 2, 6 and 14 for d from 1 to 3.
        const int k = (2 << d) - 2;
        // Stops one level early so that the children of i, checked below, also stay within the
        // tree when moved down by d.
        for (int i = 0; GetNiveau(i) + d < NB_NIVEAUX_MAX - 1; ++i) {
            const int j = GetBoiteDescendante(i, k);
            ASSERT_EQ(GetNiveau(j), GetNiveau(i) + d);
            // Children must map to the children of the mapped box. With the root mapped to k, this
            // fixes the place of the whole subtree.
            ASSERT_EQ(GetBoiteDescendante(2 * i + 1, k), 2 * j + 1);
            ASSERT_EQ(GetBoiteDescendante(2 * i + 2, k), 2 * j + 2);
        }
    }
}

TEST(Arithmetique, TdsHautBasIsOneProcessWideSetting) {
    EXPECT_FALSE(IsTdsHautBas());
    SetTdsHautBas(true);
    EXPECT_TRUE(IsTdsHautBas());
    // The setting outlives the test, so it is returned to the false that the test itself found at
    // the start.
    SetTdsHautBas(false);
    EXPECT_FALSE(IsTdsHautBas());
}

} // namespace

namespace {

// Compares the function that computes a whole draw at once with the one that works box by box. The
// outgoing counts run from 0 to 257, one step outside the valid range at both ends.
TEST(Arithmetique, TheRanksOfAWholeDrawAreThoseOfEachBox) {
    for (const bool hautBas : {false, true})
        for (int b = 0; b <= 257; ++b)
            for (const int nb : {0, 1, 63, 255, 300, 511, 600}) {
                const std::vector<int> rangs = GetRangsNiveau(nb, b, hautBas);
                // The result never exceeds the 511 boxes of the tree, so asking for 600 gives 511
                // entries; asking for 300 stops in the middle of the last level.
                ASSERT_EQ(static_cast<int>(rangs.size()), std::min(nb, NB_BOITES_MAX));
                for (int i = 0; i < static_cast<int>(rangs.size()); ++i)
                    ASSERT_EQ(rangs[static_cast<std::size_t>(i)],
                              hautBas ? GetRangNiveauHautBas(i, b) : GetRangNiveau(i, b))
                        << "box " << i << ", " << b << " outgoing";
            }
}

} // namespace
