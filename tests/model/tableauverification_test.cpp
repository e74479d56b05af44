/*
 * Checks the consistency messages a draw reports about itself, its players and its neighbours. The
 * main test runs a table of cases: for each message a small tournament is built twice, once with
 * the fault and once without, Verifier is run on one draw, and the posted lines are searched for
 * the number. The helpers write straight into the document, so states that the editing calls might
 * refuse can be set up. Two further tests cover the content and order of the lines, the list of
 * unplanned matches and the test for unused boxes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "tests/model/tableauxtest.h"

namespace {

using tableauxtest::Creer;

// Each case builds a small tournament with (faute) or without the fault
// that raises one message, then checks one of its draws.
class Verification : public ::testing::Test, protected tableauxtest::Fixture {
protected:
    // Empties the document and gives it a single event, number 0. Player numbers start again from
    // 0 as well, which the cases rely on when they name players by number.
    void Nouveau() {
        doc.DeleteContents();
        CEpreuve e(&types, 3);
        ASSERT_TRUE(doc.AjouterEpreuve(0, e));
    }
    CEpreuve& E() { return *doc.GetEpreuve(0); }
    // Appends a draw to the event and returns the event's own draw, not t, which is freed on
    // return. Some cases keep using the reference after adding another draw.
    CTableau& T(std::uint8_t type, int colonnes, int sortants, bool suite = false) {
        CEpreuve& e = E();
        auto t = Creer(&types, type, colonnes, sortants);
        t->m_Suite = suite;
        EXPECT_TRUE(e.AjouterTableau(e.GetNbTableaux(), *t));
        return *e.GetTableau(e.GetNbTableaux() - 1);
    }
    // Registers a player named after his number (J0, J1 and so on) and returns that number. The
    // default inscriptions value of 1 makes him registered for the event; case 2042 passes 2 to
    // break that.
    int J(const char* classement, const char* club = "", std::uint8_t flags = 0,
          std::uint32_t inscriptions = 1) {
        CJoueur j(&types, false);
        const int n = doc.GetNbJoueurs();
        j.m_Nom = "J" + std::to_string(n);
        j.m_Classement->SetTexte(classement, 0);
        j.m_Club = club;
        j.m_Flags = flags;
        const int i = doc.AjouterJoueur(n, j, nullptr, false);
        EXPECT_EQ(i, n);
        doc.GetJoueur(i)->m_Inscriptions = inscriptions;
        return i;
    }
    // A player straight into a box, and a result.
    void P(CTableau& t, int i, int j) { t.GetBoite(i)->m_Joueur = static_cast<std::int16_t>(j); }
    void R(CTableau& t, int i, int j, const char* sets = "6/3 6/3") {
        P(t, i, j);
        t.GetBoite(i)->m_Score = Score(sets);
    }
    // Minutes count from midnight, so 600 is 10:00; a court of -1 means none.
    void Jour(CTableau& t, int i, CDate d, int minutes = 0, int court = -1) {
        t.GetBoite(i)->m_Date = d;
        t.GetBoite(i)->m_Heure.SetValeur(static_cast<std::uint16_t>(minutes));
        t.GetBoite(i)->m_Court = static_cast<std::int16_t>(court);
    }
    // A two-round knock-out draw (boxes 3 to 6 enter) with four ranked,
    // registered players of different clubs.
    CTableau& Quatre() {
        // Called on a new document this creates players 0 to 3 in boxes 3 to 6, so player 0 (15,
        // club A) meets player 1 in box 1, and 2 meets 3 in box 2. The cases change one detail of
        // this.
        CTableau& t = T(TABLEAU_NORMAL, 3, 1);
        P(t, 3, J("15", "A"));
        P(t, 4, J("30", "B"));
        P(t, 5, J("30/1", "C"));
        P(t, 6, J("40", "D"));
        return t;
    }
    void Tournoi(CDate debut, CDate fin) {
        doc.m_Infos.m_Debut = debut;
        doc.m_Infos.m_Fin = fin;
        // The dates were written directly into the fields, so the planning is invalidated by hand
        // after them.
        doc.InvaliderPlanning();
    }

    // One message number, the function that builds the tournament with (true) or without (false)
    // its fault, and the index of the draw to check. An index of -1 stands for the last draw, for
    // cases where the number of draws differs between the two runs.
    struct Cas {
        std::uint32_t id;
        std::function<void(bool)> preparer;
        int tableau = 0;
    };
};

// Days d1 to d3 are consecutive, starting on Monday 10 June 2024; d9 lies outside any period the
// cases set.
const CDate d1(10, 6, 2024), d2(11, 6, 2024), d3(12, 6, 2024), d9(20, 6, 2024);

TEST_F(Verification, EachMessageHasItsFault) {
    const std::vector<Cas> cas = {
        {2101,
         [&](bool f) {
             CTableau& t = T(TABLEAU_NORMAL, 2, 1);
             // The maximum is the strongest ranking admitted. 15/1 is stronger than 30, so the
             // faulty run has its limits the wrong way round.
             t.m_ClassementMax = Classement(f ? "30" : "15/1");
             t.m_ClassementMin = Classement(f ? "15/1" : "30");
         }},
        {2039,
         [&](bool f) {
             E().m_ClassementMax = Classement("15");
             // 4/6 is stronger than the event's own limit of 15, while 30 lies within it.
             T(TABLEAU_NORMAL, 2, 1).m_ClassementMax = Classement(f ? "4/6" : "30");
         }},
        {2096,
         [&](bool f) {
             // In the faulty run the continuing draw is the first of the event and has nothing to
             // continue.
             if (!f) T(TABLEAU_NORMAL, 2, 1);
             T(TABLEAU_NORMAL, 2, 1, true);
         },
         -1},
        {2097,
         [&](bool f) {
             T(TABLEAU_NORMAL, 2, 2);
             T(f ? TABLEAU_FINAL : TABLEAU_NORMAL, 2, 2, true);
         },
         1},
        {2098,
         [&](bool f) {
             T(TABLEAU_NORMAL, 2, 2).m_ClassementMin = Classement("30");
             T(TABLEAU_NORMAL, 2, 2, true).m_ClassementMin = Classement(f ? "40" : "30");
         },
         1},
        {2099,
         [&](bool f) {
             T(TABLEAU_NORMAL, 2, 2).m_ClassementMax = Classement("15");
             T(TABLEAU_NORMAL, 2, 2, true).m_ClassementMax = Classement(f ? "" : "15");
         },
         1},
        {2040,
         [&](bool f) {
             T(TABLEAU_NORMAL, 2, 2).m_ClassementMax = Classement("30");
             // The first draw goes up to 30, so a following draw that admits 30/1 reaches back
             // below that limit; starting at 15 it does not.
             T(TABLEAU_NORMAL, 2, 1).m_ClassementMin = Classement(f ? "30/1" : "15");
         },
         1},
        {2041,
         [&](bool f) {
             T(TABLEAU_NORMAL, 2, 2).m_ClassementMax = Classement("30");
             // The same pair of draws as for 2040, but checked from the earlier draw, since the
             // index defaults to 0.
             T(TABLEAU_NORMAL, 2, 1).m_ClassementMin = Classement(f ? "30/1" : "15");
         }},
        {2108,
         [&](bool f) {
             CTableau& t = T(TABLEAU_NORMAL, 1, 3);
             t.GetBoite(6)->SetQualifieSortant(1);
             // With 1 and 3 given, number 2 is missing. With 1 and 2 the third place is simply
             // unmarked, which does not raise this message.
             t.GetBoite(5)->SetQualifieSortant(f ? 3 : 2);
         }},
        {2104,
         [&](bool f) {
             CTableau& g = T(POULE_SIMPLE, 3, 2);
             for (int k = 0; k < 3; ++k) {
                 P(g, 9 + k, J("30"));
                 g.GetBoite(9 + k)->SetRangPoule(static_cast<std::uint8_t>(k + 1));
             }
             g.SetQualifieSortant(0, 1);
             // Cells 0, 4 and 8 are the diagonal of players ranked 1, 2 and 3. Outgoing 2 on cell
             // 8 would go to the third-ranked player.
             g.SetQualifieSortant(f ? 8 : 4, 2);
         }},
        {2110,
         [&](bool f) {
             CTableau& g = T(POULE_SIMPLE, 3, 1);
             // Leaving out k = 0 keeps player box 9 empty, although diagonal cell 0, which belongs
             // to it, is marked outgoing.
             for (int k = f ? 1 : 0; k < 3; ++k)
                 P(g, 9 + k, J("30"));
             g.GetBoite(0)->SetQualifieSortant(1);
         }},
        {2030,
         [&](bool f) {
             CTableau& t = T(TABLEAU_NORMAL, 3, 1);
             const int a = J("15");
             P(t, 3, a);
             if (!f) P(t, 4, J("30"));
             // Player a wins box 1, but in the faulty run box 4 is empty and he had no opponent.
             R(t, 1, a);
         }},
        {2019,
         [&](bool f) {
             CTableau& t = Quatre();
             // The new player, number 4, stands in neither box 3 nor box 4, so he cannot have won
             // box 1.
             R(t, 1, f ? J("30") : 0);
         }},
        {2026,
         [&](bool f) {
             CTableau& t = Quatre();
             t.GetBoite(4)->m_NumeroEntree = f ? -2 : 2;
         }},
        {2017,
         [&](bool f) {
             CTableau& t = Quatre();
             P(t, 6, J(f ? "" : "40"));
         }},
        {2027,
         [&](bool f) {
             CTableau& t = Quatre();
             t.m_ClassementMin = Classement(f ? "30/1" : "40");
         }},
        {2102,
         [&](bool f) {
             CTableau& t = Quatre();
             P(t, 5, -1);
             P(t, 6, -1);
             // With boxes 5 and 6 empty this player enters in round 2. Ranked 30 he is weaker than
             // the 15 who starts a round earlier; 5/6 is stronger than both first-round players.
             P(t, 2, J(f ? "30" : "5/6"));
         }},
        {2042,
         [&](bool f) {
             CTableau& t = Quatre();
             P(t, 4, J("30", "E", 0, f ? 2 : 1));
         }},
        {2015,
         [&](bool f) {
             CTableau& t = Quatre();
             P(t, 4, J("30", "E", f ? 1 : 0));
         }},
        {2051,
         [&](bool f) {
             CTableau& t = Quatre();
             E().m_Categorie->SetCode(2, 0);
             for (int j = 0; j < doc.GetNbJoueurs(); ++j)
                 doc.GetJoueur(j)->m_Categorie->SetCode(2, 0);
             doc.GetJoueur(t.GetBoite(5)->m_Joueur)->m_Categorie->SetCode(f ? 3 : 2, 0);
         }},
        {2093,
         [&](bool f) {
             CTableau& t = Quatre();
             // Box 3 is an entry, not a match, so it has no result to carry.
             if (f) t.GetBoite(3)->m_Score = Score("6/0 6/0");
         }},
        {2106,
         [&](bool f) {
             CTableau& t = Quatre();
             P(t, 1, 0);
             if (!f) t.GetBoite(1)->m_Score = Score("6/0 6/0");
         }},
        {2028,
         [&](bool f) {
             CTableau& t = Quatre();
             R(t, 1, f ? -1 : 0);
         }},
        {2029,
         [&](bool f) {
             CTableau& t = Quatre();
             R(t, 1, 0, f ? "6/4 x" : "6/1 6/1");
         }},
        {2032,
         [&](bool f) {
             Quatre();
             // Players 0 and 1 meet in box 1. Club "a" against "A" counts as the same club, so the
             // comparison ignores case.
             doc.GetJoueur(1)->m_Club = f ? "a" : "Z";
         }},
        {2043,
         [&](bool f) {
             // Box 2's bye meets the winner of boxes 3 and 4 in round 2.
             CTableau& t = T(TABLEAU_NORMAL, 3, 1);
             P(t, 3, J("15", "A"));
             P(t, 4, J("30", "B"));
             P(t, 2, J("5/6", f ? "b" : "F"));
         }},
        {2080,
         [&](bool f) {
             E().m_Debut = d2;
             E().m_Fin = d3;
             Jour(Quatre(), 1, f ? d1 : d2);
         }},
        {2126,
         [&](bool f) {
             Tournoi(d1, d3);
             Jour(Quatre(), 1, f ? d9 : d3, 600);
         }},
        {2083,
         [&](bool f) {
             Tournoi(d1, d3);
             doc.AjouterCourt(0, "Central");
             CTableau& t = Quatre();
             Jour(t, 1, d1, 600, 0);
             // On the same court, a start 60 minutes after the first match overlaps it and one 100
             // minutes after does not.
             Jour(t, 2, d1, f ? 660 : 700, 0);
         }},
        {2081,
         [&](bool f) {
             CTableau& t = Quatre();
             Jour(t, 1, d2, 600);
             // Box 0 is the final, fed by box 1; in the faulty run it is set a day before the
             // match that supplies one of its players.
             Jour(t, 0, f ? d1 : d3, 600);
         }},
        {2087,
         [&](bool f) {
             Tournoi(d1, d3);
             doc.AjouterCourt(0, "Central");
             // The match has a day and a time, but a court exists and none is given.
             Jour(Quatre(), 1, d1, 600, f ? -1 : 0);
         }},
        {2033,
         [&](bool f) {
             if (!f) T(TABLEAU_NORMAL, 1, 1).GetBoite(0)->SetQualifieSortant(1);
             CTableau& t = T(TABLEAU_NORMAL, 2, 1);
             t.GetBoite(2)->SetQualifieEntrant(1);
         },
         -1},
        {2034,
         [&](bool f) {
             CTableau& q = T(TABLEAU_NORMAL, 1, 2);
             q.GetBoite(1)->SetQualifieSortant(1);
             q.GetBoite(2)->SetQualifieSortant(2);
             CTableau& t = T(TABLEAU_NORMAL, 2, 1);
             t.GetBoite(2)->SetQualifieEntrant(1);
             t.GetBoite(1)->SetQualifieEntrant(f ? 1 : 2);
         },
         1},
        {2035,
         [&](bool f) {
             T(TABLEAU_NORMAL, 1, 1).GetBoite(0)->SetQualifieSortant(1);
             T(TABLEAU_NORMAL, 2, 1).GetBoite(2)->SetQualifieEntrant(f ? 2 : 1);
         },
         1},
        {2036,
         [&](bool f) {
             CTableau& q = T(TABLEAU_NORMAL, 1, 1);
             q.GetBoite(0)->SetQualifieSortant(1);
             P(q, 0, J("30"));
             CTableau& t = T(TABLEAU_NORMAL, 2, 1);
             t.GetBoite(2)->SetQualifieEntrant(1);
             // Outgoing 1 holds player 0, so the incoming box must hold him too; the faulty run
             // puts a newly registered player there.
             P(t, 2, f ? J("30") : 0);
         },
         1},
        {2037,
         [&](bool f) {
             CTableau& t = T(TABLEAU_NORMAL, 1, 2);
             t.GetBoite(1)->SetQualifieSortant(1);
             // Outgoing numbers are unique over the whole group, so the continuing draw may not
             // reuse the 1. The 3 set next makes the sound run a complete 1 to 3.
             T(TABLEAU_NORMAL, 1, 1, true).GetBoite(0)->SetQualifieSortant(f ? 1 : 2);
             t.GetBoite(2)->SetQualifieSortant(3);
         }},
        {2046,
         [&](bool f) {
             CTableau& t = T(TABLEAU_FINAL, 2, 1);
             if (f) t.GetBoite(0)->SetQualifieSortant(1);
         }},
        {2047,
         [&](bool f) {
             CTableau& t = Quatre();
             t.GetBoite(3)->SetTeteSerie(1);
             t.GetBoite(6)->SetTeteSerie(f ? 3 : 2);
         }},
        {2048,
         [&](bool f) {
             CTableau& t = Quatre();
             // Box 1 is still an unplayed match, so a seed there marks nobody who enters the draw.
             t.GetBoite(f ? 1 : 3)->SetTeteSerie(1);
         }},
        {2049,
         [&](bool f) {
             CTableau& t = Quatre();
             t.GetBoite(3)->SetTeteSerie(1);
             t.GetBoite(6)->SetTeteSerie(f ? 1 : 2);
         }},
        {2031,
         [&](bool f) {
             CTableau& q = T(TABLEAU_NORMAL, 1, 2);
             q.GetBoite(1)->SetQualifieSortant(1);
             q.GetBoite(2)->SetQualifieSortant(2);
             CTableau& t = T(TABLEAU_NORMAL, 2, 1);
             t.GetBoite(2)->SetQualifieEntrant(1);
             // Without this line outgoing 2 of the previous draw has no place to go.
             if (!f) t.GetBoite(1)->SetQualifieEntrant(2);
         },
         1},
        {2125,
         [&](bool f) {
             CTableau& g = T(POULE_SIMPLE, 3, 2);
             for (int k = 0; k < 3; ++k)
                 P(g, 9 + k, J("30"));
             g.SetQualifieSortant(0, 1);
             if (!f) g.SetQualifieSortant(4, 2);
         }},
        {2100,
         [&](bool f) {
             T(TABLEAU_FINAL, 2, 1);
             // The final draw is the one checked; the fault lies in the draw that continues it.
             if (f) T(TABLEAU_NORMAL, 2, 1, true);
         }},
        {2124, [&](bool f) { T(TABLEAU_FINAL, 2, f ? 2 : 1); }},
    };
    for (const Cas& c : cas) {
        for (bool faute : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.id << (faute ? " raised" : " not raised"));
            Nouveau();
            c.preparer(faute);
            // The -1 is resolved only after the draws have been built.
            const int t = c.tableau >= 0 ? c.tableau : E().GetNbTableaux() - 1;
            const int resultat = E().GetTableau(t)->Verifier(doc, 0, t);
            const std::vector<tableauxtest::Ligne> lignes = tableauxtest::Lignes(doc);
            const bool vu = std::any_of(lignes.begin(), lignes.end(),
                                        [&](const tableauxtest::Ligne& l) { return l.id == c.id; });
            EXPECT_EQ(vu, faute);
            // These three are warnings: they are posted, but Verifier still returns 1.
            const bool avertissement = c.id == 2042 || c.id == 2015 || c.id == 2051;
            if (faute && !avertissement) {
                EXPECT_EQ(resultat, 0);
            }
            if (!faute || avertissement) {
                // The other fixtures are clean.
                EXPECT_EQ(resultat, 1);
                // A sound tournament, or one with a mere warning, must post no error at all.
                // Faulty runs are not held to this, since one fault may bring on further messages.
                for (const auto& l : lignes)
                    if (l.id != 2042 && l.id != 2015 && l.id != 2051)
                        ADD_FAILURE() << "also " << l.id << ": " << l.texte;
            }
        }
    }
}

TEST_F(Verification, ReferencesAndCounts) {
    // One line per missing outgoing number; overlapping matches each report.
    Nouveau();
    CTableau& q = T(TABLEAU_NORMAL, 1, 4);
    q.GetBoite(6)->SetQualifieSortant(1);
    q.GetBoite(5)->SetQualifieSortant(4);
    EXPECT_EQ(q.Verifier(doc, 0, 0), 0);
    // Numbers 2 and 3 are missing below the highest one given, 4, which makes two lines.
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{2108, 2108}));

    Nouveau();
    Tournoi(d1, d3);
    doc.AjouterCourt(0, "Central");
    CTableau& t = Quatre();
    Jour(t, 1, d1, 600, 0);
    Jour(t, 2, d1, 630, 0);
    EXPECT_EQ(t.Verifier(doc, 0, 0), 0);
    const auto lignes = tableauxtest::Lignes(doc);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].id, 2083u);
    // Boxes are checked from the last one down, so box 2 reports before box 1.
    EXPECT_EQ(lignes[0].boite, 2);
    EXPECT_EQ(lignes[1].boite, 1);
    // The accented letter is a single byte, so the expected text is not UTF-8. The escape ends at
    // the n, which is not a hexadecimal digit. The time is that of box 2, 630 minutes or 10h30.
    EXPECT_EQ(lignes[0].texte, "Cr\xE9neau du match recouvre un autre match (Lundi 10 Juin 10h30)");
    EXPECT_EQ(lignes[0].tableau, 0);

    // A ranking out of the limits names it, with the player.
    Nouveau();
    CTableau& u = Quatre();
    // Both 30/1 (box 5) and 40 (box 6) are weaker than 30, hence two lines, box 6 first.
    u.m_ClassementMin = Classement("30");
    EXPECT_EQ(u.Verifier(doc, 0, 0), 0);
    const auto l = tableauxtest::Lignes(doc);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].id, 2027u);
    EXPECT_EQ(l[0].boite, 6);
    EXPECT_EQ(l[0].joueur, 3);
    // A search limited to position 0 tests for a prefix, so the rest of the message is left open.
    EXPECT_EQ(l[0].texte.rfind("Classement 40 incompatible avec les limites du tableau", 0), 0u);
    EXPECT_EQ(l[1].boite, 5);
}

TEST_F(Verification, UnplannedMatchesAndUnusedBoxes) {
    Nouveau();
    CTableau& t = Quatre();
    t.ListerMatchesNonPlanifies(doc, 0, 0);
    EXPECT_TRUE(Ids().empty()); // no planning days
    Tournoi(d1, d3);
    // Box 2 is now planned and the final has no players yet, which leaves box 1 as the one match
    // to list.
    Jour(t, 2, d1, 600);
    t.ListerMatchesNonPlanifies(doc, 0, 0);
    auto lignes = tableauxtest::Lignes(doc);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].boite, 1);
    // The second feeding box's player first.
    EXPECT_EQ(lignes[0].texte.rfind("J1", 0), 0u) << lignes[0].texte;
    EXPECT_NE(lignes[0].texte.find(" / J0"), std::string::npos) << lignes[0].texte;
    // With courts, a match without one is not planned either.
    doc.AjouterCourt(0, "Central");
    t.ListerMatchesNonPlanifies(doc, 0, 0);
    // Box 2 has a time but no court, so it joins box 1 in the list.
    EXPECT_EQ(tableauxtest::Lignes(doc).size(), 2u);

    CTableau& k = T(TABLEAU_NORMAL, 3, 1);
    P(k, 3, 0);
    P(k, 4, 1);
    k.GetBoite(6)->SetQualifieEntrant(1);
    EXPECT_FALSE(k.IsBoiteInutilisee(1));
    EXPECT_FALSE(k.IsBoiteInutilisee(2)); // a qualifier below
    // Nobody is in box 5 and nothing lies below it, whereas box 0 is in use through the boxes
    // underneath.
    EXPECT_TRUE(k.IsBoiteInutilisee(5));
    EXPECT_FALSE(k.IsBoiteInutilisee(0));
    EXPECT_TRUE(k.IsBoiteInutilisee(-1));
    // Once both players and the mark are gone, nothing is left below the final and it becomes
    // unused too.
    P(k, 4, -1);
    k.GetBoite(6)->EffacerMarque();
    P(k, 3, -1);
    EXPECT_TRUE(k.IsBoiteInutilisee(0));

    CTableau& g = T(POULE_SIMPLE, 3, 1);
    // In a group the position decides, even without players: the diagonal and the hidden lower
    // half are unused, while match cells and player boxes are in use. With return matches only the
    // diagonal of the two cells checked is unused.
    EXPECT_TRUE(g.IsBoiteInutilisee(0));
    EXPECT_TRUE(g.IsBoiteInutilisee(3));
    EXPECT_FALSE(g.IsBoiteInutilisee(1));
    EXPECT_FALSE(g.IsBoiteInutilisee(9));
    CTableau& ar = T(POULE_ALLER_RETOUR, 3, 1);
    EXPECT_FALSE(ar.IsBoiteInutilisee(3));
    EXPECT_TRUE(ar.IsBoiteInutilisee(4));
}

} // namespace
