/*
 * Converts text between Windows-1252, UTF-8 and code page 850, and folds the case of 1252 letters.
 * Unicode is the common ground: each page has a function to a code point and one back, the latter
 * giving -1 when the page lacks the character. Conversions between the two byte pages and case
 * changes run through 256-entry tables worked out from those functions on first use. UTF-8 is
 * encoded and decoded directly, one character at a time.
 */
#include "platform/codepage.h"

#include <array>
#include <cstdint>

namespace vtr {
namespace {

// 0x80-0x9F of Windows-1252; the rest of the page is Latin-1.
constexpr char16_t k1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

// 0x80-0xFF of code page 850; the lower half is ASCII.
constexpr char16_t k850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, //
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, //
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, //
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, //
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, //
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, //
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, //
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, //
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, //
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, //
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, //
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0, //
};

// Byte 0x82 reads entry 2, U+00E9 (é).
char32_t cp850ToUnicode(unsigned char c) {
    return c < 0x80 ? c : k850High[c - 0x80];
}

// Searches the upper half linearly, which is cheap enough because it only runs while the tables
// are being built. U+00E9 is found at entry 2 and gives 0x82.
int unicodeToCp850(char32_t u) {
    if (u < 0x80) return static_cast<int>(u);
    for (int i = 0; i < 128; ++i)
        if (k850High[i] == u) return 0x80 + i;
    return -1;
}

// Byte tables between the two pages, built once.
struct Tables {
    // One entry for each byte value, so an unsigned byte is a valid index without a range check.
    std::array<unsigned char, 256> to850{};
    std::array<unsigned char, 256> from850{};
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
};

// The switch holds the pairs that are not 0x20 apart: š goes from 0x9A to 0x8A and ÿ from 0xFF to
// 0x9F. The other accented letters follow the ASCII distance, as é from 0xE9 to 0xC9.
unsigned char computeUpper(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A:
        return 0x8A; // š
    case 0x9C:
        return 0x8C; // œ
    case 0x9E:
        return 0x8E; // ž
    case 0xFF:
        return 0x9F; // ÿ
    default:
        break;
    }
    // à-þ except ÷; ß has no capital in this page.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
    return c;
}

// Mirror of computeUpper; a pair added to one must be added to the other. The range stops at 0xDE
// because 0xDF is ß, already a small letter, and 0xD7 is the multiplication sign.
unsigned char computeLower(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A:
        return 0x9A;
    case 0x8C:
        return 0x9C;
    case 0x8E:
        return 0x9E;
    case 0x9F:
        return 0xFF;
    default:
        break;
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
    return c;
}

const Tables& tables() {
    // A function-local static is initialised on the first call, once even if several threads
    // arrive together, and is only read afterwards.
    static const Tables t = [] {
        Tables r;
        for (int i = 0; i < 256; ++i) {
            const auto c = static_cast<unsigned char>(i);
            const int to = unicodeToCp850(cp1252ToUnicode(c));
            // é (0xE9) becomes 0x82, while the euro sign (0x80) has no place in page 850 and
            // becomes '?'. Such a loss is final: converting back gives '?' again.
            r.to850[i] = static_cast<unsigned char>(to < 0 ? '?' : to);
            const int from = unicodeToCp1252(cp850ToUnicode(c));
            r.from850[i] = static_cast<unsigned char>(from < 0 ? '?' : from);
            r.upper[i] = computeUpper(c);
            r.lower[i] = computeLower(c);
        }
        return r;
    }();
    return t;
}

// Each branch puts the high bits in the lead byte and six bits in each byte that follows. U+20AC
// takes the three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// One byte in, one byte out, so the length never changes. The cast to unsigned char matters where
// char is signed: é would otherwise be a negative index.
std::string mapBytes(std::string_view text, const std::array<unsigned char, 256>& table) {
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
    return out;
}

} // namespace

char32_t cp1252ToUnicode(unsigned char c) {
    if (c >= 0x80 && c < 0xA0) return k1252High[c - 0x80];
    return c;
}

// The five undefined bytes survive a round trip because the table holds their control codes, 0x81
// for U+0081. U+0080 itself gives -1, since byte 0x80 is the euro sign.
int unicodeToCp1252(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
    for (int i = 0; i < 32; ++i)
        if (k1252High[i] == u) return 0x80 + i;
    return -1;
}

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    // A quarter more is only an estimate for accented text; the string grows when it is not
    // enough.
    out.reserve(text.size() + text.size() / 4);
    for (char c : text)
        appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

// The lead byte fixes the length, its own payload bits and the range allowed for the second byte;
// the inner loop then adds six bits for each continuation byte. Every pass of the outer loop
// consumes at least one byte, so broken input cannot stall it.
std::string utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    while (i < n) {
        const unsigned char b = byte(i);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        int length;
        char32_t u;
        // Bounds of the second byte keep out overlong forms, surrogates and
        // values past U+10FFFF.
        unsigned char lo = 0x80, hi = 0xBF;
        // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            u = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            u = b & 0x0F;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            u = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            // Stray continuation bytes and impossible lead bytes each give their own '?'.
            out += '?';
            ++i;
            continue;
        }
        // A broken sequence gives one '?' for the bytes it took so far.
        std::size_t k = 1;
        bool valid = true;
        for (; k < static_cast<std::size_t>(length); ++k) {
            if (i + k >= n) {
                valid = false;
                break;
            }
            const unsigned char c = byte(i + k);
            if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) {
                valid = false;
                break;
            }
            // For C3 A9 the lead byte leaves 3, and 3 shifted by six bits plus 0x29 makes 0xE9.
            u = (u << 6) | (c & 0x3F);
        }
        // The byte that broke the sequence is not counted in k and is read again as a new start:
        // E2 82 41 gives '?' followed by 'A'.
        i += k;
        if (!valid) {
            out += '?';
            continue;
        }
        // A well-formed character that 1252 lacks also gives a single '?', whatever its length in
        // bytes.
        const int c = unicodeToCp1252(u);
        out += c < 0 ? '?' : static_cast<char>(c);
    }
    return out;
}

std::string cp1252ToCp850(std::string_view text) {
    return mapBytes(text, tables().to850);
}
std::string cp850ToCp1252(std::string_view text) {
    return mapBytes(text, tables().from850);
}

unsigned char upper1252(unsigned char c) {
    return tables().upper[c];
}
unsigned char lower1252(unsigned char c) {
    return tables().lower[c];
}

std::string toUpper1252(std::string_view text) {
    return mapBytes(text, tables().upper);
}
std::string toLower1252(std::string_view text) {
    return mapBytes(text, tables().lower);
}

// Orders by the value of the capital's byte, not alphabetically: é folds to 0xC9 and so comes
// after Z (0x5A). When one text is the start of the other, the shorter comes first.
int compareNoCase1252(std::string_view a, std::string_view b) {
    const auto& up = tables().upper;
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = up[static_cast<unsigned char>(a[i])];
        const unsigned char cb = up[static_cast<unsigned char>(b[i])];
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool equalsNoCase1252(std::string_view a, std::string_view b) {
    // Folding keeps the length, so texts of different sizes cannot be equal and need no
    // comparison.
    return a.size() == b.size() && compareNoCase1252(a, b) == 0;
}

} // namespace vtr
