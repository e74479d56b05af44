/*
 * Tries the WMF reader or player first and the EMF one when that answers false, and fits a
 * picture's proportions into a rectangle.
 */
#include "plugin-sdk/metafichier.h"

#include "plugin-sdk/metafichierjoueur.h"

namespace vtr {

namespace meta {
bool lireEnteteWmf(std::span<const std::uint8_t> o, EnteteMetafichier& out);
bool lireEnteteEmf(std::span<const std::uint8_t> o, EnteteMetafichier& out);
} // namespace meta

bool lireEnteteMetafichier(std::span<const std::uint8_t> octets, EnteteMetafichier& out) {
    return meta::lireEnteteWmf(octets, out) || meta::lireEnteteEmf(octets, out);
}

bool dessinerMetafichier(const Surface& s, const VtrRect& r, std::span<const std::uint8_t> octets) {
    // A zero width or height is refused here; a mirrored rectangle, with droite below gauche,
    // still goes to the players.
    if (r.droite == r.gauche || r.bas == r.haut) return false;
    return meta::jouerWmf(s, r, octets) || meta::jouerEmf(s, r, octets);
}

// In a 200 by 100 rectangle, a 50 by 100 picture keeps its size and a 400 by 100 one becomes 200
// by 50.
VtrRect placerImage(const VtrRect& r, const VtrTaille& image) {
    const std::int64_t w = r.droite - r.gauche, h = r.bas - r.haut;
    if (image.cx <= 0 || image.cy <= 0 || w <= 0 || h <= 0) return {r.gauche, r.haut, r.gauche, r.haut};
    // The larger side that still fits: the full height unless the picture
    // would then pass the rectangle's width.
    if (h * image.cx <= w * image.cy)
        return {r.gauche, r.haut, static_cast<std::int32_t>(r.gauche + h * image.cx / image.cy),
                r.bas};
    return {r.gauche, r.haut, r.droite, static_cast<std::int32_t>(r.haut + w * image.cy / image.cx)};
}

} // namespace vtr
