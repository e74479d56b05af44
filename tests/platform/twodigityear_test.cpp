#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/clock.h"
#include "platform/twodigityear.h"

namespace {

struct Cas {
    std::int64_t aujourdhui; // noon UTC on 15 June
    int saisie, annee;
};

TEST(TwoDigitYear, FollowsToday) {
    const Cas cas[] = {
        // In 2007 the window is 1921-2020.
        {1181908800, 0, 2000},
        {1181908800, 7, 2007},
        {1181908800, 20, 2020},
        {1181908800, 21, 1921},
        {1181908800, 85, 1985},
        {1181908800, 99, 1999},
        // In 2026, up to ten years ahead.
        {1781524800, 0, 2000},
        {1781524800, 25, 2025},
        {1781524800, 36, 2036},
        {1781524800, 37, 1937},
        {1781524800, 85, 1985},
        // In 2045, up to 2055.
        {2381140800, 50, 2050},
        {2381140800, 55, 2055},
        {2381140800, 56, 1956},
        // A clock before 2000 still keeps 0-20 in this century.
        {803217600, 20, 2020},
        {803217600, 21, 1921},
        // Anything but two digits is left alone.
        {1781524800, 100, 100},
        {1781524800, 2007, 2007},
        {1781524800, -1, -1},
    };
    for (const auto& c : cas) {
        vtr::FixedClock horloge(c.aujourdhui);
        vtr::ScopedClock pose(horloge);
        EXPECT_EQ(vtr::expandTwoDigitYear(c.saisie), c.annee) << c.aujourdhui << ": " << c.saisie;
    }
}

} // namespace
