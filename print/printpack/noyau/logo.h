#pragma once
// The club's logo in the top right corner of a sheet: a BMP of at most 8
// bits per pixel, a placeable WMF or an EMF, kept in proportion inside its
// square box. Anything else, or a file that does not read, prints "Format
// logo inconnu" in the box and the sheet goes on.

#include <cstdint>
#include <string>

#include "plugin-sdk/surface.h"

namespace vtr::printpack {

class CCadrePage;
struct Contexte;

// The logo file of the settings: "LogoFile", else the host's print style
// logo ("s_IM_Logo" of "ImprimeImp").
std::string CheminLogo(const Contexte& c);
// "DimLogo" in millimetres, brought into 5 to 100.
int TailleLogo(const Contexte& c);

// Draws the file in r (right- and top-aligned, or centred); false, with the
// text "Format logo inconnu" written in r, when it cannot.
bool DessinerLogoDans(const vtr::Surface& s, const VtrRect& r, const std::string& fichier,
                      bool centre = false);

// The sheet's logo on its first page when "Logo" is 1.
void DessinerLogo(const Contexte& c, CCadrePage& cadre, int page);

} // namespace vtr::printpack
