/*
 * Checks the calendar arithmetic of dates held as eight digits, YYYYMMDD. Parts and validity come
 * first, then the day numbers counted from 1 January 1900 and back, then the text formats. The
 * last test pins the clock so that the day's date has a known answer. The expected numbers fix
 * conventions that callers rely on: 1900 is no leap year, and weekdays count from Sunday as 0.
 */
#include "filters/dbase/datedbf.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

using vtr::dbase::CDateDbf;

TEST(DateDbf, PartsAndValidity) {
    EXPECT_EQ(CDateDbf::GetAnnee("20240314"), 2024);
    EXPECT_EQ(CDateDbf::GetMois("20240314"), 3);
    EXPECT_EQ(CDateDbf::GetJour("20240314", 2), 14);
    EXPECT_EQ(CDateDbf::GetJour("20240314", 1), 4); // a Thursday
    EXPECT_EQ(CDateDbf::GetJour("20000101", 1), 6);
    EXPECT_EQ(CDateDbf::GetJour("19000101", 1), 1);
    EXPECT_EQ(CDateDbf::GetJour("20240314", 3), 74);
    EXPECT_EQ(CDateDbf::GetJour("20230314", 3), 73);
    // The second argument picks the part: 1 the weekday, 2 the day of the month, 3 the day of the
    // year (31 + 29 + 14 = 74 in 2024). An unknown one gives -1.
    EXPECT_EQ(CDateDbf::GetJour("20240314", 9), -1);
    for (const char* d : {"20240229", "20000229", "19991231", "00010101"})
        EXPECT_TRUE(CDateDbf::IsDateValide(d)) << d;
    for (const char* d : {"20230229", "19000229", "20241301", "20240100", "00000101", "2024031",
                          "2024031a", "202403140", ""})
        EXPECT_FALSE(CDateDbf::IsDateValide(d)) << d;
}

TEST(DateDbf, DaysSince1900) {
    CDateDbf d;
    EXPECT_EQ(CDateDbf::DateVersJours("19000101"), 0);
    EXPECT_EQ(CDateDbf::DateVersJours("19000301"), 59);
    // 100 years of 365 days and the 24 leap days of 1904 to 1996 make 36524.
    EXPECT_EQ(CDateDbf::DateVersJours("20000101"), 36524);
    EXPECT_EQ(CDateDbf::DateVersJours("18991231"), -1);
    for (long j : {0L, 59L, 365L, 36524L, 36583L, 45363L, 73000L})
        EXPECT_EQ(CDateDbf::DateVersJours(d.JoursVersDate(j)), j) << j;
    EXPECT_STREQ(d.JoursVersDate(45363), "20240314");
    EXPECT_EQ(CDateDbf::GetDernierJourMois("20240205"), CDateDbf::DateVersJours("20240229"));
}

TEST(DateDbf, FormatsAndToday) {
    CDateDbf d;
    EXPECT_STREQ(d.FormaterDate("D/M/YY", "20240305"), "5/3/24");
    EXPECT_STREQ(d.FormaterDate("DD-MM-YYYY", "20240305"), "05-03-2024");
    EXPECT_STREQ(d.FormaterDate("DDD DD MMM", "20240305"), "Tue 05 Mar");
    EXPECT_STREQ(d.FormaterDate("DDDD, MMMM D, YYYY", "20240305"), "Tuesday, March 5, 2024");
    EXPECT_STREQ(d.FormaterDate("YYY|Y", "20240305"), "|");
    // DDD is a day name in the formats above, but after YY it gives the day of the year: 31 + 29 +
    // 5 = 065. The x is dropped, while other separators are copied.
    EXPECT_STREQ(d.FormaterDate("xYYDDDx", "20240305"), "24065");
    EXPECT_STREQ(CDateDbf::GetNomJour(0), "Sunday");
    EXPECT_STREQ(CDateDbf::GetNomMois(12), "December");
    std::tm tm{};
    tm.tm_year = 101;
    tm.tm_mon = 0;
    tm.tm_mday = 2;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    vtr::FixedClock h(std::mktime(&tm));
    vtr::ScopedClock pose(h);
    EXPECT_STREQ(d.GetDateDuJour(), "20010102");
}
