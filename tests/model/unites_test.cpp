/*
 * Checks the conversion between tenths of a millimetre and device units on each axis, at 254
 * tenths to the inch, rounded to the nearest unit; a null metric or a resolution of zero or less
 * gives the value back unchanged.
 */
#include <gtest/gtest.h>

#include "model/unites.h"

namespace {

TEST(Unites, TenthsOfAMillimetreAndDeviceUnitsEachWay) {
    const VtrMetriques ecran{96, 120};
    const VtrMetriques imprimante{600, 600};
    const VtrMetriques sans{0, -5};
    const struct {
        const VtrMetriques* m;
        int dixiemes, pixelsX, pixelsY;
    } cases[] = {
        {nullptr, 347, 347, 347}, {&ecran, 254, 96, 120},
        {&ecran, 127, 48, 60},    {&ecran, 1, 0, 0},
        {&ecran, 2, 1, 1},        {&ecran, -254, -96, -120},
        {&ecran, 0, 0, 0},        {&imprimante, 347, 820, 820},
        {&sans, 85, 85, 85},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertirEnPixelsX(c.m, c.dixiemes), c.pixelsX) << c.dixiemes;
        EXPECT_EQ(ConvertirEnPixelsY(c.m, c.dixiemes), c.pixelsY) << c.dixiemes;
    }
    EXPECT_EQ(ConvertirEnDixiemesX(&ecran, 96), 254);
    EXPECT_EQ(ConvertirEnDixiemesY(&ecran, 120), 254);
    EXPECT_EQ(ConvertirEnDixiemesX(&ecran, 1), 3); // 2.65 rounds up
    // The way back from the 347 case: 347 * 600 / 254 is 819.7, hence 820, and 820 * 254 / 600 is
    // 347.1.
    EXPECT_EQ(ConvertirEnDixiemesX(&imprimante, 820), 347);
    EXPECT_EQ(ConvertirEnDixiemesX(nullptr, 820), 820);
    EXPECT_EQ(ConvertirEnDixiemesY(&sans, 820), 820);
}

} // namespace
