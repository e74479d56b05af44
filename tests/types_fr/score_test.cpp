// Scores, match formats, leagues and round-robin standings through the
// loaded libraries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/types_fr/outils.h"

namespace {

using testtypes::Plugin;
using testtypes::Ref;

// One factory without a settings file, plus shortcuts for the objects most tests need. Each object
// comes back in a Ref that releases it; tests declare Types first, so their named objects are
// released before the factory.
struct Types {
    Ref<IObjectFactory> f;
    explicit Types(Plugin& p) : f(p.fabrique()) {}
    Ref<IScore> score(const char* texte, bool wo = false, bool ab = false, bool vd = false) {
        Ref<IScore> s(f.get(), TYPE_SCORE);
        // SetTexte is expected to answer 1 for any text used here, even null or an impossible
        // score. Whether the score makes sense is asked separately through IsValide.
        EXPECT_EQ(s->SetTexte(texte, wo, ab, vd), 1);
        return s;
    }
    Ref<IFormatMatch> format(std::uint8_t cle) {
        Ref<IFormatMatch> m(f.get(), TYPE_FORMAT_MATCH);
        m->SetCle(cle);
        return m;
    }
};

TEST(Score, ReadingBothNotations) {
    Types t(Plugin::fr());
    // Each row gives the text and the three marks, then the sets as read back, the full text and
    // the validity. A walkover shows as "W.O." in place of the sets, a retirement adds "Ab", and
    // the third mark leaves no trace in the text. An odd digit count leaves the last figure at 0:
    // "642" reads as 6/4 2/0. An invalid score still shows the sets read before the trouble.
    const struct {
        const char* texte;
        bool wo, ab, vd;
        const char* sets;
        const char* texteComplet;
        bool valide;
    } cas[] = {
        {"6/4 3/6 7/6", 0, 0, 0, "6/4 3/6 7/6", "6/4 3/6 7/6", true},
        {"6436", 0, 0, 0, "6/4 3/6", "6/4 3/6", true},
        {"6\\4 3\\6", 0, 0, 0, "6/4 3/6", "6/4 3/6", true},
        {"6/4 3/6 7/6", 0, 1, 0, "6/4 3/6 7/6", "6/4 3/6 7/6Ab", true},
        {"642", 0, 1, 0, "6/4 2/0", "6/4 2/0Ab", true},
        {"6/4 3/6 7/6 ", 0, 0, 0, "6/4 3/6 7/6", "6/4 3/6 7/6", true},
        {" 6/4  3/6 ", 0, 0, 0, "6/4 3/6", "6/4 3/6", true},
        {"6 / 4 3 / 6", 0, 0, 0, "6/4 3/6", "6/4 3/6", true},
        {"06/04", 0, 0, 0, "6/4", "6/4", true},
        // The forms the host's exchange records carry.
        {"6/4 2/1 AB", 0, 1, 0, "6/4 2/1", "6/4 2/1Ab", true},
        {"6/4 6/2 VD", 0, 0, 1, "6/4 6/2", "6/4 6/2", true},
        {"WO", 1, 0, 0, "", "W.O.", true},
        {"W.O.", 1, 0, 0, "", "W.O.", true},
        {"", 1, 0, 0, "", "W.O.", true},
        {"6/4 6/4 6/4 6/4 6/4", 0, 0, 0, "6/4 6/4 6/4 6/4 6/4", "6/4 6/4 6/4 6/4 6/4", true},
        {"6464646464", 0, 0, 0, "6/4 6/4 6/4 6/4 6/4", "6/4 6/4 6/4 6/4 6/4", true},
        {"15/13 0/1", 0, 0, 0, "15/13 0/1", "15/13 0/1", true},
        {"abc", 0, 0, 0, "", "", true},
        {"", 0, 0, 0, "", "", true},
        // Sets of 8 games or more are won by two games, unless retired.
        {"7/5 7/6", 0, 0, 0, "7/5 7/6", "7/5 7/6", true},
        {"9/7 6/8", 0, 0, 0, "9/7 6/8", "9/7 6/8", true},
        {"8/5", 0, 0, 0, "8/5", "8/5", false},
        {"8/5", 0, 1, 0, "8/5", "8/5Ab", true},
        {"10/10", 0, 0, 0, "10/10", "10/10", false},
        // Contradictory marks.
        {"6/4", 1, 1, 0, "6/4", "W.O.", false},
        {"6/4", 1, 0, 1, "6/4", "W.O.", false},
        {"6/4", 0, 1, 1, "6/4", "6/4Ab", false},
        // Digits the score cannot hold make it invalid rather than another score.
        {"16/4", 0, 0, 0, "1/0", "1/0", false},
        {"64 36", 0, 0, 0, "6/4", "6/4", false},
        {"64646464646", 0, 0, 0, "6/4 6/4 6/4 6/4 6/4", "6/4 6/4 6/4 6/4 6/4", false},
        {"6/4 6/4 6/4 6/4 6/4 6/4", 0, 0, 0, "6/4 6/4 6/4 6/4 6/4", "6/4 6/4 6/4 6/4 6/4", false},
        {"0064", 0, 0, 0, "", "", false},
        {"6/4 0/0 6/3", 0, 0, 0, "6/4", "6/4", false},
        {"6/4 7/6(5)", 0, 0, 0, "6/4 7/6", "6/4 7/6", false},
    };
    for (const auto& c : cas) {
        Ref<IScore> s = t.score(c.texte, c.wo, c.ab, c.vd);
        EXPECT_STREQ(s->GetSets(), c.sets) << c.texte;
        EXPECT_STREQ(s->GetTexte(), c.texteComplet) << c.texte;
        // The comparisons with 0 turn the library's integer booleans into real ones, so any
        // nonzero answer matches true. The marks are read back even from contradictory rows: being
        // invalid does not erase them.
        EXPECT_EQ(s->IsValide() != 0, c.valide) << c.texte;
        EXPECT_EQ(s->IsWO() != 0, c.wo) << c.texte;
        EXPECT_EQ(s->IsAbandon() != 0, c.ab) << c.texte;
        EXPECT_EQ(s->IsVainqueurDefaillant() != 0, c.vd) << c.texte;
    }
}

TEST(Score, EmptinessLastSetCopyAndStoredForm) {
    Types t(Plugin::fr());
    Ref<IScore> s = t.score(nullptr);
    EXPECT_TRUE(s->IsVide());
    // The last set is an index from 0, so -1 means that no set was played and the three sets below
    // give 2.
    EXPECT_EQ(s->GetDernierSet(), -1);
    // A mark alone is enough to make a score count as filled in, even with no set written.
    EXPECT_FALSE(t.score("", true)->IsVide());
    EXPECT_FALSE(t.score("", false, false, true)->IsVide());

    Ref<IScore> a = t.score("6/4 3/6 7/6", false, true);
    EXPECT_EQ(a->GetDernierSet(), 2);
    // The stored form is five set bytes and one byte of marks. In a set byte the winner's games
    // are the low four bits and the loser's the high four: 6/4 is 0x46 and 3/6 is 0x63. Four bits
    // hold at most 15, which is why 15/13 can be read above. The 0x02 in the last byte is the
    // retirement.
    EXPECT_EQ(testtypes::stocker(a.get()),
              (std::vector<std::uint8_t>{0x46, 0x63, 0x67, 0, 0, 0x02}));
    Ref<IScore> b = t.score("6/0");
    testtypes::charger(b.get(), {0x46, 0x63, 0x67, 0, 0, 0x02});
    EXPECT_STREQ(b->GetTexte(), "6/4 3/6 7/6Ab");
    // The marks are still taken from the sixth byte although the sets stop at the second, so 0x01
    // makes this a walkover.
    testtypes::charger(b.get(), {0x46, 0x00, 0x67, 0x21, 0x00, 0x01});
    EXPECT_STREQ(b->GetSets(), "6/4"); // the first zero byte ends the sets
    EXPECT_STREQ(b->GetTexte(), "W.O.");

    // Starting from an invalid score shows that Copier carries the validity along in both
    // directions: a valid source repairs the target and an invalid one spoils it. Effacer makes
    // the score valid again.
    Ref<IScore> c = t.score("16/4");
    c->Copier(a.get());
    EXPECT_STREQ(c->GetTexte(), "6/4 3/6 7/6Ab");
    EXPECT_TRUE(c->IsValide());
    c->Copier(t.score("64 36").get());
    EXPECT_FALSE(c->IsValide());
    EXPECT_TRUE(c->Effacer()->IsVide());
    EXPECT_TRUE(c->IsValide());
}

// What one match brings to one side. For the tennis library the sets are counted in halves: a 2-0
// win is 4 and a 2-1 win is 2, which leaves room for the 1.5 sets of a walkover, held as 3.
struct Valeurs {
    int sets, jeux, points;
};

Valeurs valeurs(IScore* s, IFormatMatch* f, bool vainqueur) {
    return {s->GetDifferenceSets(vainqueur, f, 0), s->GetDifferenceJeux(vainqueur, f, 0),
            s->GetPoints(vainqueur, f, 0)};
}

TEST(Score, DifferencesAndPointsOfPlayedMatches) {
    Types t(Plugin::fr());
    Ref<IFormatMatch> a = t.format(0);
    // The loser's values are written out rather than negated because the points do not mirror: 2
    // for a win, 1 for a played defeat, 0 for a walkover defeat. In 6/3 6/4 the games are 12 - 7 =
    // 5. A walkover always counts 3 half-sets and 5 games, whatever sets are written beside it.
    const struct {
        const char* texte;
        bool wo;
        Valeurs vainqueur, perdant;
    } cas[] = {
        {"6/4 6/4", false, {4, 4, 2}, {-4, -4, 1}},
        {"6/3 6/4", false, {4, 5, 2}, {-4, -5, 1}},
        {"6/4 3/6 7/6", false, {2, 0, 2}, {-2, 0, 1}},
        {"", true, {3, 5, 2}, {-3, -5, 0}},
        {"6/4 6/4", true, {3, 5, 2}, {-3, -5, 0}},
        // Nothing played: a result all the same.
        {"", false, {0, 0, 2}, {0, 0, 1}},
        // Played but level in sets and games: no points for either.
        {"6/4 4/6", false, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cas) {
        Ref<IScore> s = t.score(c.texte, c.wo);
        const Valeurs v = valeurs(s.get(), a.get(), true), p = valeurs(s.get(), a.get(), false);
        EXPECT_EQ(v.sets, c.vainqueur.sets) << c.texte;
        EXPECT_EQ(v.jeux, c.vainqueur.jeux) << c.texte;
        EXPECT_EQ(v.points, c.vainqueur.points) << c.texte;
        EXPECT_EQ(p.sets, c.perdant.sets) << c.texte;
        EXPECT_EQ(p.jeux, c.perdant.jeux) << c.texte;
        EXPECT_EQ(p.points, c.perdant.points) << c.texte;
    }
}

TEST(Score, RetiredMatchesArePlayedOutForTheWinnerByFormat) {
    Types t(Plugin::fr());
    // The unfinished set is completed in the winner's favour and further sets are added until the
    // match is won, and only then are the differences taken. With "4/6 3/1" in format 0 the match
    // becomes 4/6 6/1 6/0: two sets to one gives 2, and 16 - 7 games gives 9. An unfinished
    // tie-break brings its set but no points, so "6/4 3/6 5/3" in format 4 counts 9 - 10 = -1
    // games.
    const struct {
        std::uint8_t cle;
        const char* texte;
        int sets, jeux; // the winner's; the loser has the opposite
    } cas[] = {
        {0, "6/4 2/1", 4, 7},      // 6/4 6/1
        {0, "4/6 3/1", 2, 9},      // 4/6 6/1 6/0
        {0, "6/6", 4, 7},          // 7/6 6/0
        {0, "6/5", 4, 8},          // 7/5 6/0
        {0, "5/7 6/5", 2, 6},      // 5/7 7/5 6/0
        {0, "", 4, 12},            // 6/0 6/0
        {0, "6/4 6/4", 4, 4},      // already won
        {1, "6/4 2/1", 4, 7},      // no-ad changes nothing
        {2, "4/2 1/0", 4, 6},      // sets of 4: 4/2 4/0
        {2, "4/2 3/4", 4, 3},      // 4/2 5/4
        {3, "2/4 3/3", 2, 4},      // 2/4 5/3 4/0
        {4, "6/4 3/6 5/3", 2, -1}, // the deciding tie-break is counted, its points dropped
        {4, "6/4 3/6", 2, -1},
        {4, "6/4 2/3", 4, 5},     // 6/4 6/3
        {5, "6/4 3/6 8/6", 2, 1}, // a finished tie-break counts as written
        // Format G by its key: three tie-breaks, each counted as won once
        // started and unfinished (its table position would read as sets of 4).
        {32, "7/5 3/2", 4, 2},
        {32, "5/7 1/1", 2, -2},
    };
    for (const auto& c : cas) {
        Ref<IFormatMatch> f = t.format(c.cle);
        // SetCle turns an unknown key into 0 without complaint, so this check is needed: without
        // it the row would be tested under format A.
        ASSERT_EQ(f->GetCle(), c.cle);
        Ref<IScore> s = t.score(c.texte, false, true);
        const Valeurs v = valeurs(s.get(), f.get(), true), p = valeurs(s.get(), f.get(), false);
        const std::string quoi = std::string(c.texte) + " format " + std::to_string(c.cle);
        EXPECT_EQ(v.sets, c.sets) << quoi;
        EXPECT_EQ(v.jeux, c.jeux) << quoi;
        // Sets and games mirror exactly here, but the points do not: the player who retires still
        // gets 1, as for a played defeat.
        EXPECT_EQ(p.sets, -c.sets) << quoi;
        EXPECT_EQ(p.jeux, -c.jeux) << quoi;
        EXPECT_EQ(v.points, 2) << quoi;
        EXPECT_EQ(p.points, 1) << quoi;
        // The retirement does not change the score itself.
        EXPECT_STREQ(s->GetSets(), t.score(c.texte)->GetSets()) << quoi;
    }
    // Without a format object the rules of format A apply.
    Ref<IScore> s = t.score("6/4 2/1", false, true);
    // The match is completed as 6/4 6/1, so the difference is 12 - 5 = 7, the same as in the first
    // row of the table.
    EXPECT_EQ(s->GetDifferenceJeux(1, nullptr, 0), 7);
}

TEST(Score, TeamEncounters) {
    Types t(Plugin::frTeam());
    Ref<IFormatMatch> f = t.format(0);
    // For a team encounter the sets value is not a signed difference: 4/2 gives 1 to both sides,
    // while the games value carries the margin, +2 and -2. Points are 3 for a win, 2 for a draw
    // and 1 for a defeat; a side that loses by walkover or retirement gets -2.
    const struct {
        const char* texte;
        bool wo, ab;
        Valeurs vainqueur, perdant;
    } cas[] = {
        {"4/2", false, false, {1, 2, 3}, {1, -2, 1}},
        {"3/3", false, false, {0, 0, 2}, {0, 0, 2}},
        {"", true, false, {0, 5, 3}, {0, -5, -2}},
        {"2/1", false, true, {1, 0, 3}, {1, 0, -2}},
        {"5/1 2/3", false, false, {0, 3, 3}, {0, -3, 1}},
        {"", false, false, {0, 0, 3}, {0, 0, 1}},
    };
    for (const auto& c : cas) {
        // The factory here is the team library's, so the same IScore calls follow other rules than
        // in the tests above.
        Ref<IScore> s = t.score(c.texte, c.wo, c.ab);
        const Valeurs v = valeurs(s.get(), f.get(), true), p = valeurs(s.get(), f.get(), false);
        EXPECT_EQ(v.sets, c.vainqueur.sets) << c.texte;
        EXPECT_EQ(v.jeux, c.vainqueur.jeux) << c.texte;
        EXPECT_EQ(v.points, c.vainqueur.points) << c.texte;
        EXPECT_EQ(p.sets, c.perdant.sets) << c.texte;
        EXPECT_EQ(p.jeux, c.perdant.jeux) << c.texte;
        EXPECT_EQ(p.points, c.perdant.points) << c.texte;
    }
    EXPECT_STREQ(t.score("4/2")->GetTexte(), "4/2");
}

TEST(FormatMatch, TheTennisTable) {
    Types t(Plugin::fr());
    Ref<IFormatMatch> f(t.f.get(), TYPE_FORMAT_MATCH);
    EXPECT_EQ(f->GetCle(), 0);
    // The enumerator works on the object it came from: each Suivant loads the next row into f and
    // answers f itself. The names are therefore copied into strings as the loop goes, and the loop
    // ends with f back on row 0.
    IEnumType* e = f.enumeration();
    e->Premier();
    std::vector<std::pair<std::string, int>> lignes;
    while (e->Suivant())
        lignes.emplace_back(f->GetNom(), f->GetCle());
    // The stored keys, one row each, lettered A to G in order; two names
    // pinned, the rest of the wording is the federation's.
    std::vector<int> cles;
    for (std::size_t k = 0; k < lignes.size(); ++k) {
        const std::string& nom = lignes[k].first;
        cles.push_back(lignes[k].second);
        EXPECT_EQ(nom.substr(0, 4), std::string(1, static_cast<char>('A' + k)) + " - ") << nom;
        EXPECT_GT(nom.size(), 4u) << nom;
    }
    // Keys and row positions agree only up to 5: the seventh row, at position 6, has key 32.
    // Stored files hold the key, so a new row must not renumber the old ones.
    EXPECT_EQ(cles, (std::vector<int>{0, 1, 2, 3, 4, 5, 32}));
    ASSERT_EQ(lignes.size(), 7u);
    EXPECT_EQ(lignes[0].first, "A - traditionnel (3 sets \xE0 6 jeux)");
    // B, D and F are A, C and E without advantage.
    for (std::size_t k : {1u, 3u, 5u})
        EXPECT_EQ(lignes[k].first.substr(4), lignes[k - 1].first.substr(4) + " / no ad") << k;
    // The literal is split after \xE9 because the c that follows is a hex digit and would be taken
    // into the escape.
    EXPECT_EQ(lignes[6].first, "G - 3 jeux d\xE9"
                               "cisifs");
    EXPECT_EQ(f->GetCle(), 0); // back on row 0

    EXPECT_EQ(f->SetCle(32)->GetCle(), 32);
    EXPECT_EQ(testtypes::stocker(f.get()), std::vector<std::uint8_t>{32});
    // 6 is the position of format G, not a key, so it falls back to 0 like any unknown value.
    EXPECT_EQ(f->SetCle(6)->GetCle(), 0); // unknown key: format A
    testtypes::charger(f.get(), {5});
    EXPECT_EQ(f->GetCle(), 5);
    // An unknown key is replaced on loading too, not only in SetCle.
    testtypes::charger(f.get(), {200});
    EXPECT_EQ(f->GetCle(), 0);

    Ref<IFormatMatch> g(t.f.get(), TYPE_FORMAT_MATCH);
    g->Copier(f->SetCle(4));
    EXPECT_EQ(g->GetCle(), 4);

    // Atteindre takes a position, unlike SetCle: 6 selects the row whose key is 32.
    EXPECT_EQ(e->Atteindre(6), static_cast<void*>(f.get()));
    EXPECT_EQ(f->GetCle(), 32);
    // The position just past the last row is still accepted and answers the object, but with no
    // name and key 0; from there Suivant has nothing more to give.
    EXPECT_EQ(e->Atteindre(7), static_cast<void*>(f.get()));
    EXPECT_EQ(f->GetNom(), nullptr);
    EXPECT_EQ(f->GetCle(), 0);
    EXPECT_EQ(e->Suivant(), nullptr);
    for (std::int16_t n : {8, -1, 1000}) {
        // Key 4 is set before each attempt so that the reset is visible: a position out of range
        // answers null and also puts the object back to key 0.
        f->SetCle(4);
        EXPECT_EQ(e->Atteindre(n), nullptr);
        EXPECT_EQ(f->GetCle(), 0);
    }
}

TEST(FormatMatch, TheSingleTeamFormat) {
    Types t(Plugin::frTeam());
    Ref<IFormatMatch> f(t.f.get(), TYPE_FORMAT_MATCH);
    // With a single row every format is that row: key 5 is unknown here and gives 0.
    EXPECT_STREQ(f->SetCle(5)->GetNom(), "normal");
    EXPECT_EQ(f->GetCle(), 0);
    IEnumType* e = f.enumeration();
    e->Premier();
    EXPECT_EQ(e->Suivant(), static_cast<void*>(f.get()));
    EXPECT_STREQ(f->GetNom(), "normal");
    EXPECT_EQ(e->Suivant(), nullptr);
    // The same rule as in the tennis table with one row: position 1 is just past the end and
    // leaves no name, while position 2 is refused and restores row 0.
    EXPECT_NE(e->Atteindre(1), nullptr);
    EXPECT_EQ(f->GetNom(), nullptr);
    EXPECT_EQ(e->Atteindre(2), nullptr);
    EXPECT_STREQ(f->GetNom(), "normal");
}

TEST(Ligue, NumbersNamesAndEnumeration) {
    for (Plugin* p : {&Plugin::fr(), &Plugin::frTeam()}) {
        Types t(*p);
        Ref<ILigue> l(t.f.get(), TYPE_LIGUE);
        EXPECT_TRUE(l->IsVide());
        EXPECT_STREQ(l->GetNom(), "");
        EXPECT_STREQ(l->SetNumero(36)->GetNom(), "Yvelines");
        EXPECT_STREQ(l->SetNumero(8)->GetNom(), "C\xF4te d'Azur");
        EXPECT_STREQ(l->SetNumero(1)->GetNom(), "Alsace");
        for (std::int16_t n : {0, 37, -1, 32767}) {
            // A known league goes in first, so that a number outside 1 to 36 has to empty the
            // object rather than leave it unchanged.
            l->SetNumero(5);
            EXPECT_TRUE(l->SetNumero(n)->IsVide()) << n;
            EXPECT_EQ(l->GetNumero(), 0);
            EXPECT_STREQ(l->GetNom(), "");
        }
        Ref<ILigue> m(t.f.get(), TYPE_LIGUE);
        EXPECT_EQ(m->Copier(l->SetNumero(23))->GetNumero(), 23);
        // The literal is split because the e of "es" is a hex digit and would otherwise join the
        // escape.
        EXPECT_STREQ(m->GetNom(), "Midi-Pyr\xE9n\xE9"
                                  "es");
        EXPECT_TRUE(m->Effacer()->IsVide());

        IEnumType* e = l.enumeration();
        e->Premier();
        int n = 0;
        while (e->Suivant())
            EXPECT_EQ(l->GetNumero(), ++n);
        EXPECT_EQ(n, 36);
        EXPECT_TRUE(l->IsVide());
        // Positions are not league numbers: position 36 leaves number 35. Position 0 answers the
        // object but empty, whereas -1 and 37 answer null and also empty it.
        EXPECT_NE(e->Atteindre(36), nullptr);
        EXPECT_EQ(l->GetNumero(), 35);
        EXPECT_NE(e->Atteindre(0), nullptr);
        EXPECT_TRUE(l->IsVide());
        l->SetNumero(3);
        EXPECT_EQ(e->Atteindre(-1), nullptr);
        EXPECT_TRUE(l->IsVide());
        EXPECT_EQ(e->Atteindre(37), nullptr);
        EXPECT_TRUE(l->IsVide());
    }
}

// The standings of a player after the given matches (score, won).
Ref<IPointsPoule> poule(Types& t, std::initializer_list<std::pair<Ref<IScore>*, bool>> matchs) {
    // The list holds pointers to the scores because a Ref cannot be copied, and the elements of an
    // initializer_list can only be copied out. The scores must therefore outlive the call, and one
    // score can serve in several standings.
    Ref<IPointsPoule> p(t.f.get(), TYPE_POINTS_POULE);
    Ref<IFormatMatch> f = t.format(0);
    // The side is passed as 1 for the winner and -1 for the loser, not as a boolean.
    for (auto& [s, gagne] : matchs)
        EXPECT_EQ(p->AjouterMatch(gagne ? 1 : -1, s->get(), f.get()), 1);
    return p;
}

TEST(PointsPoule, TennisStandings) {
    Types t(Plugin::fr());
    Ref<IScore> g64 = t.score("6/4 6/4"), p63 = t.score("6/3 6/4"), wo = t.score("", true),
                g60 = t.score("6/0 6/0"), nul = t.score("6/4 4/6");

    // The won match brings 2 points, +4 half-sets and +4 games, the lost one 1, -4 and -5, which
    // makes 3, 0 and -1. The first column without a text is 3, and null marks the end.
    Ref<IPointsPoule> a = poule(t, {{&g64, true}, {&p63, false}});
    EXPECT_STREQ(a->GetTexteColonne(0), "3");
    EXPECT_STREQ(a->GetTexteColonne(1), "0.0");
    EXPECT_STREQ(a->GetTexteColonne(2), "-1");
    EXPECT_EQ(a->GetTexteColonne(3), nullptr);
    EXPECT_EQ(a->GetTexteColonne(-1), nullptr);
    // One byte of points, one of half-sets and two little-endian bytes of games: 0xFF 0xFF is -1.
    EXPECT_EQ(testtypes::stocker(a.get()), (std::vector<std::uint8_t>{3, 0, 0xFF, 0xFF}));

    Ref<IPointsPoule> b = poule(t, {{&wo, false}, {&g64, false}});
    EXPECT_STREQ(b->GetTexteColonne(0), "1");
    // The total is -3 for the walkover and -4 for the defeat, so -7 half-sets, shown divided by
    // two.
    EXPECT_STREQ(b->GetTexteColonne(1), "-3.5");
    EXPECT_STREQ(b->GetTexteColonne(2), "-9");
    Ref<IPointsPoule> c = poule(t, {{&wo, true}, {&g60, true}});
    EXPECT_STREQ(c->GetTexteColonne(1), "3.5");
    EXPECT_STREQ(c->GetTexteColonne(2), "17");

    // Points first, then sets, then games; larger is better.
    Ref<IPointsPoule> d = poule(t, {{&g64, true}, {&nul, true}});  // 2 points, +4, +4
    Ref<IPointsPoule> e = poule(t, {{&g60, true}, {&nul, false}}); // 2 points, +4, +12
    Ref<IPointsPoule> g = poule(t, {{&wo, true}, {&nul, false}});  // 2 points, +3, +5
    EXPECT_GT(c->GetCleTri(), a->GetCleTri());
    EXPECT_GT(a->GetCleTri(), e->GetCleTri());
    EXPECT_GT(e->GetCleTri(), d->GetCleTri());
    // d and g both have 2 points, and g has more games, 5 against 4; d still comes first because
    // its 4 half-sets beat 3.
    EXPECT_GT(d->GetCleTri(), g->GetCleTri());
    EXPECT_GT(g->GetCleTri(), b->GetCleTri());
    // The points weigh 256 times the half-sets, and those 65536 times the games, so a lower
    // criterion decides only when the higher ones are equal. Here 3 points, 0 half-sets and -1
    // game enter the formula before the constant is subtracted.
    EXPECT_EQ(a->GetCleTri(), ((3 * 256 + 0) * 65536) - 1 - 0x7F7F8000);

    Ref<IPointsPoule> copie(t.f.get(), TYPE_POINTS_POULE);
    EXPECT_TRUE(copie->IsVide());
    copie->Copier(b.get());
    EXPECT_EQ(copie->GetCleTri(), b->GetCleTri());
    // These are the bytes a was stored as, so loading them over b's totals must replace every part
    // of the key.
    testtypes::charger(copie.get(), {3, 0, 0xFF, 0xFF});
    EXPECT_EQ(copie->GetCleTri(), a->GetCleTri());
    EXPECT_TRUE(copie->Effacer()->IsVide());

    EXPECT_STREQ(a->GetTitreColonne(0), "Points:");
    EXPECT_STREQ(a->GetTitreColonne(1), "Diff\xE9rence de Sets:");
    EXPECT_STREQ(a->GetTitreColonne(2), "Diff\xE9rence de Jeux:");
    EXPECT_EQ(a->GetTitreColonne(3), nullptr);
}

TEST(PointsPoule, TeamStandings) {
    Types t(Plugin::frTeam());
    Ref<IScore> g42 = t.score("4/2"), nul = t.score("3/3"), wo = t.score("", true),
                g51 = t.score("5/1");
    // The win, the defeat and the draw bring 3 + 1 + 2 points, and the differences +2, -2 and 0
    // cancel out.
    Ref<IPointsPoule> a = poule(t, {{&g42, true}, {&g42, false}, {&nul, true}}); // 6, 0
    EXPECT_STREQ(a->GetTexteColonne(0), "6");
    EXPECT_STREQ(a->GetTexteColonne(1), "0");
    EXPECT_EQ(a->GetTexteColonne(2), nullptr);
    Ref<IPointsPoule> b = poule(t, {{&wo, false}}); // -2, -5
    EXPECT_STREQ(b->GetTexteColonne(0), "-2");
    EXPECT_STREQ(b->GetTexteColonne(1), "-5");
    // The team key has two parts only, the points times 65536 plus the difference, with no
    // constant subtracted.
    EXPECT_EQ(b->GetCleTri(), -2 * 65536 - 5);
    // The points take one signed byte, 0xFE for -2, and the difference two little-endian bytes,
    // 0xFFFB for -5; a zero byte follows.
    EXPECT_EQ(testtypes::stocker(b.get()), (std::vector<std::uint8_t>{0xFE, 0xFB, 0xFF, 0}));

    // Points first whatever the match differences, then the difference.
    Ref<IPointsPoule> trois =
        poule(t, {{&g51, false}, {&g51, false}, {&nul, true}, {&g42, false}}); // 5, -10
    Ref<IPointsPoule> deux = poule(t, {{&g51, false}, {&g51, true}});          // 4, 0
    Ref<IPointsPoule> deuxMieux = poule(t, {{&g42, false}, {&g51, true}});     // 4, +2
    // 5 points with -10 must beat 4 points with +2: a key that simply added the two would put them
    // the other way round.
    EXPECT_GT(trois->GetCleTri(), deuxMieux->GetCleTri());
    EXPECT_GT(deuxMieux->GetCleTri(), deux->GetCleTri());

    Ref<IPointsPoule> relu(t.f.get(), TYPE_POINTS_POULE);
    // The difference of -10 has to keep its sign through storing and loading, which the text of
    // column 1 confirms.
    testtypes::charger(relu.get(), testtypes::stocker(trois.get()));
    EXPECT_EQ(relu->GetCleTri(), trois->GetCleTri());
    EXPECT_STREQ(relu->GetTexteColonne(1), "-10");

    EXPECT_STREQ(a->GetTitreColonne(0), "Points:");
    EXPECT_STREQ(a->GetTitreColonne(1), "Difference de Matches:");
    EXPECT_EQ(a->GetTitreColonne(2), nullptr);
}

} // namespace
