#pragma once
// The program's host around a French tennis tournament, for the
// benchmarks of the French types: the library copied into a program
// folder of its own, found by the scan, the tournament bound by name.

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "platform/paths.h"
#include "platform/tempdir.h"
#include "shell/documentmodele.h"
#include "shell/hote.h"
#include "shell/interfacemodelehote.h"

struct ProgrammeFft {
    vtr::TempDir dossier{"vtrbenchfft"};
    std::unique_ptr<vtr::CHote> hote;
    std::unique_ptr<vtr::CInterfaceModeleHote> interface;
    std::unique_ptr<CInterfaceModeleFixee> installe;
    std::unique_ptr<CDocVantrel> doc;
    std::unique_ptr<vtr::CDocumentModele> modele;

    ProgrammeFft() {
        std::filesystem::copy_file(VTR_TYPES_FR_SO, dossier.filePath("VtrTypesFr32.so"));
        static const int ici = 0;
        hote = std::make_unique<vtr::CHote>(dossier.path(), vtr::modulePath(&ici));
        interface = std::make_unique<vtr::CInterfaceModeleHote>(*hote);
        installe = std::make_unique<CInterfaceModeleFixee>(*interface);
        if (!hote->ChercherExtensions()) std::abort();
        doc = std::make_unique<CDocVantrel>();
        if (!doc->ChargerType("FFT", 2)) std::abort();
        modele = std::make_unique<vtr::CDocumentModele>(*doc, *hote);
    }
    ~ProgrammeFft() {
        modele.reset();
        doc.reset();
    }
};
