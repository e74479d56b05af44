/*
 * Reads a picture's width and height from fixed offsets in its first bytes, without decoding any
 * pixels. Each format has its own reader, which checks length and signature before touching the
 * size fields. The BMP reader is tried first and the PNG reader only if it declines; out is
 * written on success alone.
 */
#include "plugin-sdk/surfaceimage.h"

#include <cstdint>

namespace vtr {

namespace {

std::uint32_t le16(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8);
}
std::uint32_t le32(const std::uint8_t* p) {
    // Built byte by byte, so neither the host's byte order nor the alignment of p matters.
    return le16(p) | (le16(p + 2) << 16);
}
std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}

bool bmp(std::span<const std::uint8_t> o, VtrTaille& out) {
    // 26 bytes cover the furthest read below, four bytes at offset 22.
    if (o.size() < 26 || o[0] != 'B' || o[1] != 'M') return false;
    const std::uint32_t entete = le32(&o[14]);
    // 64 bits, so that negating the lowest 32-bit height cannot overflow; the result, 2^31, is
    // then refused by the range test.
    std::int64_t w = 0, h = 0;
    if (entete == 12) {
        w = le16(&o[18]);
        h = le16(&o[20]);
    } else if (entete >= 16 && o.size() >= 26) {
        w = static_cast<std::int32_t>(le32(&o[18]));
        h = static_cast<std::int32_t>(le32(&o[22]));
        if (h < 0) h = -h; // rows stored top down
    } else {
        return false;
    }
    if (w <= 0 || h <= 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
    out = {static_cast<std::int32_t>(w), static_cast<std::int32_t>(h)};
    return true;
}

bool png(std::span<const std::uint8_t> o, VtrTaille& out) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (o.size() < 24) return false;
    for (int i = 0; i < 8; ++i)
        if (o[i] != kSignature[i]) return false;
    // The size is read only when the header chunk comes first, right after the signature and the
    // chunk length.
    if (o[12] != 'I' || o[13] != 'H' || o[14] != 'D' || o[15] != 'R') return false;
    const std::uint32_t w = be32(&o[16]);
    const std::uint32_t h = be32(&o[20]);
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
    out = {static_cast<std::int32_t>(w), static_cast<std::int32_t>(h)};
    return true;
}

} // namespace

bool lireTailleImageEntete(std::span<const std::uint8_t> octets, VtrTaille& out) {
    return bmp(octets, out) || png(octets, out);
}

} // namespace vtr
