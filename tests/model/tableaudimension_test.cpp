/*
 * Checks what Redimensionner keeps when a draw grows or shrinks. Old content is aligned on the
 * last boxes: a group gains and loses players at the top of its list, and a knock-out tree hangs
 * from the last outgoing box. The call answers 1 on success, and 0 with the draw untouched when
 * the shape is refused. Draws linked with Lier show that a qualifier dropped by a resize also
 * leaves the draw he was sent to.
 */
#include <gtest/gtest.h>

#include "tests/model/tableauxtest.h"

namespace {

using tableauxtest::Creer;
using tableauxtest::Lier;

class Dimension : public ::testing::Test, protected tableauxtest::Fixture {
protected:
    // Format handed to Redimensionner in these tests. The factory types comes from the Fixture
    // base, which is constructed before this member.
    CFormatMatch format{&types, 0};
};

TEST_F(Dimension, ShapesBeyondTheLimitsAreRefused) {
    auto t = Creer(&types, TABLEAU_NORMAL, 3, 1);
    // A marker that shows whether a refused call has touched the boxes.
    t->GetBoite(4)->m_Joueur = 3;
    struct Cas {
        int colonnes, sortants;
    };
    for (const Cas c : {Cas{10, 1}, Cas{8, 3}, Cas{1, 256}, Cas{-1, 1}, Cas{2, -1}}) {
        EXPECT_EQ(t->Redimensionner(c.colonnes, c.sortants, format, nullptr), 0);
        EXPECT_EQ(t->GetNbBoites(), 7);
        EXPECT_EQ(t->GetNbColonnes(), 3);
        EXPECT_EQ(t->GetNbSortants(), 1);
        EXPECT_EQ(t->GetBoite(4)->m_Joueur, 3);
    }
    EXPECT_EQ(t->Redimensionner(9, 1, format, nullptr), 1);
    EXPECT_EQ(t->GetNbBoites(), 511);

    auto g = Creer(&types, POULE_SIMPLE, 4, 1);
    // 23 players would need 552 boxes. The other two shapes ask for more outgoing places than the
    // group has players.
    for (const Cas c : {Cas{23, 1}, Cas{4, 5}, Cas{2, 3}}) {
        EXPECT_EQ(g->Redimensionner(c.colonnes, c.sortants, format, nullptr), 0);
        EXPECT_EQ(g->GetNbBoites(), 20);
    }
    EXPECT_EQ(g->Redimensionner(22, 2, format, nullptr), 1);
    EXPECT_EQ(g->GetNbBoites(), 506);
}

TEST_F(Dimension, AGroupGrowsWithItsNewPlayersFirst) {
    auto g = Creer(&types, POULE_SIMPLE, 3, 1);
    for (int k = 0; k < 3; ++k)
        g->SetJoueur(9 + k, 10 + k);
    // For a group of 3, cell (0, 1) is box 1 and the players are boxes 9 to 11.
    g->GetBoite(1)->m_Joueur = 11; // row 0 beat column 1
    g->GetBoite(1)->m_Note = "1-2";

    ASSERT_EQ(g->Redimensionner(5, 1, format, nullptr), 1);
    ASSERT_EQ(g->GetNbBoites(), 30);
    // The two new players take rows 0 and 1, so former player k moves to row k + 2. The player row
    // now starts at 5 * 5 = 25, which puts him in box 27 + k.
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(g->GetBoite(25 + k)->m_Joueur, -1);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(g->GetBoite(27 + k)->m_Joueur, 10 + k);
    // The result moves with its players from (0, 1) to (2, 3), box 2 * 5 + 3 = 13. Box 1 now
    // belongs to two new players and must be empty.
    EXPECT_EQ(g->GetBoite(13)->m_Joueur, 11); // cell (2, 3)
    EXPECT_EQ(g->GetBoite(13)->m_Note, "1-2");
    EXPECT_EQ(g->GetBoite(1)->m_Joueur, -1);
    EXPECT_TRUE(g->GetBoite(1)->m_Note.empty());
    // In a simple group a pair meets once, so only the cells above the diagonal are shown.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(g->GetBoite(r * 5 + c)->IsCachee(), c <= r) << r << "," << c;
    for (int k = 0; k < 5; ++k)
        EXPECT_FALSE(g->GetBoite(25 + k)->IsCachee());

    // Shrinking removes the first players again, so the original three and their result return to
    // their old boxes.
    ASSERT_EQ(g->Redimensionner(3, 1, format, nullptr), 1);
    ASSERT_EQ(g->GetNbBoites(), 12);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(g->GetBoite(9 + k)->m_Joueur, 10 + k);
    EXPECT_EQ(g->GetBoite(1)->m_Joueur, 11);
    EXPECT_EQ(g->GetBoite(1)->m_Note, "1-2");

    g->SetType(POULE_ALLER_RETOUR);
    // The size is unchanged, but the call works out the hidden cells again. With two matches per
    // pair only the diagonal stays hidden.
    ASSERT_EQ(g->Redimensionner(3, 1, format, nullptr), 1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(g->GetBoite(r * 3 + c)->IsCachee(), c == r);
}

TEST_F(Dimension, AKnockOutTreeFollowsItsOutgoingLevel) {
    auto t = Creer(&types, TABLEAU_NORMAL, 2, 1);
    t->GetBoite(0)->m_Joueur = 1;
    t->GetBoite(0)->SetTeteSerie(1);
    t->GetBoite(1)->m_Joueur = 1;
    t->GetBoite(1)->SetTeteSerie(2);
    t->GetBoite(2)->m_Joueur = 2;

    ASSERT_EQ(t->Redimensionner(2, 2, format, nullptr), 1);
    ASSERT_EQ(t->GetNbBoites(), 7);
    // The old tree now hangs from box 2, the last outgoing box, so old boxes 0, 1 and 2 become 2,
    // 5 and 6. Boxes 1 and 3 belong to the new half and are empty.
    EXPECT_EQ(t->GetBoite(2)->m_Joueur, 1);
    EXPECT_EQ(t->GetBoite(2)->GetTeteSerie(), 0); // no seed on the outgoing level
    EXPECT_EQ(t->GetBoite(5)->m_Joueur, 1);
    EXPECT_EQ(t->GetBoite(5)->GetTeteSerie(), 2);
    EXPECT_EQ(t->GetBoite(6)->m_Joueur, 2);
    EXPECT_EQ(t->GetBoite(1)->m_Joueur, -1);
    EXPECT_EQ(t->GetBoite(3)->m_Joueur, -1);

    ASSERT_EQ(t->Redimensionner(2, 1, format, nullptr), 1);
    ASSERT_EQ(t->GetNbBoites(), 3);
    EXPECT_EQ(t->GetBoite(0)->m_Joueur, 1);
    EXPECT_EQ(t->GetBoite(1)->m_Joueur, 1);
    EXPECT_EQ(t->GetBoite(2)->m_Joueur, 2);

    // Growing from a kept copy gives its boxes back.
    auto copie = Creer(&types, TABLEAU_NORMAL, 3, 1);
    // Boxes 3 and 6 lie on a level that the three-box draw does not have, so their players can
    // only come from the copy.
    copie->GetBoite(3)->m_Joueur = 8;
    copie->GetBoite(6)->m_Joueur = 9;
    ASSERT_EQ(t->Redimensionner(3, 1, format, copie.get()), 1);
    EXPECT_EQ(t->GetBoite(3)->m_Joueur, 8);
    EXPECT_EQ(t->GetBoite(6)->m_Joueur, 9);
    EXPECT_EQ(t->GetBoite(3)->GetTypes(), &types);
}

TEST_F(Dimension, OneColumnDrawsKeepTheirOutgoingMarks) {
    auto t = Creer(&types, TABLEAU_NORMAL, 1, 2);
    // With one column the outgoing boxes are also the only level in use. Going from 2 to 4 places
    // moves that level from boxes 1 and 2 to boxes 3 to 6, and the marks stay aligned on the last
    // box.
    t->GetBoite(2)->SetQualifieSortant(1);
    t->GetBoite(1)->SetQualifieSortant(2);
    ASSERT_EQ(t->Redimensionner(1, 4, format, nullptr), 1);
    EXPECT_EQ(t->GetBoite(6)->GetQualifieSortant(), 1);
    EXPECT_EQ(t->GetBoite(5)->GetQualifieSortant(), 2);
}

TEST_F(Dimension, QualifiersThatLeaveTheDrawLeaveTheNextDrawToo) {
    auto q = Creer(&types, TABLEAU_NORMAL, 2, 4);
    auto p = Creer(&types, TABLEAU_NORMAL, 3, 1);
    Lier({q.get(), p.get()});
    for (int n = 1; n <= 4; ++n) {
        // Box 2 + n of the second draw waits for qualifier n, whom the first draw sends out from
        // box 7 - n. Setting the player there fills both boxes.
        p->SetQualifieEntrant(2 + n, n, -1);
        q->GetBoite(7 - n)->SetQualifieSortant(n);
        q->SetJoueur(7 - n, 20 + n);
        ASSERT_EQ(p->GetBoite(2 + n)->m_Joueur, 20 + n);
    }
    // One outgoing place left: the quarter under box 6 (qualifier 1) stays.
    ASSERT_EQ(q->Redimensionner(2, 1, format, nullptr), 1);
    EXPECT_EQ(q->GetBoite(0)->GetQualifieSortant(), 1);
    EXPECT_EQ(q->GetBoite(0)->m_Joueur, 21);
    EXPECT_EQ(p->GetBoite(3)->m_Joueur, 21);
    for (int n = 2; n <= 4; ++n)
        EXPECT_EQ(p->GetBoite(2 + n)->m_Joueur, -1) << n;

    // A group that loses its first player loses his place in the next draw,
    // and only his.
    auto g = Creer(&types, POULE_SIMPLE, 4, 2);
    auto f = Creer(&types, TABLEAU_NORMAL, 2, 1);
    Lier({g.get(), f.get()});
    f->SetQualifieEntrant(1, 1, -1);
    f->SetQualifieEntrant(2, 2, -1);
    for (int k = 0; k < 4; ++k)
        g->SetJoueur(16 + k, 30 + k);
    // Outgoing marks of a group sit on the diagonal: box 0 is cell (0, 0) and box 15 is cell (3,
    // 3).
    g->SetQualifieSortant(0, 1);  // player 0
    g->SetQualifieSortant(15, 2); // player 3
    ASSERT_EQ(f->GetBoite(1)->m_Joueur, 30);
    ASSERT_EQ(f->GetBoite(2)->m_Joueur, 33);
    ASSERT_EQ(g->Redimensionner(3, 2, format, nullptr), 1);
    EXPECT_EQ(f->GetBoite(1)->m_Joueur, -1);
    EXPECT_EQ(f->GetBoite(2)->m_Joueur, 33);
    // Former player 3 is now player 2 of three, so his mark moves to cell (2, 2), box 8, and his
    // name to box 9 + 2 = 11.
    EXPECT_EQ(g->GetBoite(8)->GetQualifieSortant(), 2);
    EXPECT_EQ(g->GetBoite(8)->m_Joueur, 33);
    EXPECT_EQ(g->GetBoite(11)->m_Joueur, 33);
}

TEST_F(Dimension, TypeChangesBetweenKnockOutAndGroupEmptyTheDraw) {
    auto t = Creer(&types, TABLEAU_NORMAL, 3, 1);
    EXPECT_TRUE(t->SetType(TABLEAU_FINAL));
    EXPECT_EQ(t->GetNbBoites(), 7);
    // Going from knock-out to group leaves neither boxes nor dimensions, so new dimensions are
    // needed before the draw can be used.
    EXPECT_TRUE(t->SetType(POULE_SIMPLE));
    EXPECT_EQ(t->GetNbBoites(), 0);
    EXPECT_EQ(t->GetNbColonnes(), 0);
    EXPECT_EQ(t->GetNbSortants(), 0);
    EXPECT_FALSE(t->SetType(4));
    EXPECT_EQ(t->GetType(), POULE_SIMPLE);
}

} // namespace
