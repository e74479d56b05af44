/*
 * Converts between text and 64-bit integers with plain character tests and std::to_chars.
 */
#include "model/nombres.h"

#include <algorithm>
#include <charconv>

namespace vtr {
namespace {

bool estBlanc(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::int64_t LireEntier(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && estBlanc(text[i]))
        ++i;
    bool negatif = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negatif = text[i++] == '-';
    std::int64_t v = 0;
    // Testing v before each step keeps v * 10 + 9 under ten times the cap, far inside 64 bits.
    // Later digits are still walked but change nothing.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (v < kEntierSature) v = std::min(v * 10 + (text[i] - '0'), kEntierSature);
    return negatif ? -v : v;
}

void AjouterEntier(std::string& out, std::int64_t value, int minDigits) {
    // A 64-bit magnitude has at most 20 digits, so to_chars always has room.
    char buf[24];
    const bool negatif = value < 0;
    // The magnitude of the most negative value still fits as unsigned.
    const std::uint64_t magnitude =
        negatif ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    const int digits = static_cast<int>(r.ptr - buf);
    if (negatif) out += '-';
    // The sign is not counted as a digit: -5 with minDigits 2 gives "-05".
    if (digits < minDigits) out.append(static_cast<std::size_t>(minDigits - digits), '0');
    out.append(buf, r.ptr);
}

} // namespace vtr
