#pragma once
// Windows metafiles drawn through a surface: placeable WMF files (with their
// 22-byte header) and enhanced metafiles (EMF), for the logos of the pages
// and the pictures of printed forms. The records of the subset drawing
// programs write for such pictures are played (pens, brushes, fonts, lines,
// polygons, rectangles, ellipses, arcs, text, bitmaps, clip, saved states,
// window mapping, and for EMF paths, Bézier curves and world transforms);
// the others are skipped.
//
// Nothing here trusts the bytes: a record that runs past the end of the
// file or of its own size, an object index out of the file's table, or
// counts that would not fit stop the playing there; what was drawn stays.
// The picture is clipped to its rectangle.

#include <cstdint>
#include <span>

#include "plugin-sdk/surface.h"

namespace vtr {

enum class GenreMetafichier { Aucun, Wmf, Emf };

struct EnteteMetafichier {
    GenreMetafichier genre = GenreMetafichier::Aucun;
    // The picture's frame: WMF in its own units (unitesParPouce per inch),
    // EMF in hundredths of a millimetre.
    VtrRect cadre{};
    std::int32_t unitesParPouce = 0; // WMF only
    // Width and height of the picture, for keeping its proportions.
    VtrTaille proportions{};
};

// The header of a placeable WMF or of an EMF; false for anything else or a
// damaged header (wrong key or checksum, empty frame, sizes past the end).
bool lireEnteteMetafichier(std::span<const std::uint8_t> octets, EnteteMetafichier& out);

// Plays the metafile stretched into r (surface units); false, with nothing
// drawn, when lireEnteteMetafichier refuses the bytes. The surface's state
// is given back as it was.
bool dessinerMetafichier(const Surface& s, const VtrRect& r, std::span<const std::uint8_t> octets);

// Where a picture of that size goes in r keeping its proportions, from r's
// top left: as large as fits, taking r's full height or its full width.
VtrRect placerImage(const VtrRect& r, const VtrTaille& image);

} // namespace vtr
