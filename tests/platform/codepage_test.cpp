/*
 * Checks the Windows-1252, CP850 and UTF-8 conversions against iconv, and the case functions
 * against glibc's wide-character tables and hand-picked pairs. Iconv converts whole strings; utf32
 * and toUnicode translate between code points and the four UTF-32LE bytes it exchanges. Five bytes
 * have no meaning for iconv in 1252, so undefinedIn1252 singles them out and the tests state
 * separately what the library has to do with them.
 */
#include <gtest/gtest.h>

#include <iconv.h>
#include <locale.h>
#include <wctype.h>

#include <cerrno>
#include <optional>
#include <string>

#include "platform/codepage.h"

namespace {

// glibc's converters are the independent reference for the published tables.
class Iconv {
public:
    // iconv_open takes the target encoding first, so Iconv("UTF-32LE", "CP1252") decodes 1252. It
    // reports failure as (iconv_t)-1, not null, so a test asserts ok() before it converts.
    Iconv(const char* to, const char* from) : cd_(::iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) ::iconv_close(cd_);
    }
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    // Gives nullopt for the whole string if one character cannot be converted. The descriptor is
    // reset first, so a conversion that stopped midway leaves no state for the next. The input is
    // a copy because iconv wants a non-const pointer.
    std::optional<std::string> convert(std::string in) const {
        ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // The largest growth here is one 1252 or 850 byte becoming four UTF-32 bytes, so the
        // output cannot run out of room.
        std::string out(16 + in.size() * 4, '\0');
        char* src = in.data();
        std::size_t srcLeft = in.size();
        char* dst = out.data();
        std::size_t dstLeft = out.size();
        if (::iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        // For one byte decoded to UTF-32 the buffer has 20 bytes, dstLeft ends at 16 and 4 remain.
        out.resize(out.size() - dstLeft);
        return out;
    }

private:
    iconv_t cd_;
};

// Shifting fixes the little-endian order whatever the host uses: U+20AC becomes AC 20 00 00.
std::string utf32(char32_t u) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    return s;
}

// Rebuilds the code point from the highest byte down, the reverse of utf32. The unsigned cast
// keeps bytes above 0x7F from being sign-extended into the upper bits. An empty result means that
// iconv has no character for the byte.
std::optional<char32_t> toUnicode(const Iconv& cv, unsigned char byte) {
    const auto r = cv.convert(std::string(1, static_cast<char>(byte)));
    if (!r || r->size() != 4) return std::nullopt;
    char32_t u = 0;
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | static_cast<unsigned char>((*r)[i]);
    return u;
}

bool undefinedIn1252(int b) {
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

TEST(CodePage, EveryByteOf1252MapsAsIconvSays) {
    Iconv decode("UTF-32LE", "CP1252");
    ASSERT_TRUE(decode.ok());
    for (int b = 0; b < 256; ++b) {
        const auto expected = toUnicode(decode, static_cast<unsigned char>(b));
        const char32_t got = vtr::cp1252ToUnicode(static_cast<unsigned char>(b));
        // An undefined byte has to become the code point of the same number, 0x81 giving U+0081,
        // so that the round trip below holds for all 256 bytes.
        if (undefinedIn1252(b)) {
            EXPECT_FALSE(expected) << "byte " << b;
            EXPECT_EQ(got, static_cast<char32_t>(b)) << "byte " << b;
        } else {
            ASSERT_TRUE(expected) << "byte " << b;
            EXPECT_EQ(got, *expected) << "byte " << b;
        }
        EXPECT_EQ(vtr::unicodeToCp1252(got), b) << "byte " << b;
    }
}

TEST(CodePage, EveryCharacterOfTheBasicPlaneAndEvery850ByteMapsTo1252AsIconvSays) {
    Iconv to1252("CP1252", "UTF-32LE");
    Iconv from850("UTF-32LE", "IBM850");
    ASSERT_TRUE(to1252.ok() && from850.ok());
    for (char32_t u = 0; u < 0x10000; ++u) {
        // Surrogates are not characters and have no valid UTF-32 form, so there is no reference to
        // compare with.
        if (u >= 0xD800 && u < 0xE000) continue;
        const auto r = to1252.convert(utf32(u));
        const int got = vtr::unicodeToCp1252(u);
        // iconv refuses a character outside the page instead of replacing it, and that has to show
        // as -1. The five undefined code points are left out of that check: iconv refuses them
        // too, but the library maps them to themselves.
        if (r) {
            ASSERT_EQ(r->size(), 1u);
            EXPECT_EQ(got, static_cast<unsigned char>((*r)[0])) << std::hex << "U+" << +u;
        } else if (!(u < 0x100 && undefinedIn1252(static_cast<int>(u)))) {
            EXPECT_EQ(got, -1) << std::hex << "U+" << +u;
        }
    }
    // 850 through our 1252 tables: each 850 byte and back.
    for (int b = 0; b < 256; ++b) {
        const auto u = toUnicode(from850, static_cast<unsigned char>(b));
        ASSERT_TRUE(u) << "byte " << b;
        const int in1252 = vtr::unicodeToCp1252(*u);
        const std::string from = vtr::cp850ToCp1252(std::string(1, static_cast<char>(b)));
        // 850 byte 0x82 is é and gives 0xE9; 0xC4 is a box-drawing line that 1252 lacks, so '?' is
        // expected.
        EXPECT_EQ(static_cast<unsigned char>(from[0]), in1252 < 0 ? '?' : in1252) << "byte " << b;
    }
}

TEST(CodePage, EveryByteOf1252ReachesCp850AsIconvSays) {
    Iconv decode("UTF-32LE", "CP1252");
    Iconv to850("IBM850", "UTF-32LE");
    ASSERT_TRUE(decode.ok() && to850.ok());
    for (int b = 0; b < 256; ++b) {
        const auto u = toUnicode(decode, static_cast<unsigned char>(b));
        // Stays empty in two cases, both expected as '?': the byte is undefined in 1252, or its
        // character, such as the euro sign, is not in 850.
        std::optional<std::string> r;
        if (u) r = to850.convert(utf32(*u));
        const std::string got = vtr::cp1252ToCp850(std::string(1, static_cast<char>(b)));
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], r ? (*r)[0] : '?') << "byte " << b;
        // What 850 holds comes back unchanged.
        if (r) {
            EXPECT_EQ(vtr::cp850ToCp1252(got)[0], static_cast<char>(b)) << "byte " << b;
        }
    }
}

TEST(CodePage, Utf8OfAll1252BytesMatchesIconv) {
    Iconv toUtf8("UTF-8", "CP1252");
    ASSERT_TRUE(toUtf8.ok());
    // The undefined bytes are left out because a single one would make iconv fail on the whole
    // string.
    std::string all;
    for (int b = 1; b < 256; ++b)
        if (!undefinedIn1252(b)) all += static_cast<char>(b);
    const auto expected = toUtf8.convert(all);
    ASSERT_TRUE(expected);
    EXPECT_EQ(vtr::cp1252ToUtf8(all), *expected);
    EXPECT_EQ(vtr::utf8ToCp1252(*expected), all);
}

// The number of question marks matters. A sequence that starts correctly and is cut short gives
// one, and so does a valid character outside the page. In overlong, surrogate and out-of-range
// forms each byte gives its own. The last case passes lengths so that the zero byte is part of the
// string.
TEST(CodePage, BrokenOrUnmappedUtf8GivesQuestionMarks) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"\xC3\xA9t\xC3\xA9", "\xE9t\xE9"}, // été
        {"\xE2\x82\xAC", "\x80"},           // euro sign
        {"\xC5\xB8", "\x9F"},               // Y with diaeresis
        {"\xE4\xB8\x80", "?"},              // CJK, not in the page
        {"\xF0\x9F\x98\x80x", "?x"},        // emoji
        {"\xC3", "?"},                      // cut short at the end
        {"\xE2\x82"
         "A",
         "?A"},                       // cut short before a letter
        {"\xC0\xAF", "??"},           // overlong '/'
        {"\xED\xA0\x80", "???"},      // surrogate
        {"\xF4\x90\x80\x80", "????"}, // past U+10FFFF
        {"\x80\xBF", "??"},           // lone continuation bytes
        {"\xFF\xFE", "??"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vtr::utf8ToCp1252(c.in), c.out) << c.in;
}

TEST(CodePage, CaseOfAccentedLetters) {
    // A fixed distance between the cases would not do: é and É differ by 0x20, œ and Œ by 0x10,
    // and ÿ at 0xFF pairs with Ÿ at 0x9F.
    const struct {
        unsigned char lower, upper;
    } pairs[] = {
        {'a', 'A'},   {'z', 'Z'},   {0xE9, 0xC9}, {0xE0, 0xC0}, {0xE7, 0xC7}, {0xFE, 0xDE},
        {0xFF, 0x9F}, {0x9C, 0x8C}, {0x9A, 0x8A}, {0x9E, 0x8E}, {0xF1, 0xD1},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(vtr::upper1252(p.lower), p.upper) << +p.lower;
        EXPECT_EQ(vtr::lower1252(p.upper), p.lower) << +p.upper;
    }
    // No case in this page: sharp s, micro, division and multiplication signs, f hook.
    for (int c : {0xDF, 0xB5, 0xF7, 0xD7, 0x83, int{'1'}, int{'['}, 0xAA})
        EXPECT_EQ(vtr::upper1252(static_cast<unsigned char>(c)), c) << c;
    EXPECT_EQ(vtr::toUpper1252("\xE9l\xE8ve \x9C"
                               "uvre"),
              "\xC9L\xC8VE \x8CUVRE");
    EXPECT_EQ(vtr::toLower1252("\xC9L\xC8VE"), "\xE9l\xE8ve");
}

TEST(CodePage, CaseAgreesWithTheCLibraryUnicodeTables) {
    locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (!utf8) GTEST_SKIP() << "no C.UTF-8 locale";
    for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<unsigned char>(b);
        const char32_t u = vtr::cp1252ToUnicode(c);
        // A counterpart outside the page leaves the byte as it is: the capital of the micro sign
        // is Greek U+039C, so 0xB5 is expected to stay 0xB5.
        const int up = vtr::unicodeToCp1252(static_cast<char32_t>(::towupper_l(u, utf8)));
        const int low = vtr::unicodeToCp1252(static_cast<char32_t>(::towlower_l(u, utf8)));
        EXPECT_EQ(vtr::upper1252(c), up < 0 ? c : up) << "byte " << b;
        EXPECT_EQ(vtr::lower1252(c), low < 0 ? c : low) << "byte " << b;
    }
    ::freelocale(utf8);
}

TEST(CodePage, CompareWithoutCase) {
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"Settings", "SETTINGS", 0},
        {"\xE9t\xE9", "\xC9T\xC9", 0},
        {"\xFF", "\x9F", 0},
        {"a", "b", -1},
        {"B", "a", 1},
        {"ab", "abc", -1},
        {"", "", 0},
        {"abc", "AB", 1},
    };
    for (const auto& c : cases) {
        const int r = vtr::compareNoCase1252(c.a, c.b);
        // Reduces the result to -1, 0 or 1, as only its sign is promised. A string that is a
        // prefix of the other sorts first.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
        EXPECT_EQ(vtr::equalsNoCase1252(c.a, c.b), c.sign == 0) << c.a << " / " << c.b;
    }
}

} // namespace
