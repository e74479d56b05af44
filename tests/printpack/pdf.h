#pragma once
// A print job written to PDF through the shell's QPainter surface, and the
// words of the PDF as pdftotext -bbox reads them back.

#include <string>
#include <vector>

#include "tests/printpack/travail.h"

namespace factice {

// Pages printed; -1 when the PDF could not be written.
int ImprimerPdf(FonctionPrint print, FonctionsHote& hote, int entree, int mode,
                const std::string& chemin, bool paysage = false);

struct Mot {
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // points
    std::string texte;                             // UTF-8
};
std::vector<Mot> MotsPdf(const std::string& chemin);

} // namespace factice
