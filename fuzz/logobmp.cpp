// The BMP reader of the sheets' logos: any bytes, as a logo file holds
// them. What it accepts must make a clean bitmap of the size it said.
#include <cstddef>
#include <cstdint>
#include <span>

#include "print/printpack/noyau/lecturebmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vtr::printpack::ImageBmp image;
    if (!vtr::printpack::LireBmp(std::span<const std::uint8_t>(data, size), image)) return 0;
    if (image.largeur <= 0 || image.hauteur <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.largeur) *
                                   static_cast<std::size_t>(image.hauteur))
        __builtin_trap();
    const auto propre = vtr::printpack::EcrireBmp24(image);
    if (propre.size() < 54 + 3 * image.pixels.size()) __builtin_trap();
    return 0;
}
