/*
 * Checks how a group is ranked from its match results. The helpers build a group, write winners
 * and scores into its boxes, and read the ranks back from the players' boxes after ClasserPoule
 * has run. The cases cover a shared table of results, ties settled by lot, a large group, the
 * situations in which no ranking is made, and edits that rank the group by themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/random.h"
#include "tests/model/poules.h"
#include "tests/model/tableauxtest.h"

namespace {

using tableauxtest::Creer;

using poules::Resultat;

class ClassementPoule : public ::testing::Test, protected tableauxtest::Fixture {
protected:
    // A group of n players 100, 101, ... (none where vides says so).
    std::unique_ptr<CTableau> Poule(int n, std::uint8_t type = POULE_SIMPLE,
                                    std::uint16_t identifiant = 7, std::vector<int> vides = {}) {
        auto g = Creer(&types, type, n, 1, identifiant);
        for (int k = 0; k < n; ++k)
            if (std::find(vides.begin(), vides.end(), k) == vides.end())
                g->GetBoite(n * n + k)->m_Joueur = static_cast<std::int16_t>(100 + k);
        return g;
    }
    // The first n * n boxes are the matches, by row then column, and the n players follow. With n
    // = 3, the match of players 0 and 1 is box 1 and the players are boxes 9 to 11. The winner is
    // stored as a player number, 100 plus the row or column.
    void Jouer(CTableau& g, const Resultat& r) {
        const int n = g.GetNbColonnes();
        CBoite& match = *g.GetBoite(r.ligne * n + r.colonne);
        match.m_Joueur = static_cast<std::int16_t>(100 + (r.ligneGagne ? r.ligne : r.colonne));
        match.m_Score = Score(r.sets, r.wo, r.abandon);
    }
    // Ranks in player order, not in order of rank; 0 means not ranked.
    std::vector<int> Rangs(const CTableau& g) {
        const int n = g.GetNbColonnes();
        std::vector<int> rangs;
        for (int k = 0; k < n; ++k)
            rangs.push_back(g.GetBoite(n * n + k)->GetRangPoule());
        return rangs;
    }
};

TEST_F(ClassementPoule, PlacesFromTheResults) {
    for (const poules::Cas& c : poules::Cas::Table()) {
        SCOPED_TRACE(c.nom);
        // The order of tied players can depend on the group's identifier, so each case is tried
        // with twelve of them.
        for (std::uint16_t id = 1; id <= 12; ++id) {
            auto g = Poule(c.n, c.type, id, c.vides);
            for (const poules::Resultat& r : c.resultats)
                Jouer(*g, r);
            ASSERT_EQ(g->ClasserPoule(&doc), 1);
            poules::VerifierRangs(c, Rangs(*g), id);
        }
    }
}

TEST_F(ClassementPoule, TiesKeepTheirOrderUntilAResultChanges) {
    // 0 beats 1, 1 beats 2 and 2 beats 0 with the same score, so nothing separates them. The
    // fourth player has no match and comes last.
    const std::vector<Resultat> cercle = {
        {0, 1, true, "6/4 6/4"}, {1, 2, true, "6/4 6/4"}, {0, 2, false, "6/4 6/4"}};
    std::set<std::vector<int>> ordres;
    int changes = 0;
    for (std::uint16_t id = 1; id <= 60; ++id) {
        auto g = Poule(4, POULE_SIMPLE, id);
        for (const Resultat& r : cercle)
            Jouer(*g, r);
        g->ClasserPoule(&doc);
        const std::vector<int> premier = Rangs(*g);
        EXPECT_EQ(premier[3], 4);
        for (int fois = 0; fois < 3; ++fois) {
            vtr::random().next(); // the program's generator plays no part
            g->ClasserPoule(&doc);
            EXPECT_EQ(Rangs(*g), premier);
        }
        ordres.insert(premier);
        // Other scores, still a three-way tie: a new lot.
        for (Resultat r : cercle) {
            r.sets = "6/3 6/3";
            Jouer(*g, r);
        }
        g->ClasserPoule(&doc);
        if (Rangs(*g) != premier) ++changes;
    }
    // A new lot may draw the same order again, so not every group has to change.
    EXPECT_GT(changes, 20);
    // Each of the six orders of the three tied players comes out.
    EXPECT_EQ(ordres.size(), 6u);
}

TEST_F(ClassementPoule, TwentyTwoPlayers) {
    // Every match is won by the lower index: player k wins 21 - k matches and takes rank k + 1.
    // Players start at box 22 * 22 = 484.
    auto g = Poule(22);
    for (int r = 0; r < 22; ++r)
        for (int c = r + 1; c < 22; ++c)
            Jouer(*g, {r, c, true, "6/2 6/2"});
    ASSERT_EQ(g->ClasserPoule(&doc), 1);
    for (int k = 0; k < 22; ++k)
        EXPECT_EQ(g->GetBoite(484 + k)->GetRangPoule(), k + 1);
}

TEST_F(ClassementPoule, NotRankedWithoutResultsDocumentOrStandings) {
    auto g = Poule(3);
    EXPECT_EQ(g->ClasserPoule(&doc), 1);
    EXPECT_EQ(Rangs(*g), (std::vector<int>{0, 0, 0}));

    Jouer(*g, {0, 1, true, "6/0 6/0"});
    EXPECT_EQ(g->ClasserPoule(&doc), 1);
    // One result is enough to rank everybody, including player 2 who has not played.
    EXPECT_EQ(Rangs(*g), (std::vector<int>{1, 2, 3}));
    EXPECT_NE(g->GetPointsPoule(0), nullptr);
    // Without a document (before storing) the ranks go.
    EXPECT_EQ(g->ClasserPoule(nullptr), 0);
    EXPECT_EQ(Rangs(*g), (std::vector<int>{0, 0, 0}));

    // A winner who is neither player counts for nobody.
    g->GetBoite(1)->m_Joueur = 555;
    EXPECT_EQ(g->ClasserPoule(&doc), 1);
    EXPECT_EQ(Rangs(*g), (std::vector<int>{0, 0, 0}));

    auto ko = Creer(&types, TABLEAU_NORMAL, 2, 1);
    EXPECT_EQ(ko->ClasserPoule(&doc), 0);

    // The group gets players and a played match, so the refusal can only come from its types,
    // which offer no points.
    CTypesTennis sansPoints(true);
    auto tt = Creer(&sansPoints, POULE_SIMPLE, 3, 1);
    for (int k = 0; k < 3; ++k)
        tt->GetBoite(9 + k)->m_Joueur = static_cast<std::int16_t>(k);
    tt->GetBoite(1)->m_Joueur = 0;
    tt->GetBoite(1)->m_Score = CScore(&sansPoints, "6/0 6/0", false, false, false);
    EXPECT_EQ(tt->ClasserPoule(&doc), 0);
    EXPECT_EQ(Rangs(*tt), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(tt->GetPointsPoule(0), nullptr);
}

TEST_F(ClassementPoule, EditsRankTheGroupForTheActiveDocument) {
    auto g = Poule(3);
    CBoite resultat(&types);
    resultat.m_Joueur = 101;
    resultat.m_Score = Score("6/1 6/1");
    // Box 1 opposes players 100 and 101; 101 wins, so the second player is ranked first.
    // SetJoueurScore does the ranking without a call to ClasserPoule.
    ASSERT_EQ(g->SetJoueurScore(1, resultat), 1);
    EXPECT_EQ(Rangs(*g), (std::vector<int>{2, 1, 3}));
    // Storing an empty box erases the only result, and the ranks with it.
    ASSERT_EQ(g->SetJoueurScore(1, CBoite(&types)), 1);
    EXPECT_EQ(Rangs(*g), (std::vector<int>{0, 0, 0}));
}

} // namespace
