#pragma once
// The results sheets printed through the host's call into the plug-in,
// phase by phase as the print engine drives a print entry: pages on
// recording surfaces, or on the program's Qt surface into a PDF file.

#include <memory>
#include <string>
#include <vector>

#include "plugin-sdk/surfaceenregistree.h"
#include "tests/types_fr_host/tournoifft.h"

namespace fft {

// A sheet of paper at 254 dots per inch (a unit is 0.1 mm), the printable
// area `marge` units inside each edge.
VtrMetriques Papier(int largeur, int hauteur, int marge);
VtrMetriques A4(int marge = 50);
VtrMetriques Paysage(const VtrMetriques& m);

struct PageImprimee {
    std::int16_t orientation = 0;
    std::unique_ptr<vtr::SurfaceEnregistree> surface;
};

struct Impression {
    std::int32_t resultat = 0; // of the counting
    std::int16_t pages = 0;    // the count the plug-in gave
    std::vector<PageImprimee> imprimees;
};

// A preview's scale and the page's offset on it.
struct Apercu {
    std::int32_t num = 1, den = 1, x = 0, y = 0;
};

// The program's print job with the results sheets chosen in that mode:
// counted for a printer of that paper (portrait), then every page printed
// on a paper turned as the page asks.
Impression Imprimer(Tournoi& t, const VtrMetriques& papier, std::uint8_t mode = IMP_MODE_TOUT);

// The same into a PDF file of A4 pages with 5 mm margins; the page count.
int ImprimerPdf(Tournoi& t, const std::string& chemin);

// The plug-in's phases called one by one through the host, as a print
// engine may: with an apercu, the pages are previews at that scale.
Impression ImprimerPhases(Tournoi& t, const VtrMetriques& papier, const Apercu* apercu = nullptr);

} // namespace fft
