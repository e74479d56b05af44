#pragma once
// Runs a print request through a plug-in's Print, phase by phase, as the
// host's print job does, on recording surfaces of an A4 printer.

#include <string>
#include <vector>

#include "plugin-sdk/fonctionshote.h"
#include "plugin-sdk/surfaceenregistree.h"

namespace factice {

// A4 at 254 dpi: one unit is a tenth of a millimetre.
VtrMetriques A4(bool paysage = false);

using FonctionPrint = std::int32_t (*)(VtrDocument, VtrFenetre*, FonctionsHote*, DllImpression*);

struct Resultat {
    int pages = 0;
    int orientation = 0;
    std::vector<std::vector<vtr::OperationSurface>> operations; // by page
    // The texts of a page in drawing order.
    std::vector<std::string> Textes(int page) const;
    // Whether a page holds a text containing this one.
    bool Contient(int page, const std::string& texte) const;
};

Resultat Imprimer(FonctionPrint print, FonctionsHote& hote, int entree, int mode,
                  bool paysage = false);

} // namespace factice
