/*
 * Turns the bytes of a palette bitmap into a plain array of colours, and writes such an array out
 * again as a bitmap file. LireBmp settles every header value first and only then reads the colour
 * table and the rows, so its pixel loops need no bounds tests of their own. EcrireBmp24 copies
 * nothing from the source file: it builds its headers from the picture's two dimensions. Both work
 * in little-endian order through the small helpers.
 */
#include "print/printpack/noyau/lecturebmp.h"

namespace vtr::printpack {

namespace {

// Low byte first. A read past the end gives 0 rather than an error, so a caller that must tell the
// two apart has to check the size beforehand, as LireBmp does for the fixed headers.
std::uint32_t U16(std::span<const std::uint8_t> o, std::size_t p) {
    return p + 2 <= o.size() ? std::uint32_t(o[p] | (o[p + 1] << 8)) : 0;
}
std::uint32_t U32(std::span<const std::uint8_t> o, std::size_t p) {
    return p + 4 <= o.size() ? U16(o, p) | (U16(o, p + 2) << 16) : 0;
}

void Mettre16(std::vector<std::uint8_t>& o, std::uint32_t v) {
    o.push_back(static_cast<std::uint8_t>(v));
    o.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Mettre32(std::vector<std::uint8_t>& o, std::uint32_t v) {
    Mettre16(o, v & 0xFFFF);
    Mettre16(o, v >> 16);
}

// Caps each side, and so the pixel array at 4096 * 4096 = 16,777,216 entries, before anything is
// allocated.
constexpr std::int32_t kCoteMax = 4096;

} // namespace

bool LireBmp(std::span<const std::uint8_t> o, ImageBmp& out) {
    // Emptied first, so a refused file leaves no earlier picture in out.
    out = ImageBmp{};
    if (o.size() < 14 + 40 || o[0] != 'B' || o[1] != 'M') return false;
    const std::uint32_t debutBits = U32(o, 10);
    const std::uint32_t tailleEntete = U32(o, 14);
    // Compared with size - 14 instead of adding 14 to the header size, which could wrap in 32
    // bits. The subtraction cannot wrap, since at least 54 bytes are present here.
    if (tailleEntete < 40 || tailleEntete > o.size() - 14) return false;
    const std::int32_t largeur = static_cast<std::int32_t>(U32(o, 18));
    const std::int32_t hauteurBrute = static_cast<std::int32_t>(U32(o, 22));
    const std::uint32_t plans = U16(o, 26);
    const std::uint32_t bits = U16(o, 28);
    const std::uint32_t compression = U32(o, 30);
    const std::uint32_t couleursUtilisees = U32(o, 46);
    if (plans != 1 || compression != 0) return false;
    if (bits != 1 && bits != 4 && bits != 8) return false;
    // The lower bound on the height also makes the negation below valid: the smallest 32-bit value
    // has no positive counterpart.
    if (largeur <= 0 || largeur > kCoteMax || hauteurBrute == 0 || hauteurBrute < -kCoteMax ||
        hauteurBrute > kCoteMax)
        return false;
    const bool descendante = hauteurBrute < 0;
    const std::int32_t hauteur = descendante ? -hauteurBrute : hauteurBrute;
    const std::uint32_t maxCouleurs = 1u << bits;
    // A count of 0 means a full table: 2, 16 or 256 colours for 1, 4 or 8 bits.
    const std::uint32_t nbCouleurs = couleursUtilisees == 0 ? maxCouleurs : couleursUtilisees;
    if (nbCouleurs > maxCouleurs) return false;
    const std::size_t table = 14 + static_cast<std::size_t>(tailleEntete);
    if (table + 4 * static_cast<std::size_t>(nbCouleurs) > o.size()) return false;
    // Rows are padded to a multiple of 4 bytes. At 4 bits, a width of 10 gives (40 + 31) / 32 = 2
    // words, so 8 bytes.
    const std::size_t ligne =
        ((static_cast<std::size_t>(largeur) * bits + 31) / 32) * 4;
    if (debutBits < table + 4 * nbCouleurs || debutBits > o.size()) return false;
    // The line above has made sure that debutBits is within the file, so this subtraction cannot
    // wrap.
    if (ligne * static_cast<std::size_t>(hauteur) > o.size() - debutBits) return false;

    std::uint32_t palette[256] = {};
    for (std::uint32_t i = 0; i < nbCouleurs; ++i) {
        const std::size_t p = table + 4 * i;
        // Table entries are stored blue, green, red and an ignored fourth byte.
        palette[i] = (std::uint32_t(o[p + 2]) << 16) | (std::uint32_t(o[p + 1]) << 8) | o[p];
    }
    out.largeur = largeur;
    out.hauteur = hauteur;
    out.pixels.resize(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur));
    for (std::int32_t y = 0; y < hauteur; ++y) {
        // A positive height means that the file's first row is the bottom one. With 10 rows, y = 0
        // then reads stored row 9.
        const std::size_t rangee = descendante ? static_cast<std::size_t>(y)
                                               : static_cast<std::size_t>(hauteur - 1 - y);
        const std::uint8_t* src = o.data() + debutBits + rangee * ligne;
        for (std::int32_t x = 0; x < largeur; ++x) {
            // Below 8 bits the leftmost pixel sits in the high bits. At 4 bits, x = 3 takes the
            // low half of byte 1; at 1 bit, x = 10 takes bit 5 of byte 1.
            std::uint32_t index = 0;
            if (bits == 8)
                index = src[x];
            else if (bits == 4)
                index = (src[x / 2] >> ((x % 2) ? 0 : 4)) & 0x0F;
            else
                index = (src[x / 8] >> (7 - x % 8)) & 0x01;
            // An index past a short colour table reads as black.
            out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur) +
                       static_cast<std::size_t>(x)] = index < nbCouleurs ? palette[index] : 0;
        }
    }
    return true;
}

// Needs largeur * hauteur entries in pixels and a positive height, as LireBmp leaves them.
std::vector<std::uint8_t> EcrireBmp24(const ImageBmp& image) {
    std::vector<std::uint8_t> o;
    const std::size_t ligne = ((static_cast<std::size_t>(image.largeur) * 24 + 31) / 32) * 4;
    const std::size_t donnees = ligne * static_cast<std::size_t>(image.hauteur);
    o.reserve(54 + donnees);
    o.push_back('B');
    o.push_back('M');
    Mettre32(o, static_cast<std::uint32_t>(54 + donnees));
    Mettre32(o, 0);
    Mettre32(o, 54);
    Mettre32(o, 40);
    Mettre32(o, static_cast<std::uint32_t>(image.largeur));
    Mettre32(o, static_cast<std::uint32_t>(image.hauteur));
    Mettre16(o, 1);
    Mettre16(o, 24);
    Mettre32(o, 0);
    Mettre32(o, static_cast<std::uint32_t>(donnees));
    Mettre32(o, 2835);
    Mettre32(o, 2835);
    Mettre32(o, 0);
    Mettre32(o, 0);
    for (std::int32_t y = image.hauteur - 1; y >= 0; --y) {
        const std::size_t debut = o.size();
        for (std::int32_t x = 0; x < image.largeur; ++x) {
            const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) *
                                                     static_cast<std::size_t>(image.largeur) +
                                                 static_cast<std::size_t>(x)];
            o.push_back(static_cast<std::uint8_t>(p));
            o.push_back(static_cast<std::uint8_t>(p >> 8));
            o.push_back(static_cast<std::uint8_t>(p >> 16));
        }
        // Fills the row up to its padded length: 3 pixels take 9 bytes and get 3 zeros to reach
        // 12.
        while (o.size() - debut < ligne)
            o.push_back(0);
    }
    return o;
}

} // namespace vtr::printpack
