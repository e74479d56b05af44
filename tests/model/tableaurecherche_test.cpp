/*
 * Checks the read-only questions asked of draws: which boxes are matches or entries, where a
 * qualifier, seed or player stands, and how stored player numbers shift when the player list
 * changes. Boxes are filled directly through GetBoite, so nothing is carried to linked draws and
 * each expectation depends only on what the test wrote. Searches return a box number or a negative
 * code, and some also report the draw in which they found it. That draw may be a later one of the
 * same group, formed by a draw and the continuing ones (m_Suite) after it.
 */
#include <gtest/gtest.h>

#include "tests/model/tableauxtest.h"

namespace {

using tableauxtest::Creer;
using tableauxtest::Lier;

class Recherche : public ::testing::Test, protected tableauxtest::Fixture {};

TEST_F(Recherche, KnockOutMatchesAndEntries) {
    // Boxes 3 to 6 enter, 1 and 2 are the semi-finals, 0 the final.
    auto t = Creer(&types, TABLEAU_NORMAL, 3, 1);
    t->GetBoite(3)->m_Joueur = 10;
    t->GetBoite(4)->m_Joueur = 11;
    t->GetBoite(5)->m_Joueur = 12;

    // The final counts as a match before either finalist is known, because there are players
    // further down.
    EXPECT_TRUE(t->IsMatch(0));
    EXPECT_TRUE(t->IsMatch(1));
    EXPECT_TRUE(t->IsMatch(2)); // one player waits for an opponent
    EXPECT_FALSE(t->IsMatch(3));
    // Seven boxes, 0 to 6, so -1 and 7 fall just outside.
    EXPECT_FALSE(t->IsMatch(-1));
    EXPECT_FALSE(t->IsMatch(7));
    EXPECT_TRUE(t->IsMatchAJouer(1));
    EXPECT_FALSE(t->IsMatchJoue(1));
    EXPECT_FALSE(t->IsMatchAJouer(2));

    // Player 10 also stands in box 3 below, which makes him the winner of box 1. A player with
    // nobody below him, as in box 2 further on, is an entry instead.
    t->GetBoite(1)->m_Joueur = 10;
    EXPECT_TRUE(t->IsMatchJoue(1));
    EXPECT_FALSE(t->IsMatchAJouer(1));
    EXPECT_FALSE(t->IsEntree(1)); // a winner, not an entry
    EXPECT_TRUE(t->IsEntree(3));
    EXPECT_FALSE(t->IsEntree(6));

    // A player who starts in round 2 (a bye): an entry above the last level.
    t->GetBoite(5)->m_Joueur = -1;
    t->GetBoite(2)->m_Joueur = 12;
    EXPECT_TRUE(t->IsEntree(2));
    EXPECT_FALSE(t->IsMatch(2));

    // An incoming qualifier without a player makes a match of its parent.
    t->GetBoite(6)->SetQualifieEntrant(1);
    // The mark counts as an expected opponent even while box 6 has no player, but box 6 is an
    // entry only once it has one.
    EXPECT_TRUE(t->IsMatch(2));
    EXPECT_FALSE(t->IsEntree(6));
    t->GetBoite(6)->m_Joueur = 13;
    EXPECT_TRUE(t->IsEntree(6));

    EXPECT_FALSE(t->IsProgramme(2));
    // Court 0 is a real court; no court is -1. A court alone is enough for the match to count as
    // planned.
    t->GetBoite(2)->m_Court = 0;
    EXPECT_TRUE(t->IsProgramme(2));
    t->GetBoite(3)->m_Heure.SetValeur(600);
    EXPECT_FALSE(t->IsProgramme(3)); // no match
}

TEST_F(Recherche, GroupMatchesAndEntries) {
    auto g = Creer(&types, POULE_SIMPLE, 3, 1);
    for (int k = 0; k < 3; ++k)
        g->GetBoite(9 + k)->m_Joueur = static_cast<std::int16_t>(20 + k);
    // Cells are numbered row * 3 + column, so cell 5 is 1 * 3 + 2. The players sit in boxes 9 to
    // 11.
    EXPECT_TRUE(g->IsMatch(1));  // row 0 against column 1
    EXPECT_TRUE(g->IsMatch(5));  // row 1 against column 2
    EXPECT_FALSE(g->IsMatch(3)); // below the diagonal: hidden in a single round
    EXPECT_FALSE(g->IsMatch(4)); // diagonal
    EXPECT_FALSE(g->IsMatch(9)); // player box
    EXPECT_TRUE(g->IsMatchAJouer(1));
    // The cell holds the winner, here the player of column 1, so the match now counts as played.
    g->GetBoite(1)->m_Joueur = 21;
    EXPECT_TRUE(g->IsMatchJoue(1));
    EXPECT_TRUE(g->IsEntree(9));
    EXPECT_FALSE(g->IsEntree(1));

    auto ar = Creer(&types, POULE_ALLER_RETOUR, 3, 1);
    // With return matches the lower half is in use too. No players were placed, so in a group the
    // position of the cell decides.
    EXPECT_TRUE(ar->IsMatch(3));
    EXPECT_FALSE(ar->IsMatch(4));
}

TEST_F(Recherche, QualifiersAndSeedsAcrossAGroupOfDraws) {
    auto a = Creer(&types, TABLEAU_NORMAL, 2, 2);
    auto b = Creer(&types, TABLEAU_NORMAL, 2, 2);
    auto c = Creer(&types, TABLEAU_NORMAL, 3, 1);
    b->m_Suite = true;
    // a and b form one group because b continues a; c starts the next group.
    Lier({a.get(), b.get(), c.get()});
    a->GetBoite(2)->SetQualifieSortant(1);
    a->GetBoite(1)->SetQualifieSortant(2);
    b->GetBoite(2)->SetQualifieSortant(3);
    b->GetBoite(1)->SetQualifieSortant(4);
    a->GetBoite(5)->SetTeteSerie(1);
    b->GetBoite(3)->SetTeteSerie(2);

    CTableau* trouve = nullptr;
    EXPECT_EQ(a->ChercherQualifieSortant(3, &trouve), 2);
    EXPECT_EQ(trouve, b.get());
    EXPECT_EQ(a->ChercherQualifieSortant(1, &trouve), 2);
    EXPECT_EQ(trouve, a.get());
    // A continuing draw searches from itself on, and knows of no place.
    EXPECT_EQ(b->ChercherQualifieSortant(1, &trouve), -1);
    EXPECT_EQ(trouve, nullptr);
    EXPECT_EQ(a->ChercherQualifieSortant(5), -1);
    EXPECT_EQ(a->ChercherQualifieSortant(-1), -1);
    EXPECT_EQ(a->ChercherQualifieSortant(0), -1);

    EXPECT_EQ(a->ChercherTeteSerie(2, &trouve), 3);
    EXPECT_EQ(trouve, b.get());
    // Number 0 accepts any seed, and the first draw of the group that has one wins.
    EXPECT_EQ(a->ChercherTeteSerie(0, &trouve), 5);
    EXPECT_EQ(trouve, a.get());
    EXPECT_EQ(a->ChercherTeteSerie(3), -1);
    EXPECT_EQ(c->ChercherTeteSerie(1), -1); // another group

    c->GetBoite(3)->SetQualifieEntrant(1);
    // -1 marks an incoming qualifier without a number.
    c->GetBoite(5)->SetQualifieEntrant(-1);
    EXPECT_EQ(c->ChercherQualifieEntrant(0), 5); // from the last box down
    EXPECT_EQ(c->ChercherQualifieEntrant(-1), 5);
    EXPECT_EQ(c->ChercherQualifieEntrant(1), 3);
    EXPECT_EQ(c->ChercherQualifieEntrant(2), -1);
    EXPECT_EQ(c->ChercherQualifieEntrant(-5), -1);
}

TEST_F(Recherche, AGroupOfRoundRobinsHasPlacesBeforeItsQualifiers) {
    auto p1 = Creer(&types, POULE_SIMPLE, 3, 2);
    auto p2 = Creer(&types, POULE_SIMPLE, 3, 1);
    p2->m_Suite = true;
    Lier({p1.get(), p2.get()});
    // The group offers 2 + 1 = 3 outgoing places. Numbers 1 to 3 give -2, meaning the place exists
    // but no box is marked yet, while 4 is beyond them and gives -1.
    EXPECT_EQ(p1->ChercherQualifieSortant(1), -2);
    EXPECT_EQ(p1->ChercherQualifieSortant(3), -2);
    EXPECT_EQ(p1->ChercherQualifieSortant(4), -1);
    EXPECT_EQ(p2->ChercherQualifieSortant(1), -1);
    p1->GetBoite(4)->SetQualifieSortant(1); // diagonal of player 1
    EXPECT_EQ(p1->ChercherQualifieSortant(1), 4);
}

TEST_F(Recherche, PlayersFoundAndRenumbered) {
    auto t = Creer(&types, TABLEAU_NORMAL, 2, 2); // box 0 is not used
    // Player 4 is also put in the unused box 0, to show that the search passes over it and answers
    // 5.
    t->GetBoite(0)->m_Joueur = 4;
    t->GetBoite(5)->m_Joueur = 4;
    t->GetBoite(3)->m_Joueur = 2;
    t->GetBoite(6)->m_Joueur = 7;
    EXPECT_EQ(t->ChercherJoueur(4), 5);
    EXPECT_EQ(t->ChercherJoueur(2), 3);
    EXPECT_EQ(t->ChercherJoueur(9), -1);
    EXPECT_EQ(t->ChercherJoueur(-1), -1);

    // Makes room for a new player number 4: 4 and above go up by one, so 4 becomes 5 and 7 becomes
    // 8, while 2 and the empty -1 stay.
    t->DecalerJoueursAjout(4);
    EXPECT_EQ(t->GetBoite(3)->m_Joueur, 2);
    EXPECT_EQ(t->GetBoite(5)->m_Joueur, 5);
    EXPECT_EQ(t->GetBoite(6)->m_Joueur, 8);
    EXPECT_EQ(t->GetBoite(4)->m_Joueur, -1);
    // The reverse shift touches only numbers above the removed one: 8 becomes 7, and the 5 itself
    // is left in place.
    t->DecalerJoueursSuppression(5);
    EXPECT_EQ(t->GetBoite(5)->m_Joueur, 5);
    EXPECT_EQ(t->GetBoite(6)->m_Joueur, 7);
    EXPECT_EQ(t->GetBoite(4)->m_Joueur, -1);
}

} // namespace
