/*
 * Checks the editing calls of CTableau, where the Tester methods answer 1 or 0 in advance and the
 * matching Set, Enlever and Deplacer methods make the change. The fixture links two knock-out
 * draws, so a player placed, renumbered or removed at an outgoing box of q can be followed to the
 * incoming box of p with the same number. Some refusals also post a message number, which Ids()
 * returns; a read leaves nothing for the next one, so an expected list covers the refusals since
 * the previous read. The last test repeats the link with a round robin as the source.
 */
#include <gtest/gtest.h>

#include "tests/model/tableauxtest.h"

namespace {

using tableauxtest::Creer;
using tableauxtest::Lier;

// A qualifying draw Q (outgoing 1 in box 2, 2 in box 1) feeding a main
// draw P of four levels.
class Edition : public ::testing::Test, protected tableauxtest::Fixture {
protected:
    // With two outgoing qualifiers box 0 is not used: boxes 1 and 2 are the outgoing matches and 3
    // to 6 feed them.
    std::unique_ptr<CTableau> q = Creer(&types, TABLEAU_NORMAL, 2, 2);
    // Fifteen boxes, 0 to 14. The boxes under box i are 2i+1 and 2i+2, so 7 and 8 stand under 3,
    // and 7 to 14 form the entry level. The box numbers in the tests follow from this.
    std::unique_ptr<CTableau> p = Creer(&types, TABLEAU_NORMAL, 4, 1);

    void SetUp() override {
        // The order matters: q comes first, so its outgoing numbers are the ones p's incoming
        // qualifiers refer to.
        Lier({q.get(), p.get()});
        q->GetBoite(2)->SetQualifieSortant(1);
        q->GetBoite(1)->SetQualifieSortant(2);
    }
    // Builds a loose box, outside any draw, to pass as the record argument of the editing calls. A
    // player of -1 means nobody.
    CBoite Enregistrement(int joueur, const char* sets = "") {
        CBoite b(&types);
        b.m_Joueur = static_cast<std::int16_t>(joueur);
        b.m_Score = Score(sets);
        return b;
    }
};

TEST_F(Edition, PlayersGoIntoFreeBoxesButNotOverIncomingQualifiers) {
    // The mark on box 3 stands in for the matches that would have produced its player, so boxes 7
    // and 8 below it become hidden.
    ASSERT_EQ(p->SetQualifieEntrant(3, 1, -1), 1);
    EXPECT_TRUE(p->GetBoite(7)->IsCachee());
    EXPECT_TRUE(p->GetBoite(8)->IsCachee());
    EXPECT_EQ(p->TesterJoueur(3, 5, false), 0);
    EXPECT_EQ(Ids(), std::vector<std::uint32_t>{2066});
    // The third argument forces the change: the same box that was just refused with 2066 is now
    // accepted, and no message is added, as the next read shows.
    EXPECT_EQ(p->TesterJoueur(3, 5, true), 1);
    EXPECT_EQ(p->TesterJoueur(7, 5, false), 0);
    EXPECT_EQ(Ids(), std::vector<std::uint32_t>{2067});
    EXPECT_EQ(p->TesterJoueur(9, 5, false), 1);
    EXPECT_TRUE(Ids().empty());

    ASSERT_EQ(p->SetJoueur(9, 5), 1);
    // Planning and entry number are filled in by hand so that the change of player below has
    // something to clear.
    p->GetBoite(9)->m_Date.SetValeur(CDate(3, 5, 2024).GetValeur());
    p->GetBoite(9)->m_NumeroEntree = 4;
    EXPECT_EQ(p->TesterJoueur(9, 5, false), 1);
    EXPECT_EQ(p->TesterJoueur(9, 6, false), 1);
    // Replacing player 5 by 6 is not a plain overwrite of m_Joueur: what belonged to the former
    // occupant, here the entry number and date, goes with him.
    ASSERT_EQ(p->SetJoueur(9, 6), 1);
    EXPECT_EQ(p->GetBoite(9)->m_Joueur, 6);
    EXPECT_EQ(p->GetBoite(9)->m_NumeroEntree, 0);
    EXPECT_TRUE(p->GetBoite(9)->m_Date.IsVide());

    // Clearing the qualifier shows the boxes below again.
    ASSERT_EQ(p->TesterQualifieEntrant(3, 0, -1), 1);
    ASSERT_EQ(p->SetQualifieEntrant(3, 0, -1), 1);
    EXPECT_FALSE(p->GetBoite(7)->IsCachee());
    EXPECT_FALSE(p->GetBoite(8)->IsCachee());
    EXPECT_EQ(p->GetBoite(3)->GetGenre(), 0);
}

TEST_F(Edition, OutOfRangeIsRefusedAndChangesNothing) {
    // One below the first box, one past the last (14), and one far outside.
    const int boites[] = {-1, 15, 600};
    for (int i : boites) {
        EXPECT_EQ(p->TesterJoueur(i, 1, true), 0);
        EXPECT_EQ(p->SetJoueur(i, 1), 0);
        EXPECT_EQ(p->TesterEnleverJoueur(i, true), 0);
        EXPECT_EQ(p->EnleverJoueur(i, true), 0);
        EXPECT_EQ(p->TesterTeteSerie(i, 1), 0);
        EXPECT_EQ(p->SetTeteSerie(i, 1), 0);
        EXPECT_EQ(p->TesterQualifieEntrant(i, 1, -1), 0);
        EXPECT_EQ(p->SetQualifieEntrant(i, 1, -1), 0);
        EXPECT_EQ(p->TesterQualifieSortant(i, 1), 0);
        EXPECT_EQ(p->SetQualifieSortant(i, 1), 0);
        EXPECT_EQ(p->TesterBoite(i, Enregistrement(1)), 0);
        EXPECT_EQ(p->SetBoite(i, Enregistrement(1)), 0);
        EXPECT_EQ(p->TesterDeplacerBoite(i, 7, nullptr), 0);
        // Here the bad index is the second argument, the box moved from, while the line above
        // tests it as the destination.
        EXPECT_EQ(p->DeplacerBoite(7, i, nullptr), 0);
        EXPECT_EQ(p->SetProgrammation(i, Enregistrement(1)), 0);
        EXPECT_EQ(p->SetPrevenus(i, Enregistrement(1)), 0);
    }
    // Box 0 of a two-outgoing draw is not one of its boxes.
    EXPECT_EQ(q->SetJoueur(0, 1), 0);
    EXPECT_EQ(q->GetBoite(0)->m_Joueur, -1);

    // Box 7 exists, so from here on it is the value that is out of range. Players below 0 cannot
    // be set, and seed and incoming numbers stop at 31. An incoming number of -1 is valid (a
    // qualifier without a number), but -2 is not.
    EXPECT_EQ(p->TesterJoueur(7, -2, true), 0);
    EXPECT_EQ(p->SetJoueur(7, -1), 0);
    EXPECT_EQ(p->SetJoueur(7, 8191), 0);
    EXPECT_EQ(p->TesterTeteSerie(7, 32), 0);
    EXPECT_EQ(p->SetTeteSerie(7, 32), 0);
    EXPECT_EQ(p->SetTeteSerie(7, -1), 0);
    EXPECT_EQ(p->TesterQualifieEntrant(7, 32, -1), 0);
    EXPECT_EQ(p->SetQualifieEntrant(7, -2, -1), 0);
    EXPECT_EQ(p->SetQualifieSortant(0, 40), 0);
    // Every box must still be blank, flags included, and the range refusals must have posted no
    // message.
    for (int i = 0; i < p->GetNbBoites(); ++i) {
        EXPECT_EQ(p->GetBoite(i)->m_Joueur, -1);
        EXPECT_EQ(p->GetBoite(i)->m_Flags, 0);
    }
    EXPECT_TRUE(Ids().empty());
}

TEST_F(Edition, OutgoingPlayersFollowIntoTheNextDraw) {
    // The incoming marks come first and their boxes are still empty, since q has no players yet.
    p->SetQualifieEntrant(7, 1, -1);
    p->SetQualifieEntrant(14, 2, -1);
    // Box 2 of q is outgoing 1, so player 5 also lands in box 7 of p, which waits for incoming 1.
    ASSERT_EQ(q->SetJoueur(2, 5), 1);
    EXPECT_EQ(p->GetBoite(7)->m_Joueur, 5);

    // Only into an empty box.
    p->SetJoueur(14, 9);
    ASSERT_EQ(q->SetJoueur(1, 6), 1);
    EXPECT_EQ(p->GetBoite(14)->m_Joueur, 9);

    // Removing the outgoing player removes him there too.
    EXPECT_EQ(q->TesterEnleverJoueur(2, false), 1);
    ASSERT_EQ(q->EnleverJoueur(2, false), 1);
    EXPECT_EQ(p->GetBoite(7)->m_Joueur, -1);
    // Only the player leaves; the box stays marked as incoming 1, ready for the next outgoing
    // player.
    EXPECT_EQ(p->GetBoite(7)->GetQualifieEntrant(), 1);

    // A locked next draw keeps its qualifiers' players.
    q->SetJoueur(2, 5);
    p->m_Verrouille = true;
    // Removing player 5 from q would also empty box 7 of the locked p, so it is refused, without a
    // message. Taking the outgoing mark away would have the same effect, but that refusal posts
    // 2077.
    EXPECT_EQ(q->TesterEnleverJoueur(2, false), 0);
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(q->TesterQualifieSortant(2, 0), 0);
    EXPECT_EQ(Ids(), std::vector<std::uint32_t>{2077});
    // Box 3 of q is not outgoing, so the lock on p does not concern it.
    EXPECT_EQ(q->TesterEnleverJoueur(3, false), 1);

    // An incoming qualifier's player stays unless forced out.
    EXPECT_EQ(p->TesterEnleverJoueur(7, false), 0);
    EXPECT_EQ(Ids(), std::vector<std::uint32_t>{2070});
    EXPECT_EQ(p->TesterEnleverJoueur(7, true), 1);
}

TEST_F(Edition, IncomingQualifiersTakeTheOutgoingPlayers) {
    q->SetJoueur(2, 5);
    // Without a player given, the previous group's outgoing player comes in.
    EXPECT_EQ(p->TesterQualifieEntrant(7, 1, -1), 1);
    // The -1 asks for a lookup: outgoing 1 is box 2 of q, whose player 5 is copied in.
    ASSERT_EQ(p->SetQualifieEntrant(7, 1, -1), 1);
    EXPECT_EQ(p->GetBoite(7)->m_Joueur, 5);
    // No such outgoing qualifier there.
    EXPECT_EQ(p->TesterQualifieEntrant(8, 3, -1), 0);
    EXPECT_EQ(Ids(), std::vector<std::uint32_t>{2072});
    // A number already given in the group: the player but no mark.
    EXPECT_EQ(p->TesterQualifieEntrant(9, 1, 6), 1);
    // Box 7 already holds incoming 1. Box 9 therefore receives the given player 6 as an ordinary
    // entry, and its kind stays 0.
    ASSERT_EQ(p->SetQualifieEntrant(9, 1, 6), 1);
    EXPECT_EQ(p->GetBoite(9)->m_Joueur, 6);
    EXPECT_EQ(p->GetBoite(9)->GetGenre(), 0);

    // In a knock-out draw no one may stand below a new qualifier.
    p->SetJoueur(11, 8);
    EXPECT_EQ(p->TesterQualifieEntrant(5, -1, -1), 0);
    EXPECT_EQ(p->TesterQualifieEntrant(6, -1, -1), 1);
    EXPECT_TRUE(Ids().empty());
    // Not over a seed or an outgoing qualifier; not in a hidden box.
    p->SetTeteSerie(12, 1);
    EXPECT_EQ(p->TesterQualifieEntrant(12, -1, -1), 0);
    EXPECT_EQ(q->TesterQualifieEntrant(2, -1, -1), 0);
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{2074, 2074}));
    // Hides box 13, which the next call then finds refused with 2071.
    p->SetQualifieEntrant(6, -1, -1);
    EXPECT_EQ(p->TesterQualifieEntrant(13, -1, -1), 0);
    EXPECT_EQ(Ids(), std::vector<std::uint32_t>{2071});

    // A locked draw keeps its incoming qualifiers and takes no player.
    q->SetJoueur(1, 6);
    p->m_Verrouille = true;
    EXPECT_EQ(p->TesterQualifieEntrant(7, 0, -1), 0);
    EXPECT_EQ(p->TesterQualifieEntrant(10, 2, -1), 0);
    EXPECT_TRUE(Ids().empty());
}

TEST_F(Edition, OutgoingMarksMoveTheirPlayerAlong) {
    p->SetQualifieEntrant(7, 1, -1);
    p->SetQualifieEntrant(8, 2, -1);
    p->SetQualifieEntrant(9, 3, -1);
    // Drops the outgoing 2 given in SetUp, so that player 5 enters a box without a mark and
    // nothing is carried over to p yet.
    q->GetBoite(1)->EffacerMarque();
    q->SetJoueur(1, 5);

    EXPECT_EQ(q->TesterQualifieSortant(1, 3), 1);
    // Marking a box that already has a player sends him on at once: incoming 3 is box 9 of p.
    ASSERT_EQ(q->SetQualifieSortant(1, 3), 1);
    EXPECT_EQ(p->GetBoite(9)->m_Joueur, 5);

    // Renumbered: the player moves from incoming 3 to incoming 2.
    EXPECT_EQ(q->TesterQualifieSortant(1, 2), 1);
    ASSERT_EQ(q->SetQualifieSortant(1, 2), 1);
    EXPECT_EQ(p->GetBoite(9)->m_Joueur, -1);
    EXPECT_EQ(p->GetBoite(8)->m_Joueur, 5);

    // Number 0 removes the mark, and with it the player from the incoming box he had reached.
    ASSERT_EQ(q->SetQualifieSortant(1, 0), 1);
    EXPECT_EQ(p->GetBoite(8)->m_Joueur, -1);
    EXPECT_EQ(q->GetBoite(1)->GetGenre(), 0);

    // Not over a seed or an incoming qualifier, not in a hidden box.
    q->SetTeteSerie(3, 1);
    EXPECT_EQ(q->TesterQualifieSortant(3, 4), 0);
    EXPECT_EQ(p->TesterQualifieSortant(7, 4), 0);
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{2076, 2076}));
    // Boxes 9 and 10 lie under box 4 and become hidden, which gives the 2075 below.
    p->SetQualifieEntrant(4, -1, -1);
    EXPECT_EQ(p->TesterQualifieSortant(10, 4), 0);
    EXPECT_EQ(Ids(), std::vector<std::uint32_t>{2075});
}

TEST_F(Edition, ResultsAndNotificationsLockTheDraw) {
    p->SetJoueur(7, 1);
    p->SetJoueur(8, 2);
    EXPECT_EQ(p->TesterJoueurScore(3, Enregistrement(1, "6/4 6/4")), 1);
    // Boxes 7 and 8 feed box 3, so this records player 1 as the winner over player 2. Recording a
    // result locks the draw.
    ASSERT_EQ(p->SetJoueurScore(3, Enregistrement(1, "6/4 6/4")), 1);
    EXPECT_TRUE(p->m_Verrouille);
    EXPECT_STREQ(p->GetBoite(3)->m_Score->GetTexte(), "6/4 6/4");

    p->m_Verrouille = false;
    // The lock is lifted by hand first, to show that storing an empty result does not set it
    // again.
    ASSERT_EQ(p->SetJoueurScore(3, Enregistrement(-1)), 1);
    EXPECT_FALSE(p->m_Verrouille);
    EXPECT_EQ(p->GetBoite(3)->m_Joueur, -1);

    CBoite prevenu(&types);
    prevenu.SetRecoit(1, true);
    ASSERT_EQ(p->SetPrevenus(3, prevenu), 1);
    // A plain receive flag is copied without locking; only once a player is recorded as notified,
    // below, is the draw locked.
    EXPECT_FALSE(p->m_Verrouille);
    EXPECT_EQ(p->GetBoite(3)->GetRecoit(1), 1);
    prevenu.SetPrevenu(0, PREVENU_REPONDEUR);
    ASSERT_EQ(p->SetPrevenus(3, prevenu), 1);
    EXPECT_TRUE(p->m_Verrouille);
    EXPECT_EQ(p->GetBoite(3)->GetPrevenu(0), PREVENU_REPONDEUR);

    // A locked draw refuses a whole box.
    EXPECT_EQ(p->TesterBoite(9, Enregistrement(4)), 0);
}

TEST_F(Edition, PlanningAndSeeds) {
    CBoite plan(&types);
    plan.m_Court = 2;
    // Times are minutes after midnight, so this is 9:00.
    plan.m_Heure.SetValeur(9 * 60);
    EXPECT_EQ(p->TesterProgrammation(3, plan), 1);
    ASSERT_EQ(p->SetProgrammation(3, plan), 1);
    EXPECT_EQ(p->GetBoite(3)->m_Court, 2);
    ASSERT_EQ(p->Deprogrammer(3), 1);
    EXPECT_EQ(p->GetBoite(3)->m_Court, -1);
    EXPECT_TRUE(p->GetBoite(3)->m_Heure.IsVide());

    // A round robin of three has cells 0 to 8, numbered row * 3 + column, followed by player boxes
    // 9 to 11. Cell 1 is row 0 against column 1, and cell 3 is its mirror image.
    auto g = Creer(&types, POULE_SIMPLE, 3, 1);
    EXPECT_EQ(g->TesterProgrammation(1, plan), 1);
    EXPECT_EQ(g->TesterProgrammation(3, plan), 0); // hidden cell
    EXPECT_EQ(g->TesterProgrammation(9, plan), 0); // player box

    p->GetBoite(12)->m_Flags = BOITE_RECOIT | BOITE_CACHEE;
    EXPECT_EQ(p->TesterTeteSerie(12, 2), 0);
    EXPECT_EQ(Ids(), std::vector<std::uint32_t>{2073});
    p->GetBoite(12)->m_Flags = BOITE_RECOIT;
    // 31 is the highest seed accepted. The seed number shares m_Flags with other bits, so setting
    // and clearing it must leave BOITE_RECOIT as it was.
    ASSERT_EQ(p->SetTeteSerie(12, 31), 1);
    EXPECT_EQ(p->GetBoite(12)->GetTeteSerie(), 31);
    EXPECT_EQ(p->GetBoite(12)->GetRecoit(1), 1);
    ASSERT_EQ(p->SetTeteSerie(12, 0), 1);
    EXPECT_EQ(p->GetBoite(12)->m_Flags, BOITE_RECOIT);
}

TEST_F(Edition, WholeBoxesAndMoves) {
    p->SetJoueur(7, 1);
    p->SetJoueur(8, 2);
    p->SetTeteSerie(7, 1);
    CBoite record = Enregistrement(3);
    record.m_Note = "retard";
    record.SetTeteSerie(2);
    EXPECT_EQ(p->TesterBoite(10, record), 1);
    ASSERT_EQ(p->SetBoite(10, record), 1);
    EXPECT_EQ(p->GetBoite(10)->m_Joueur, 3);
    EXPECT_EQ(p->GetBoite(10)->GetTeteSerie(), 2);
    EXPECT_EQ(p->GetBoite(10)->m_Note, "retard");

    // Swap boxes 7 and 10: box 10's content goes to 7, box 10 takes 7's.
    const CBoite sept(*p->GetBoite(7));
    EXPECT_EQ(p->TesterDeplacerBoite(7, 10, &sept), 1);
    // The arguments are destination, source, and what to leave in the source.
    ASSERT_EQ(p->DeplacerBoite(7, 10, &sept), 1);
    EXPECT_EQ(p->GetBoite(7)->m_Joueur, 3);
    EXPECT_EQ(p->GetBoite(7)->GetTeteSerie(), 2);
    EXPECT_EQ(p->GetBoite(10)->m_Joueur, 1);
    EXPECT_EQ(p->GetBoite(10)->GetTeteSerie(), 1);

    // A move to an empty box leaves an empty box behind.
    ASSERT_EQ(p->DeplacerBoite(12, 8, nullptr), 1);
    EXPECT_EQ(p->GetBoite(12)->m_Joueur, 2);
    EXPECT_EQ(p->GetBoite(8)->m_Joueur, -1);

    // A whole incoming-qualifier box.
    CBoite qualifie(&types);
    // The record names only the incoming number. Its player, 6, is looked up in q, where box 1 is
    // outgoing 2.
    qualifie.SetQualifieEntrant(2);
    q->SetJoueur(1, 6);
    EXPECT_EQ(p->TesterBoite(13, qualifie), 1);
    ASSERT_EQ(p->SetBoite(13, qualifie), 1);
    EXPECT_EQ(p->GetBoite(13)->GetQualifieEntrant(), 2);
    EXPECT_EQ(p->GetBoite(13)->m_Joueur, 6);
}

TEST_F(Edition, GroupOutgoingMarksSitOnTheDiagonal) {
    auto g = Creer(&types, POULE_SIMPLE, 3, 1);
    auto f = Creer(&types, TABLEAU_NORMAL, 2, 1);
    Lier({g.get(), f.get()});
    f->SetQualifieEntrant(2, 1, -1);
    for (int k = 0; k < 3; ++k)
        g->SetJoueur(9 + k, 20 + k);
    EXPECT_EQ(g->TesterQualifieSortant(4, 1), 1);
    // Cell 4 is row 1, column 1, so it stands for the player in box 9 + 1, number 21. The mark
    // copies him into the cell, and from there he goes on to incoming 1 of f.
    ASSERT_EQ(g->SetQualifieSortant(4, 1), 1);
    EXPECT_EQ(g->GetBoite(4)->GetQualifieSortant(), 1);
    EXPECT_EQ(g->GetBoite(4)->m_Joueur, 21);
    EXPECT_EQ(f->GetBoite(2)->m_Joueur, 21);
    // Outside the diagonal mark the cell has no player of its own, so clearing the mark empties
    // both the cell and the box in f.
    ASSERT_EQ(g->SetQualifieSortant(4, 0), 1);
    EXPECT_EQ(g->GetBoite(4)->m_Joueur, -1);
    EXPECT_EQ(f->GetBoite(2)->m_Joueur, -1);
}

} // namespace
