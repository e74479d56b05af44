/*
 * Checks CDate, which packs day, month and year into one integer where 0 is the empty date. The
 * tests cover reading and writing text, validity, day arithmetic, month lengths, names and
 * conversion from time values. Results depend on the time zone and, for two-digit years, on
 * today's date, so the fixture fixes both. Many cases lie around the changes to and from summer
 * time, where a local day does not last 24 hours.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "environnement.h"
#include "model/date.h"
#include "platform/clock.h"

// Failures show the date as text.
void PrintTo(const CDate& d, std::ostream* os) {
    *os << '"' << d.GetTexte() << '"';
}

namespace {

// Every date test runs in a zone with summer time, on a fixed today.
class DateTest : public ::testing::Test {
protected:
    VariableFixee fuseau_{"TZ", "Europe/Paris"};
    vtr::FixedClock horloge_{1781524800}; // 15 June 2026, noon UTC
    // Declared after the clock it refers to, so that it is removed before the clock is destroyed.
    vtr::ScopedClock pose_{horloge_};
};

// Parses into a fresh date, so a refused text compares equal to CDate(0, 0, 0).
CDate lue(const char* texte) {
    CDate d;
    d.SetTexte(texte);
    return d;
}

TEST_F(DateTest, PacksItsFieldsSoThatDatesCompareInCalendarOrder) {
    const CDate d(31, 12, 2007);
    // Day in bits 0 to 4, month from bit 5, year from bit 16.
    EXPECT_EQ(d.GetValeur(), (2007u << 16) | (12u << 5) | 31u);
    // 33 & 31 and 17 & 15 are both 1, so the excess bits drop out silently.
    EXPECT_EQ(CDate(33, 17, 2007), CDate(1, 1, 2007)) << "the constructor masks, unchecked";
    // With the month above the day, 2 January packs to 34 and 1 February to 65 below the same
    // year.
    EXPECT_LT(CDate(2, 1, 2007), CDate(1, 2, 2007));
    EXPECT_LT(CDate(31, 12, 2006), CDate(1, 1, 2007));
    EXPECT_TRUE(CDate().IsVide());
}

TEST_F(DateTest, ParsesWhatTheRefereeTypes) {
    struct Cas {
        const char* texte;
        int jour, mois, annee;
    };
    // A year may stand alone, but a day and month without a year are refused. The out-of-range
    // values are chosen to wrap into believable dates: 34775 - 32768 is 2007, as 33 would wrap to
    // day 1.
    const Cas cas[] = {
        {"31/02/2007", 31, 2, 2007}, // the day is not checked against the month
        {"01/02/2007", 1, 2, 2007},
        {"1/2/2007/9", 1, 2, 2007},
        {"3/4/85", 3, 4, 1985},
        {"2007", 0, 0, 2007},
        {"0", 0, 0, 2000},
        {"7", 0, 0, 2007},
        {"1900", 0, 0, 1900},
        {"0/5/2007", 0, 5, 2007}, // kept; IsValide refuses it
        {"12/05", 0, 0, 0},
        {"5/13/2007", 0, 0, 0},
        {"", 0, 0, 0},
        {"1.2.2007", 0, 0, 0},
        {" 1/2/2007", 0, 0, 0},
        {"1/2/2007 ", 0, 0, 0},
        {"-1/2/2007", 0, 0, 0},
        // Out-of-range fields give no date instead of another date.
        {"33/01/2007", 0, 0, 0},
        {"32/1/2007", 0, 0, 0},
        {"1/17/2007", 0, 0, 0},
        {"1/1/34775", 0, 0, 0},
        {"99999999999999999999999/1/2007", 0, 0, 0},
        {"32767", 0, 0, 32767},
    };
    for (const auto& c : cas) {
        const CDate d = lue(c.texte);
        EXPECT_EQ(d, CDate(c.jour, c.mois, c.annee)) << '"' << c.texte << '"';
    }
}

TEST_F(DateTest, TakesTwoDigitYearsInAWindowAroundToday) {
    EXPECT_EQ(lue("3/4/25").GetAnnee(), 2025);
    // Today is in 2026: two digits reach at most ten years ahead, so 36 gives 2036 while 37 falls
    // back to 1937. Three digits are taken as written.
    EXPECT_EQ(lue("3/4/36").GetAnnee(), 2036);
    EXPECT_EQ(lue("3/4/37").GetAnnee(), 1937);
    EXPECT_EQ(lue("3/4/99").GetAnnee(), 1999);
    EXPECT_EQ(lue("3/4/100").GetAnnee(), 100);
    EXPECT_EQ(lue("3/4/2025").GetAnnee(), 2025);
}

TEST_F(DateTest, ValidityAndCompleteness) {
    struct Cas {
        CDate date;
        bool valide, complete;
    };
    // Valid means empty, a lone year from 1901 to 2050, or all three fields within range. Complete
    // asks for the last form. A day without a month, or a month without a day, is neither.
    const Cas cas[] = {
        {CDate(), true, false},
        {CDate(0, 0, 1900), false, false},
        {CDate(0, 0, 1901), true, false},
        {CDate(0, 0, 2050), true, false},
        {CDate(0, 0, 2051), false, false},
        {CDate(31, 2, 2007), true, true},
        {CDate(1, 1, 1901), true, true},
        {CDate(31, 12, 2050), true, true},
        {CDate(1, 1, 2051), false, false},
        {CDate(0, 5, 2007), false, false},
        {CDate(5, 0, 2007), false, false},
        {CDate(1, 13, 2007), false, false},
        {CDate(1, 1, 0), false, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.date.IsValide(), c.valide) << c.date.GetValeur();
        EXPECT_EQ(c.date.IsComplete(), c.complete) << c.date.GetValeur();
    }
}

TEST_F(DateTest, Text) {
    // The full form needs day and month; otherwise only the year shows, on at least four digits.
    // Without a year there is no text, even if day and month are set.
    const std::pair<CDate, const char*> cas[] = {
        {CDate(1, 2, 2007), "01/02/2007"},
        {CDate(31, 12, 1999), "31/12/1999"},
        {CDate(0, 0, 2007), "2007"},
        {CDate(5, 0, 2007), "2007"},
        {CDate(0, 3, 2007), "2007"},
        {CDate(0, 0, 7), "0007"},
        {CDate(1, 2, 0), ""},
        {CDate(), ""},
        {CDate(9, 9, 32767), "09/09/32767"},
    };
    for (const auto& [date, texte] : cas)
        EXPECT_EQ(date.GetTexte(), texte);
    // A day past the end of its month survives the trip through text unchanged.
    EXPECT_EQ(lue(CDate(31, 2, 2007).GetTexte().c_str()), CDate(31, 2, 2007));
}

TEST_F(DateTest, DaysBetweenDates) {
    struct Cas {
        CDate date, autre;
        int ecart;
    };
    // Dates before 1970 and after 2038 need signed time values wider than 32 bits. An incomplete
    // date on either side gives 0. The last two pairs lie 54786 days apart, more than a 16-bit
    // result can hold.
    const Cas cas[] = {
        {CDate(1, 4, 2007), CDate(31, 3, 2007), 1},
        {CDate(31, 3, 2007), CDate(1, 4, 2007), -1},
        // Summer time starts on 25 March 2007 and ends on 28 October.
        {CDate(25, 3, 2007), CDate(24, 3, 2007), 1},
        {CDate(26, 3, 2007), CDate(25, 3, 2007), 1},
        {CDate(25, 3, 2007), CDate(26, 3, 2007), -1},
        {CDate(28, 10, 2007), CDate(27, 10, 2007), 1},
        {CDate(29, 10, 2007), CDate(28, 10, 2007), 1},
        {CDate(28, 10, 2007), CDate(29, 10, 2007), -1},
        {CDate(1, 7, 2007), CDate(1, 1, 2007), 181},
        {CDate(1, 1, 2007), CDate(1, 7, 2007), -181},
        {CDate(1, 1, 2008), CDate(1, 1, 2007), 365},
        {CDate(5, 5, 2007), CDate(5, 5, 2007), 0},
        {CDate(31, 2, 2007), CDate(28, 2, 2007), 3}, // 31 February is 3 March
        {CDate(1, 1, 1960), CDate(1, 1, 1950), 3652},
        {CDate(1, 1, 2045), CDate(1, 1, 2035), 3653},
        {CDate(0, 0, 2007), CDate(1, 1, 2007), 0},
        {CDate(), CDate(1, 1, 2007), 0},
        // Beyond the 16-bit range the distance stops at its bounds.
        {CDate(31, 12, 2050), CDate(1, 1, 1901), 32767},
        {CDate(1, 1, 1901), CDate(31, 12, 2050), -32768},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.date.GetEcart(c.autre), c.ecart)
            << c.date.GetTexte() << " - " << c.autre.GetTexte();
}

TEST_F(DateTest, AddsAndSubtractsDays) {
    struct Cas {
        CDate date;
        int n;
        CDate resultat;
    };
    // Adding 0 keeps 31 February as it stands, while adding 1 goes through 3 March and gives the
    // 4th. Empty, incomplete and out-of-range dates come back unchanged.
    const Cas cas[] = {
        {CDate(24, 3, 2007), 1, CDate(25, 3, 2007)},
        {CDate(25, 3, 2007), 1, CDate(26, 3, 2007)},
        {CDate(27, 10, 2007), 1, CDate(28, 10, 2007)},
        {CDate(28, 10, 2007), 1, CDate(29, 10, 2007)},
        {CDate(26, 3, 2007), -1, CDate(25, 3, 2007)},
        {CDate(29, 10, 2007), -1, CDate(28, 10, 2007)},
        {CDate(31, 12, 2007), 1, CDate(1, 1, 2008)},
        {CDate(1, 3, 2008), -1, CDate(29, 2, 2008)},
        {CDate(1, 1, 2007), 365, CDate(1, 1, 2008)},
        {CDate(1, 1, 1950), 1, CDate(2, 1, 1950)},
        {CDate(31, 12, 2040), 1, CDate(1, 1, 2041)},
        {CDate(31, 2, 2007), 1, CDate(4, 3, 2007)},
        {CDate(31, 2, 2007), 0, CDate(31, 2, 2007)},
        {CDate(0, 0, 2007), 5, CDate(0, 0, 2007)},
        {CDate(), 5, CDate()},
        {CDate(1, 1, 2051), 1, CDate(1, 1, 2051)},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.date + c.n, c.resultat) << c.date.GetTexte() << " + " << c.n;
        // Subtracting the negated count must agree with the addition, so each row also tests
        // operator- with both signs.
        EXPECT_EQ(c.date - (-c.n), c.resultat) << c.date.GetTexte() << " - " << -c.n;
        CDate d = c.date;
        d += c.n;
        EXPECT_EQ(d, c.resultat) << c.date.GetTexte() << " += " << c.n;
    }
}

// Day after day through whole years, in a zone that changes at 2h and one
// that changed at midnight (Sao Paulo, 4 November 2018).
TEST(DateFuseaux, EveryDayOfTheYearIsOneDayFromTheNext) {
    // A plain TEST, without the fixture, because the zone changes with each pass.
    for (const char* zone : {"Europe/Paris", "America/Sao_Paulo"}) {
        VariableFixee fuseau("TZ", zone);
        // Neither is a leap year, so 365 steps from 1 January end on the next 1 January.
        for (const int annee : {2007, 2018}) {
            CDate d(1, 1, annee);
            for (int i = 0; i < 365; ++i) {
                // One error at a clock change would carry into the following days, so each step is
                // checked both ways before moving on.
                const CDate lendemain = d + 1;
                ASSERT_EQ(lendemain.GetEcart(d), 1) << zone << ' ' << d.GetTexte();
                ASSERT_EQ(d.GetEcart(lendemain), -1) << zone << ' ' << d.GetTexte();
                ASSERT_EQ(lendemain - 1, d) << zone << ' ' << d.GetTexte();
                d = lendemain;
            }
            EXPECT_EQ(d, CDate(1, 1, annee + 1)) << zone;
        }
    }
}

TEST_F(DateTest, LengthOfTheMonth) {
    // The length depends on month and year, not on the day: 31 February 2007 still gives 28.
    // Incomplete dates give 0, and so does 1900, which is below the first valid year.
    const std::pair<CDate, int> cas[] = {
        {CDate(1, 2, 2008), 29},  {CDate(29, 2, 2008), 29},
        {CDate(15, 2, 2007), 28}, {CDate(31, 2, 2007), 28},
        {CDate(1, 2, 2000), 29},  {CDate(3, 12, 2007), 31},
        {CDate(1, 4, 2007), 30},  {CDate(1, 12, 2050), 31},
        {CDate(0, 0, 2008), 0},   {CDate(), 0},
        {CDate(1, 2, 1900), 0},
    };
    for (const auto& [date, jours] : cas)
        EXPECT_EQ(date.GetNombreJours(), jours) << date.GetTexte();
}

TEST_F(DateTest, WeekdayAndNames) {
    // 1 is Sunday and 7 Saturday. 31 February 2007 counts as 3 March, a Saturday. Incomplete dates
    // give 1, so a result of 1 does not prove a real Sunday.
    const std::pair<CDate, int> cas[] = {
        {CDate(1, 1, 2007), 2}, {CDate(25, 3, 2007), 1},  {CDate(31, 2, 2007), 7},
        {CDate(1, 1, 1901), 3}, {CDate(31, 12, 2050), 7}, {CDate(2, 1, 1950), 2},
        {CDate(0, 0, 2007), 1}, {CDate(0, 3, 2007), 1},   {CDate(), 1},
    };
    for (const auto& [date, jour] : cas)
        EXPECT_EQ(date.GetJourSemaine(), jour) << date.GetTexte();

    EXPECT_EQ(CDate(1, 1, 2007).GetNomJour(), "Lundi");
    EXPECT_EQ(CDate(0, 0, 2007).GetNomJour(), "Dimanche");
    EXPECT_EQ(CDate(1, 12, 2007).GetNomMois(), "D\351cembre");
    EXPECT_EQ(CDate(1, 8, 2007).GetNomMois(), "Ao\xFBt");
    // Months 0 and 13 have no name and must give an empty text, not that of a neighbouring id.
    EXPECT_EQ(CDate(0, 0, 2007).GetNomMois(), "");
    EXPECT_EQ(CDate(1, 13, 2007).GetNomMois(), "");
}

TEST_F(DateTest, LocalDateOfATimeValue) {
    // Noon local: 10h UTC in summer time, 11h in winter.
    EXPECT_EQ(CDate(25, 3, 2007).GetTime(), 1174816800);
    // 82800 seconds before noon on the 25th, only 23 hours. Dividing that by 86400 and truncating
    // would give 0 days instead of 1.
    EXPECT_EQ(CDate(24, 3, 2007).GetTime(), 1174734000);
    EXPECT_EQ(CDate(28, 10, 2007).GetTime(), 1193569200);
    EXPECT_EQ(CDate(std::int64_t{1174865400}),
              CDate(26, 3, 2007)); // 23h30 UTC, already the next day
    // 23h30 UTC on 31 December 2007, so 0h30 in Paris: day, month and year all roll over.
    EXPECT_EQ(CDate(std::int64_t{1199143800}), CDate(1, 1, 2008));
    // A date before 1970 has a negative time value and must still come back intact.
    EXPECT_EQ(CDate(CDate(31, 12, 1930).GetTime()), CDate(31, 12, 1930));
    // Today is read from the fixture's fixed clock, not from the system's.
    EXPECT_EQ(CDate::Aujourdhui(), CDate(15, 6, 2026));
}

} // namespace
