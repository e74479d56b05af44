#pragma once
// Small helpers of the extensions: paths, phone numbers, lengths on a
// drawing surface, the library's own path and its help pages.

#include <cstdint>
#include <string>
#include <string_view>

#include "plugin-sdk/fonctionshote.h"
#include "plugin-sdk/metriques.h"

struct VtrSurface;

namespace vtr::extension {

// A path for a narrow field: kept when shorter than longueur, else its
// first three characters, "..." and the tail that fits (from a folder
// separator where there is one), at most longueur characters in all.
std::string RaccourcirChemin(std::string_view chemin, std::size_t longueur);

// Keeps only the digits and puts a blank after every second one:
// "01.23.45.67.89" gives "01 23 45 67 89 ".
std::string GrouperChiffres(std::string_view texte);

bool IsFichierExistant(const std::string& chemin);

// Tenths of a millimetre to device units of a surface, along X or Y; the
// value itself without a surface.
std::int32_t ConvertirEnPixelsX(VtrSurface* surface, std::int32_t dixiemes);
std::int32_t ConvertirEnPixelsY(VtrSurface* surface, std::int32_t dixiemes);
// And back.
std::int32_t ConvertirEnDixiemesX(VtrSurface* surface, std::int32_t pixels);
std::int32_t ConvertirEnDixiemesY(VtrSurface* surface, std::int32_t pixels);

// The same on known metrics.
std::int32_t ConvertirEnPixelsX(const VtrMetriques& m, std::int32_t dixiemes);
std::int32_t ConvertirEnPixelsY(const VtrMetriques& m, std::int32_t dixiemes);

// The metrics a print plug-in lays a page out on: the output surface's
// while drawing (it has the page's own orientation), the printer's while
// counting; an A4 sheet at 254 dpi when the host gives neither.
VtrMetriques MetriquesPage(const DllImpression& r);

// The full path of the library this helper is linked into (empty when the
// loader cannot tell).
std::string CheminModule();
// The library's file name without folder and extension ("VtrPrintPack32").
std::string NomModule();
// The settings file beside the library: the program's "vantrel.ini" when
// the library lies in the program's folder, the shared settings file
// otherwise.
std::string FichierReglages();

// The library's help: a folder of HTML pages beside it, named after it
// ("VtrPrintPack32/"), "index.html" its table of contents and one page
// "<context>.html" per context id.
std::string GetCheminAide();
std::string PageAide(int contexte); // 0: the table of contents
bool IsAideExistante();

} // namespace vtr::extension
