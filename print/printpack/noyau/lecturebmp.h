#pragma once
// The BMP logos of the sheets: only Windows bitmaps of 1, 4 or 8 bits per
// pixel with their colour table are drawn. The reader trusts nothing in the
// file: every size, count and offset is checked against the bytes there
// are, and what it hands on is a bitmap of its own making.

#include <cstdint>
#include <span>
#include <vector>

namespace vtr::printpack {

struct ImageBmp {
    std::int32_t largeur = 0;
    std::int32_t hauteur = 0;
    // Top row first, 0x00RRGGBB per pixel.
    std::vector<std::uint32_t> pixels;
};

// False for anything but an uncompressed palette bitmap of at most 8 bits
// per pixel whose headers agree with the file; at most 4096 x 4096 pixels.
bool LireBmp(std::span<const std::uint8_t> octets, ImageBmp& out);

// The picture as a 24-bit bottom-up BMP file.
std::vector<std::uint8_t> EcrireBmp24(const ImageBmp& image);

} // namespace vtr::printpack
