// Scores: table-tennis games up to 50 points in their 11 stored bytes, and
// the Swiss libraries' tennis sets; what a score is worth for each side.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/types_other/bibliotheques.h"

namespace {

using testautres::Plugin;
using testautres::Ref;

// Checks scores from the typed text to the stored bytes and on to what they are worth in a round
// robin. Reading cases go through verifierLectures, which sets each one on a new object and
// compares the sets, the full text, the validity and the flags. The storage tests fix the byte
// layouts, which differ: two bytes a set for table tennis, one for the Swiss library. The last
// test needs a format object as well, since its key decides how a retired match is played out.
// Flags go in the order walkover, retirement, defaulting winner.
struct Lecture {
    const char* texte;
    bool wo, ab, vd;
    // The sets alone; complet below adds "Ab" for a retirement and becomes "W.O." for a walkover.
    const char* sets;
    const char* complet;
    bool valide;
};

void verifierLectures(Plugin& p, const std::vector<Lecture>& cas) {
    Ref<IObjectFactory> f(p.fabrique());
    for (const Lecture& c : cas) {
        Ref<IScore> s(f.get(), TYPE_SCORE);
        // The setter answers 1 even for a null or unreadable text, so a bad score is told by
        // IsValide, not by this result.
        EXPECT_EQ(s->SetTexte(c.texte, c.wo, c.ab, c.vd), 1);
        EXPECT_STREQ(s->GetSets(), c.sets) << c.texte;
        EXPECT_STREQ(s->GetTexte(), c.complet) << c.texte;
        EXPECT_EQ(s->IsValide(), c.valide) << c.texte;
        EXPECT_EQ(s->IsWO(), c.wo) << c.texte;
        EXPECT_EQ(s->IsAbandon(), c.ab) << c.texte;
        EXPECT_EQ(s->IsVainqueurDefaillant(), c.vd) << c.texte;
    }
}

TEST(ScoreTt, ReadingAndWriting) {
    // A number stops at the last digit that keeps it within 50: "51/49" keeps 5, the other side
    // stays 0, and the score is invalid because text is left unread. The sets read so far are
    // still shown. A retirement excuses an unfinished set, so 24/21 passes with that flag and
    // fails without it, while two flags together are refused. A text without digits, or none at
    // all, is an empty score and valid.
    const std::vector<Lecture> cas = {
        // Each set's sides joined by any of / \ . , - = and the sets by a
        // blank, a tab or "_".
        {"21/15 18-21 21=19", 0, 0, 0, "21/15 18/21 21/19", "21/15 18/21 21/19", true},
        {"21-15 18-21 21-19", 0, 0, 0, "21/15 18/21 21/19", "21/15 18/21 21/19", true},
        {"11.5_11,7\t11\\9", 0, 0, 0, "11/5 11/7 11/9", "11/5 11/7 11/9", true},
        {" 11 / 5   11 / 7 ", 0, 0, 0, "11/5 11/7", "11/5 11/7", true},
        {"11/5 11/7 11/9 9/11 11/3", 0, 0, 0, "11/5 11/7 11/9 9/11 11/3",
         "11/5 11/7 11/9 9/11 11/3", true},
        // The digits alone: one a side, set after set.
        {"2115", 0, 0, 0, "2/1 1/5", "2/1 1/5", true},
        {"6464646464", 0, 0, 0, "6/4 6/4 6/4 6/4 6/4", "6/4 6/4 6/4 6/4 6/4", true},
        // From 22 points a set is won by exactly two.
        {"21/19", 0, 0, 0, "21/19", "21/19", true},
        {"21/20", 0, 0, 0, "21/20", "21/20", true},
        {"23/21", 0, 0, 0, "23/21", "23/21", true},
        {"22/20", 0, 0, 0, "22/20", "22/20", true},
        {"24/21", 0, 0, 0, "24/21", "24/21", false},
        {"22/21", 0, 0, 0, "22/21", "22/21", false},
        {"21/23", 0, 0, 0, "21/23", "21/23", true},
        {"50/48", 0, 0, 0, "50/48", "50/48", true},
        {"24/21", 0, 1, 0, "24/21", "24/21Ab", true},
        // More than 50 points, a sixth set, a set after 0/0: not all read.
        {"51/49", 0, 0, 0, "5/0", "5/0", false},
        {"21/15 99/97", 0, 0, 0, "21/15 9/0", "21/15 9/0", false},
        {"11/5 11/5 11/5 11/5 11/5 11/5", 0, 0, 0, "11/5 11/5 11/5 11/5 11/5",
         "11/5 11/5 11/5 11/5 11/5", false},
        {"11/5 0/0 11/3", 0, 0, 0, "11/5", "11/5", false},
        {"646464646464", 0, 0, 0, "6/4 6/4 6/4 6/4 6/4", "6/4 6/4 6/4 6/4 6/4", false},
        // Flags.
        {"", 1, 0, 0, "", "W.O.", true},
        {"W.O.", 1, 0, 0, "", "W.O.", true},
        {"21/15 10/5", 0, 1, 0, "21/15 10/5", "21/15 10/5Ab", true},
        {"21/15 21/5", 0, 0, 1, "21/15 21/5", "21/15 21/5", true},
        {"", 1, 1, 0, "", "W.O.", false},
        {"21/15", 0, 1, 1, "21/15", "21/15Ab", false},
        {"abc", 0, 0, 0, "", "", true},
        {nullptr, 0, 0, 0, "", "", true},
    };
    for (const auto& t : testautres::kTypesTt) {
        SCOPED_TRACE(t.nom);
        verifierLectures(t.plugin(), cas);
    }
}

TEST(ScoreSuisse, TennisSets) {
    // Points stop at 15, so "16/4" keeps 1 and leaves the rest unread. With a dash the first
    // number is read and the other side stays 0. "8/5" is read in full, yet is no valid tennis
    // set.
    verifierLectures(testautres::ch(),
                     {
                         {"6/4 2/6 6/3", 0, 0, 0, "6/4 2/6 6/3", "6/4 2/6 6/3", true},
                         {"6426", 0, 0, 0, "6/4 2/6", "6/4 2/6", true},
                         {"7/6 6/7 10/8", 0, 0, 0, "7/6 6/7 10/8", "7/6 6/7 10/8", true},
                         {"8/5", 0, 0, 0, "8/5", "8/5", false},
                         {"6/4 2/1", 0, 1, 0, "6/4 2/1", "6/4 2/1Ab", true},
                         {"16/4", 0, 0, 0, "1/0", "1/0", false},
                         // Table-tennis separators are no tennis ones.
                         {"6-4 2-6", 0, 0, 0, "6/0", "6/0", false},
                         {"", 1, 0, 0, "", "W.O.", true},
                     });
}

TEST(ScoreTt, ElevenStoredBytes) {
    Ref<IObjectFactory> f(testautres::ttFr().fabrique());
    Ref<IScore> s(f.get(), TYPE_SCORE);
    s->SetTexte("21/15 18/21 50/48", 0, 1, 0);
    // Two bytes a set, first side first, with zeros for the sets not played; the eleventh byte
    // holds the flags, here 2 for a retirement.
    EXPECT_EQ(testtypes::stocker(s.get()),
              (std::vector<std::uint8_t>{21, 15, 18, 21, 50, 48, 0, 0, 0, 0, 2}));
    Ref<IScore> relu(f.get(), TYPE_SCORE);
    testtypes::charger(relu.get(), testtypes::stocker(s.get()));
    EXPECT_STREQ(relu->GetTexte(), "21/15 18/21 50/48Ab");
    // The last set is an index from 0, so three sets give 2.
    EXPECT_EQ(relu->GetDernierSet(), 2);
    EXPECT_TRUE(relu->IsValide());
    s->SetTexte("", 1, 0, 0);
    EXPECT_EQ(testtypes::stocker(s.get()),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    // Any bytes read back: points up to 255 a side, the sets to the first 0/0.
    testtypes::charger(relu.get(), {200, 255, 0, 0, 7, 7, 1, 2, 3, 4, 0xF8});
    // The pair 0, 0 ends the score, so 7/7 and what follows are not shown. The flag byte 0xF8 has
    // bits 1 and 2 clear, so neither "W.O." nor "Ab" appears.
    EXPECT_STREQ(relu->GetTexte(), "200/255");
    EXPECT_EQ(relu->GetDernierSet(), 0);
    EXPECT_FALSE(relu->IsValide());
    testtypes::charger(relu.get(), {11, 5, 11});
    // Three bytes would hold a whole first set, but a short read drops everything instead of
    // keeping 11/5.
    EXPECT_TRUE(relu->IsVide()) << "a short read";
    EXPECT_EQ(relu->GetDernierSet(), -1);
    Ref<IScore> copie(f.get(), TYPE_SCORE);
    s->SetTexte("11/9 9/11 12/10", 0, 0, 0);
    copie->Copier(s.get());
    EXPECT_STREQ(copie->GetTexte(), "11/9 9/11 12/10");
    EXPECT_TRUE(copie->Effacer()->IsVide());
}

TEST(ScoreSuisse, SixStoredBytes) {
    Ref<IObjectFactory> f(testautres::ch().fabrique());
    Ref<IScore> s(f.get(), TYPE_SCORE);
    s->SetTexte("6/4 2/6 6/3", 0, 0, 0);
    // One byte a set with the first side in the low four bits: 6/4 is 0x46 and 2/6 is 0x62.
    EXPECT_EQ(testtypes::stocker(s.get()), (std::vector<std::uint8_t>{0x46, 0x62, 0x36, 0, 0, 0}));
}

// Sets and points differences of each side, and round-robin points, by the
// format's key; with the team flag, an encounter's matches.
TEST(ScoreTt, WhatAScoreIsWorth) {
    // For a played match, the sets figure is twice the difference in sets: 2-0 gives 4 and 2-1
    // gives 2. The points are summed over the sets: 21/15 18/21 21/19 is 6 - 3 + 2 = 5. A retired
    // match is first completed for side 1: 5/11 5/11 under key 18 gains three sets of 11/0, so 3-2
    // gives 2 and -12 + 33 gives 21. An unfinished 11/10 becomes 12/10, two clear, before the
    // missing 11/0 is added: 2 + 11 = 13. Walkovers have fixed figures.
    const struct {
        const char* texte;
        bool wo, ab;
        std::uint8_t cle;
        // With this flag the text is read as matches won by each team: a win counts 1 in sets
        // whatever its margin, and 3/2 gives a difference of 1 in matches.
        bool equipe;
        // The first three figures are those of side 1, which is the winner in each row but the 2/2
        // draw; pointsPerdant belongs to side 0.
        int sets, jeux, pointsGagnant, pointsPerdant;
    } cas[] = {
        {"11/5 11/7", 0, 0, 2, 0, 4, 10, 2, 1},
        {"21/15 18/21 21/19", 0, 0, 0, 0, 2, 5, 2, 1},
        {"", 1, 0, 0, 0, 3, 5, 2, 0},
        // Retired matches played out for the winner: to 11 (or 21) points,
        // two clear.
        {"11/5 5/3", 0, 1, 2, 0, 4, 14, 2, 1},
        {"11/10", 0, 1, 2, 0, 4, 13, 2, 1},
        {"21/15 10/20", 0, 1, 0, 0, 4, 8, 2, 1},
        {"11/5 5/11 3/2", 0, 1, 18, 0, 4, 20, 2, 1},
        {"5/11 5/11", 0, 1, 18, 0, 2, 21, 2, 1},
        // Team encounters: matches won, 3 points to the winner.
        {"3/2", 0, 0, 0, 1, 1, 1, 3, 1},
        {"5/0", 0, 0, 0, 1, 1, 5, 3, 1},
        {"2/2", 0, 0, 0, 1, 0, 0, 2, 2},
        {"", 1, 0, 0, 1, 0, 5, 3, -2},
        {"3/1", 0, 1, 0, 1, 1, 0, 3, -2},
    };
    for (const auto& t : testautres::kTypesTt) {
        Ref<IObjectFactory> f(t.plugin().fabrique());
        Ref<IScore> s(f.get(), TYPE_SCORE);
        Ref<IFormatMatch> fm(f.get(), TYPE_FORMAT_MATCH);
        for (const auto& c : cas) {
            const std::string quoi = std::string(t.nom) + " " + c.texte;
            // The score and the format are reused from row to row, so both must be set before any
            // figure is asked for.
            s->SetTexte(c.texte, c.wo, c.ab, 0);
            fm->SetCle(c.cle);
            EXPECT_EQ(s->GetDifferenceSets(1, fm.get(), c.equipe), c.sets) << quoi;
            EXPECT_EQ(s->GetDifferenceJeux(1, fm.get(), c.equipe), c.jeux) << quoi;
            // The points difference is the exact opposite for the other side, with or without the
            // team flag.
            EXPECT_EQ(s->GetDifferenceJeux(0, fm.get(), c.equipe), -c.jeux) << quoi;
            EXPECT_EQ(s->GetPoints(1, fm.get(), c.equipe), c.pointsGagnant) << quoi;
            EXPECT_EQ(s->GetPoints(0, fm.get(), c.equipe), c.pointsPerdant) << quoi;
            // The mirrored sets figure is asserted outside team encounters only, so the table
            // fixes no value for side 0 with the flag.
            if (!c.equipe) {
                EXPECT_EQ(s->GetDifferenceSets(0, fm.get(), 0), -c.sets) << quoi;
            }
        }
    }
}

} // namespace
