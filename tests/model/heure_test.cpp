/*
 * Checks CHeure, which holds a time as a count of minutes: text to minutes through a small helper,
 * minutes to text, the two chained over a whole day, and hour and minute set directly. Zero
 * doubles as "no time", so a text that cannot be read gives 0 and 0 prints as an empty text.
 */
#include <gtest/gtest.h>

#include "model/heure.h"

namespace {

int lue(const char* texte) {
    CHeure h;
    h.SetValeur(999); // SetTexte starts from no time
    h.SetTexte(texte);
    return h.GetValeur();
}

TEST(Heure, ParsesWhatTheRefereeTypes) {
    const std::pair<const char*, int> cas[] = {
        {"9", 540},
        {"9h30", 570},
        {"9H30", 570},
        {"9:30", 570},
        {"9h", 540},
        {" 9h30", 570},
        {" 9h", 540},
        {"0h30", 30},
        {"h30", 30},
        {"23h59", 1439},
        {"14h05", 845},
        {"9h 30", 570},
        {"9:30h", 540},
        {"", 0},
        {"abc", 0},
        {"24", 0},
        {"9h60", 0},
        {"1430", 0},
        {"25h", 0},
        {"-1", 0},
        {"9h-5", 0},
        // The hour is checked whole, not as its low byte (265 & 0xFF is 9).
        {"265", 0},
        {"265h30", 0},
        {"-247h", 0},
        {"99999999999999999999h", 0},
        {"9h99999999999999999999", 0},
    };
    for (const auto& [texte, minutes] : cas)
        EXPECT_EQ(lue(texte), minutes) << '"' << texte << '"';
}

TEST(Heure, Text) {
    // Hours are not wrapped at a day: 65535, the largest 16-bit count, is 1092 * 60 + 15.
    const std::pair<int, const char*> cas[] = {
        {540, " 9h"},   {570, " 9h30"},  {30, " 0h30"}, {0, ""},
        {605, "10h05"}, {1439, "23h59"}, {1440, "24h"}, {65535, "1092h15"},
    };
    for (const auto& [minutes, texte] : cas) {
        CHeure h;
        h.SetValeur(static_cast<std::uint16_t>(minutes));
        EXPECT_EQ(h.GetTexte(), texte) << minutes;
    }
}

TEST(Heure, EveryTimeOfDayReadsBackFromItsText) {
    for (int m = 1; m < 24 * 60; ++m) {
        CHeure h;
        h.SetValeur(static_cast<std::uint16_t>(m));
        ASSERT_EQ(lue(h.GetTexte().c_str()), m) << h.GetTexte();
    }
}

TEST(Heure, SetTakesEachFieldAsAByte) {
    CHeure h;
    h.Set(9, 30);
    EXPECT_EQ(h.GetValeur(), 570);
    // 256 + 9 keeps its low byte 9 and 256 becomes 0, giving 9 * 60 = 540, whereas SetTexte
    // refuses an hour of 265.
    h.Set(256 + 9, 256);
    EXPECT_EQ(h.GetValeur(), 540);
    CHeure a, b;
    a.Set(9, 0);
    b.Set(10, 0);
    EXPECT_LT(a, b);
}

} // namespace
