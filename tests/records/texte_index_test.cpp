/*
 * Checks the small conversions under the records and host calls: texts into fixed fields, amounts
 * between cents and units, list indices of old plug-ins, and 16-bit arguments. The tests share no
 * state and call the functions directly, mostly over tables of cases. The two text copies follow
 * different rules: the record copy trims blanks and pads with zeros up to n, while the bounded
 * copy keeps blanks and counts the terminator in its size.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "model/echangerecords.h"
#include "plugin-sdk/fonctionshote.h"

namespace {

TEST(CopierTexteRecord, SkipsLeadingBlanksCutsAndTrimsAfterTheCut) {
    struct Cas {
        const char* texte;
        std::size_t n;
        const char* attendu;
    };
    const Cas cas[] = {
        {"Dupont", 19, "Dupont"},
        {" \t Dupont  \t", 19, "Dupont"},
        {"Jean Pierre", 5, "Jean"}, // cut inside, then the blank at the cut goes
        {"ABCDEFGHIJ", 9, "ABCDEFGHI"},
        {"   ", 5, ""},
        {"", 5, ""},
        {"a\tb", 5, "a\tb"},
        {"\xC9lise", 5, "\xC9lise"},
    };
    for (const Cas& c : cas) {
        char champ[32];
        // The pattern makes both ends visible: bytes up to n must turn to zero behind the text,
        // and those from n on must stay '#'.
        std::memset(champ, '#', sizeof champ);
        vtr::CopierTexteRecord(champ, c.n, c.texte);
        EXPECT_EQ(std::string(champ, strnlen(champ, c.n)), c.attendu) << c.texte;
        for (std::size_t i = std::strlen(c.attendu); i < c.n; ++i)
            EXPECT_EQ(champ[i], '\0') << c.texte << " at " << i;
        for (std::size_t i = c.n; i < sizeof champ; ++i)
            EXPECT_EQ(champ[i], '#') << c.texte << " touched " << i;
    }
}

TEST(CopierTexteRecord, StopsAtAnEmbeddedNul) {
    // Left uninitialised, so the terminator found behind "ab" must come from the copy.
    char champ[10];
    vtr::CopierTexteRecord(champ, 9, std::string_view("ab\0cd", 5));
    EXPECT_STREQ(champ, "ab");
}

TEST(CopierTexteBorne, CutsToTheBufferWithItsTerminator) {
    char tampon[8];
    std::memset(tampon, '#', sizeof tampon);
    vtr::CopierTexteBorne(tampon, sizeof tampon, "Court central");
    EXPECT_STREQ(tampon, "Court c");
    vtr::CopierTexteBorne(tampon, sizeof tampon, "  1 ");
    EXPECT_STREQ(tampon, "  1 "); // whole texts, untrimmed
    // A size of 0 leaves no room even for a terminator, so nothing may be written.
    tampon[0] = '#';
    vtr::CopierTexteBorne(tampon, 0, "x");
    EXPECT_EQ(tampon[0], '#');
}

TEST(Montants, CentsToUnitsAndBackRounded) {
    EXPECT_EQ(vtr::MontantVersRecord(1234), 12.34f);
    EXPECT_EQ(vtr::MontantVersRecord(-5), -0.05f);
    // The largest case is 1234567 cents, which a float still carries closely enough to round back
    // exactly.
    for (std::int32_t c : {0, 1, 28, 29, 99, 1999, -1, -29, 123456789 / 100})
        EXPECT_EQ(vtr::MontantDepuisRecord(vtr::MontantVersRecord(c)), c) << c;
    EXPECT_EQ(vtr::MontantDepuisRecord(0.29f), 29);
    EXPECT_EQ(vtr::MontantDepuisRecord(-0.29f), -29);
    EXPECT_EQ(vtr::MontantDepuisRecord(std::numeric_limits<float>::infinity()), std::nullopt);
    EXPECT_EQ(vtr::MontantDepuisRecord(-std::numeric_limits<float>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(vtr::MontantDepuisRecord(3e7f), std::nullopt); // past 2^31 cents
}

TEST(IndicesAnciens, OldPlugInsCountOnlyWhatTheyKnew) {
    EXPECT_TRUE(vtr::IndicesAnciens(vtr::VERSION_DLL_DEFAUT));
    EXPECT_TRUE(vtr::IndicesAnciens(0x000908FF));
    EXPECT_FALSE(vtr::IndicesAnciens(0x00090900));

    // T: an entry old plug-ins do not count (a team, a team event, a group).
    struct Cas {
        const char* liste;
        int index;
        int attendu;
    };
    // The old index counts only the P entries: in "TPTP" index 1 is the second P, at position 3.
    // When the P entries run out the result lies past the list, as 2 for "PT"; a negative index
    // passes through unchanged.
    const Cas cas[] = {
        {"PPP", 0, 0}, {"PPP", 2, 2},   {"TPP", 0, 1}, {"TPP", 1, 2}, {"PTP", 0, 0},
        {"PTP", 1, 2}, {"TTP", 0, 2},   {"PTT", 1, 3}, {"PT", 1, 2},  {"TPTP", 1, 3},
        {"", 0, 0},    {"TPP", -1, -1}, {"PPP", 5, 5}, {"TTT", 0, 3},
    };
    for (const Cas& c : cas) {
        const std::string liste = c.liste;
        const int obtenu = vtr::ConvertirIndexAncien(c.index, static_cast<int>(liste.size()),
                                                     [&](int i) { return liste[i] == 'T'; });
        EXPECT_EQ(obtenu, c.attendu) << liste << " " << c.index;
    }
}

TEST(FonctionsHote, NarrowArgumentsKeepTheirLow16Bits) {
    EXPECT_EQ(VtrArgument16(5), 5);
    EXPECT_EQ(VtrArgument16(-1), -1);
    EXPECT_EQ(VtrArgument16(0x0001FFFF), -1);
    EXPECT_EQ(VtrArgument16(0x12340005), 5);
    // Bit 15 becomes the sign, so 0x8000 turns negative.
    EXPECT_EQ(VtrArgument16(0x00008000), -32768);
}

} // namespace
