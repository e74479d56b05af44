// The browser's search over any table bytes: every record that can be read
// is tested against criteria and its line built, then the number read back
// from the line.

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/tempdir.h"
#include "playerbase/common/basejoueurs.h"
#include "playerbase/extension/navigateurcriteres.h"

using namespace vtr::playerbase;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vtr::TempDir dossier("fuzznavigateur");
    static const std::string chemin = dossier.filePath("BD_FFT.DBF");
    if (std::FILE* f = std::fopen(chemin.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    unsigned long somme = 0;
    CriteresBase tous;
    CriteresBase choisis;
    choisis.classement = "1S";
    choisis.club = "tc paris";
    choisis.nom = "D";
    for (const CriteresBase* c : {&tous, &choisis})
        for (std::uint32_t hote : {0x00090905u, HOTE_TIMESTAMP}) {
            const ResultatRecherche r = ChercherJoueurs(chemin, *c, nullptr, hote);
            for (const std::string& l : r.lignes) somme += NumeroLigne(l);
        }
    return static_cast<int>(somme & 0);
}
