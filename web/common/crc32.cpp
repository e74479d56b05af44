/*
 * Computes a reflected CRC-32 byte by byte through a 256-entry table built at compile time, with a
 * wrapper for zero-terminated text.
 */
#include "web/common/crc32.h"

#include <array>
#include <cstring>

namespace vtr {

namespace {

constexpr std::array<std::uint32_t, 256> TableCrc() {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

constexpr auto kTable = TableCrc();

} // namespace

std::uint32_t Crc32(std::string_view octets) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : octets)
        c = kTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return ~c;
}

} // namespace vtr

int CalculerCrc32(const char* texte, std::uint32_t* crc) {
    // A null text counts as empty and gives 0, since the all-ones start value is inverted straight
    // back.
    if (crc)
        *crc = vtr::Crc32(texte ? std::string_view(texte, std::strlen(texte)) : std::string_view());
    return 0;
}
