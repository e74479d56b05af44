/*
 * Checks the rounding and the failure value of vtr::MulDiv, and the exact sequence and range of
 * vtr::Random, against fixed numbers.
 */
#include <gtest/gtest.h>

#include "platform/muldiv.h"
#include "platform/random.h"

namespace {

struct MulDivCase {
    std::int32_t a, b, c, expected;
};

TEST(MulDiv, RoundsHalfAwayFromZeroAndRefusesWhatDoesNotFit) {
    // 5*300/254 is 5.9 and gives 6. A zero divisor or a quotient beyond 32 bits gives -1, but a
    // product may exceed 32 bits if the quotient fits again, as in 0x7FFFFFFF*2/2.
    const MulDivCase cases[] = {
        {10, 254, 254, 10},          {5, 300, 254, 6},       {-5, 300, 254, -6},
        {1, 1, 2, 1},                {-1, 1, 2, -1},         {1, 1, 3, 0},
        {2, 1, 3, 1},                {7, 1, 0, -1},          {0x7FFFFFFF, 2, 2, 0x7FFFFFFF},
        {0x7FFFFFFF, 2, 1, -1},      {-0x7FFFFFFF - 1, 1, 1, -0x7FFFFFFF - 1},
        {-0x7FFFFFFF - 1, -1, 1, -1}, {100, 100, -3, -3333},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vtr::MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(Random, FollowsTheClassicRuntimeSequence) {
    // The first values of the C run-time generator seeded with 1.
    vtr::Random r(1);
    EXPECT_EQ(r.next(), 41);
    EXPECT_EQ(r.next(), 18467);
    EXPECT_EQ(r.next(), 6334);
    EXPECT_EQ(r.next(), 26500);
}

TEST(Random, BelowStaysInRange) {
    vtr::Random r(12345);
    for (int n : {1, 2, 3, 7, 22, 32767, 32768, 100000})
        for (int i = 0; i < 2000; ++i) {
            const int v = r.below(n);
            ASSERT_GE(v, 0);
            // The generator yields at most 32767, so a larger n does not widen the range.
            ASSERT_LT(v, n > 32768 ? 32768 : n);
        }
}

} // namespace
