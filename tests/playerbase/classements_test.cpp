// The rankings of the base: expiry under an injected clock, clearing,
// purging, and updates from an external table written by python3-dbf.
#include "filters/dbase/moteurdbf.h"
#include "platform/clock.h"
#include "platform/tempdir.h"
#include "playerbase/common/classements.h"
#include "tests/dbase/pairs.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

using namespace vtr::dbase;
using namespace vtr::playerbase;

namespace {

// Takes the month from 1 to 12 and the full year, and converts them to the offsets std::tm uses.
// tm_isdst = -1 lets mktime find out whether summer time applies, so the result is right in the
// machine's own time zone.
std::int64_t Local(int annee, int mois, int jour, int h = 0, int m = 0, int s = 0) {
    std::tm t{};
    t.tm_year = annee - 1900;
    t.tm_mon = mois - 1;
    t.tm_mday = jour;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&t));
}

// One record to be written by Base(). simple goes into both the single and the double ranking.
// timestamp is a text and not a number, so that a blank expiry can be stored.
struct Fiche {
    const char* licence;
    const char* simple;
    const char* timestamp;
    const char* comment = "";
};

// GetChamp pads to the field's width, and the blanks may stand on either side of the value, so
// both ends are trimmed before comparing.
std::string champ(const CTableDbf& t, int c) {
    std::string s = t.GetChamp(c);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

// Base() and Lire() each open their own engine and table and close the table again. The operations
// under test take a path, so they work on a file that no helper still holds open.
class Classements : public ::testing::Test {
protected:
    // Must return void, since the ASSERT macros leave the function with a bare return. Records get
    // the numbers 1, 2, 3 and so on in the order of the list.
    void Base(std::initializer_list<Fiche> fiches) {
        CMoteurDbf m;
        CTableDbf t(m);
        ASSERT_EQ(t.Creer(base, kChampsBase, true), 0);
        long id = 1;
        for (const Fiche& f : fiches) {
            // The buffer is emptied before each record so that fields not set below stay blank.
            t.ViderEnregistrement();
            t.SetChampLong(CHAMP_ID, id++);
            t.SetChamp(CHAMP_LICENCE, f.licence);
            t.SetChamp(CHAMP_CLT_SIMPLE, f.simple);
            t.SetChamp(CHAMP_CLT_DOUBLE, f.simple);
            t.SetChamp(CHAMP_TIMESTAMP, f.timestamp);
            t.SetChamp(CHAMP_COMMENT, f.comment);
            ASSERT_EQ(t.AjouterEnregistrement(), 0);
        }
        ASSERT_EQ(t.Fermer(), 0);
    }
    // Each live record: id, licence, single, double, timestamp, comment.
    std::vector<std::array<std::string, 6>> Lire() {
        // This function returns a value, so it can only use EXPECT. If the open fails, the test is
        // marked as failed and goes on with what the loop delivers.
        std::vector<std::array<std::string, 6>> r;
        CMoteurDbf m;
        CTableDbf t(m);
        EXPECT_EQ(t.Ouvrir(base), 0);
        // Any nonzero code ends the loop, the end of the table included. Records marked as deleted
        // are left out, so the positions in the result are not record numbers.
        for (int e = t.LirePremier(); e == 0; e = t.LireSuivant())
            if (!t.IsSupprime())
                r.push_back({champ(t, CHAMP_ID), champ(t, CHAMP_LICENCE),
                             champ(t, CHAMP_CLT_SIMPLE), champ(t, CHAMP_CLT_DOUBLE),
                             champ(t, CHAMP_TIMESTAMP), champ(t, CHAMP_COMMENT)});
        t.Fermer();
        return r;
    }
    // An external table written by python3-dbf: LIC, SIMPLE, DOUBLE.
    std::string Externe(const std::vector<std::array<const char*, 3>>& lignes,
                        const char* deleted = nullptr) {
        // The columns are NOM 0, LIC 1, SIMPLE 2 and DOUBLE 3, the indexes the readers below are
        // given. NOM is "X" in every record. deleted names a licence whose records get the "*"
        // mark of a deleted record.
        std::vector<std::string> enregistrements;
        for (const auto& l : lignes)
            enregistrements.push_back(
                std::string(deleted && std::string(deleted) == l[0] ? "*" : "") + "X\x1f" + l[0] +
                "\x1f" + l[1] + "\x1f" + l[2]);
        const std::string chemin = dossier.filePath("EXTERNE.DBF");
        EXPECT_TRUE(vtrtest::ecrirePython(dossier, chemin, "db3",
                                          "NOM C(10); LIC C(20); SIMPLE C(10); DOUBLE C(10)",
                                          enregistrements));
        return chemin;
    }

    vtr::TempDir dossier{"classements"};
    std::string base = dossier.filePath("BD_FFT.DBF");
};

// Licences of seven digits and a letter, and a few rankings.
struct Controle : IControleClassements {
    bool IsLicence(const std::string& t) override {
        // With a length of 8, a first non-digit at position 7 means seven digits followed by
        // something else, and that last character must be a capital. "1234567V" passes;
        // "paslicence" already fails on its length.
        return t.size() == 8 && t.find_first_not_of("0123456789") == 7 && t[7] >= 'A' &&
               t[7] <= 'Z';
    }
    bool IsClassement(const std::string& t) override {
        for (const char* c : {"NC", "40", "30/5", "30", "15/1", "15", "5/6", "4/6", "1S", "N12"})
            if (t == c) return true;
        return false;
    }
};

} // namespace

// The number reads as day, month, year: 311299 is 31/12/2099 and 10907 is 1/09/2007 with its
// leading zero lost. A ranking is still valid at midnight when that day begins and expired one
// second later. 10099 has month 00 and counts as expired even in 1990, as do 0 and negative
// values.
TEST(Expiration, DayMonthTwoDigitYearAgainstTheInjectedClock) {
    struct Cas {
        long valeur;
        std::int64_t maintenant;
        bool perime;
    } cas[] = {
        {311299, Local(2099, 12, 30, 23, 59, 59), false},
        {311299, Local(2099, 12, 31), false},
        {311299, Local(2099, 12, 31, 0, 0, 1), true},
        {10907, Local(2007, 8, 31, 23, 59), false},
        {10907, Local(2007, 9, 1, 0, 0, 1), true},
        {10907, Local(2007, 9, 2), true},
        {10099, Local(1990, 1, 1), true},
        {0, Local(1990, 1, 1), true},
        {-5, Local(1990, 1, 1), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.valeur);
        // The clock is declared before the scope that installs it, so it is destroyed after it and
        // never goes away while still installed.
        vtr::FixedClock horloge(c.maintenant);
        vtr::ScopedClock installe(horloge);
        EXPECT_EQ(IsClassementPerime(c.valeur), c.perime);
    }
    // The field's text: blanks around, empty and foreign texts.
    EXPECT_EQ(LireTimestamp(" 10907 "), 10907);
    // Empty text, text that is no number and a number too large all give 0, and
    // IsClassementPerime(0) is true, so an unreadable expiry counts as expired.
    EXPECT_EQ(LireTimestamp(""), 0);
    EXPECT_EQ(LireTimestamp("12/05"), 0);
    EXPECT_EQ(LireTimestamp("9999999999999999999999"), 0);
}

TEST_F(Classements, CountClearAndPurge) {
    // Five cases: valid, valid but without ranking, blank throughout, expired with the
    // unknown-licence mark, and valid with a note. The literal of the mark is split after \xe9
    // because the next letter, e, is itself a hex digit.
    Base({{"1111111A", "15/1", "311299"},
          {"2222222B", "", "311299"},
          {"3333333C", "", ""},
          {"4444444D", "30", "10099", "<!>Licence erron\xe9"
                                      "e"},
          {"5555555E", "30", "311299", "<!>Gaucher"}});
    vtr::FixedClock horloge(Local(2030, 1, 1));
    vtr::ScopedClock installe(horloge);
    // In 2030 the expired ones are 3333333C, with a blank expiry, and 4444444D, with 10099.
    // 2222222B has no ranking but a valid expiry, so it is not counted.
    EXPECT_EQ(CompterJoueursPerimes(base), 2);

    // Purging removes only the empty rankings with a nonzero expiry.
    EXPECT_TRUE(PurgerBase(base, false));
    // With false the call only tells whether there is something to purge; with true it removes it.
    // Here that is 2222222B alone, so 3333333C moves up to position 1 of the list.
    ASSERT_TRUE(PurgerBase(base, true));
    auto r = Lire();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1][1], "3333333C");
    EXPECT_FALSE(PurgerBase(base, false)) << "nothing left to purge";
    // Packing left no other file beside the base.
    int fichiers = 0;
    for (auto& e : std::filesystem::directory_iterator(dossier.path())) {
        (void)e;
        ++fichiers;
    }
    EXPECT_EQ(fichiers, 1);

    // Clearing expires everything and drops only the unknown-licence mark.
    ASSERT_TRUE(EffacerClassements(base));
    // After the purge the list is 1111111A, 3333333C, 4444444D, 5555555E. Index 2 is therefore the
    // record that loses its mark and index 3 the one that keeps its note.
    r = Lire();
    for (const auto& l : r) {
        EXPECT_EQ(l[2], "");
        EXPECT_EQ(l[3], "");
        EXPECT_EQ(l[4], "");
    }
    EXPECT_EQ(r[2][5], "");
    EXPECT_EQ(r[3][5], "<!>Gaucher");
    EXPECT_EQ(CompterJoueursPerimes(base), 4);
    EXPECT_FALSE(PurgerBase(base, false)) << "an empty expiry is never purged";
}

// An empty base is cleared without complaint (its first read finds no
// record, which is no failure).
TEST_F(Classements, ClearingAnEmptyBaseSucceeds) {
    Base({});
    EXPECT_TRUE(EffacerClassements(base));
    EXPECT_EQ(CompterJoueursPerimes(base), 0);
}

TEST_F(Classements, OperationsRefuseAMissingOrForeignBase) {
    // Base() has not been called in this test, so the file does not exist: counting gives 0 and
    // the two operations report failure.
    EXPECT_EQ(CompterJoueursPerimes(base), 0);
    EXPECT_FALSE(EffacerClassements(base));
    EXPECT_FALSE(PurgerBase(base, true));
    // A table that is not a base is left as it was.
    const std::string externe = Externe({{"1111111A", "15", "15"}});
    const auto avant = vtrtest::readFile(externe);
    EXPECT_FALSE(EffacerClassements(externe));
    EXPECT_FALSE(PurgerBase(externe, true));
    EXPECT_EQ(vtrtest::readFile(externe), avant);
}

TEST_F(Classements, ExternalTableUpdatesByLicenceOnlyTheFirstOfTwo) {
    // The licence 1234567V stands twice in the base, so that the test can show that an external
    // record updates only the first match.
    Base({{"1234567V", "40", "311299"},
          {"0123456R", "30", "311299"},
          {"1234567V", "40", "311299"},
          {"9999999N", "15", "311299"}});
    const std::string externe = Externe({{"", "", ""},
                                         {"1234567V", "15/1", "30"},
                                         {"0123456R", "pasclt", "15"},
                                         {"7777777X", "15", "15"},
                                         {"9999999N", "5/6", "4/6"}},
                                        "9999999N");
    Controle controle;
    CLecteurClassementsDbf lecteur(externe, 1, 2, 3, controle, true);
    ASSERT_EQ(lecteur.GetEtat(), 0);
    EXPECT_EQ(lecteur.GetNomsChamps(), (std::vector<std::string>{"NOM", "LIC", "SIMPLE", "DOUBLE"}));
    // The checks read the table but use nothing up: the update that follows still meets the record
    // of 1234567V.
    EXPECT_TRUE(lecteur.ControlerLicence());
    EXPECT_TRUE(lecteur.ControlerSimple());
    EXPECT_TRUE(lecteur.ControlerDouble());
    std::vector<std::uint32_t> suivi;
    // Returns the number of players updated. Of the five external records, the blank one, the one
    // with "pasclt" and the deleted one are passed over; 7777777X is usable but not in the base,
    // which leaves one update.
    EXPECT_EQ(MettreAJourClassementsDbf(base, lecteur,
                                        [&](std::uint32_t f, std::uint32_t) { suivi.push_back(f); }),
              1);
    EXPECT_EQ(suivi.size(), 2u) << "the usable records: one matching, one unknown";
    const auto r = Lire();
    EXPECT_EQ(r[0][2], "15/1");
    EXPECT_EQ(r[0][3], "30");
    EXPECT_EQ(r[0][4], "") << "updated players count as expired";
    EXPECT_EQ(r[1][2], "30") << "a record whose ranking is no ranking is passed over";
    EXPECT_EQ(r[2][2], "40") << "only the first of two equal licences";
    EXPECT_EQ(r[2][4], "311299");
    EXPECT_EQ(r[3][2], "15") << "a deleted external record is passed over";
}

TEST_F(Classements, ColumnChecksLookAtTheFirstValueAndBadIndexesAreRefused) {
    const std::string externe = Externe({{"", "", ""}, {"paslicence", "15", "NC"},
                                         {"1234567V", "15/1", "30"}});
    Controle controle;
    {
        CLecteurClassementsDbf l(externe, 1, 2, 3, controle, false);
        // The blank first record is skipped and "paslicence" decides the result, although the
        // record after it holds a valid licence.
        EXPECT_FALSE(l.ControlerLicence()) << "an invalid first licence";
        EXPECT_TRUE(l.ControlerSimple());
        // Columns swapped: the name column holds no ranking.
        CLecteurClassementsDbf inverse(externe, 1, 0, 1, controle, false);
        EXPECT_FALSE(inverse.ControlerSimple());
        // The double index points at LIC here, whose first value "paslicence" is no ranking
        // either.
        EXPECT_FALSE(inverse.ControlerDouble());
    }
    // Saved indexes the table does not have are refused, never used.
    for (auto [a, b, c] : {std::array{4, 2, 3}, std::array{1, -1, 3}, std::array{1, 2, 1000}}) {
        // Each triple has one bad index: 4 is just past the last field, -1 is negative and 1000
        // far outside. The reader then stays in an error state, and reading or checking through it
        // returns false.
        CLecteurClassementsDbf l(externe, a, b, c, controle, false);
        EXPECT_EQ(l.GetEtat(), DBF_NUMERO_CHAMP);
        EXPECT_FALSE(l.Suivant());
        EXPECT_FALSE(l.ControlerLicence());
    }
    CLecteurClassementsDbf absent(dossier.filePath("ABSENT.DBF"), 0, 0, 0, controle, false);
    EXPECT_NE(absent.GetEtat(), 0);
    // -1 stands for failure and differs from 0, which would mean that no player was updated.
    EXPECT_EQ(MettreAJourClassementsDbf(base, absent), -1) << "no base";
}

// The product of the two numbers is in milliseconds. Under a minute the whole seconds are raised
// by one, so 1000 x 2 gives 3 and 0 x 5 still gives 1. From 60 seconds on, whole minutes are
// given: 150 seconds make 2.
TEST(Estimation, SecondsUnderAMinuteElseMinutes) {
    struct Cas {
        std::uint32_t u;
        double h;
        long valeur;
        std::string unite;
    } cas[] = {{0, 5, 1, "seconde"}, {1000, 2, 3, "seconde"}, {1000, 59.9, 60, "seconde"},
               {1000, 60, 1, "minute"}, {1000, 150, 2, "minute"}};
    for (const Cas& c : cas) {
        const Estimation e = EstimerDuree(c.u, c.h);
        EXPECT_EQ(e.valeur, c.valeur) << c.u << " x " << c.h;
        EXPECT_EQ(e.unite, c.unite);
    }
}
