// The dBASE engine against any bytes: a table is refused or opened, and
// then every record and every field of it is read, forwards and back.

#include <cstdint>
#include <cstdio>
#include <string>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "platform/tempdir.h"

using namespace vtr::dbase;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vtr::TempDir dossier("fuzzdbase");
    static const std::string chemin = dossier.filePath("t.dbf");
    if (std::FILE* f = std::fopen(chemin.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    CMoteurDbf moteur;
    CTableDbf table(moteur);
    if (table.Ouvrir(chemin) != 0) return 0;
    std::string version;
    table.GetNomVersion(version);
    std::vector<char> tampon(256);
    unsigned long somme = 0;
    while (table.LireSuivant() == 0) {
        somme += table.IsSupprime();
        for (int i = 0; i < table.GetNbChamps(); ++i) {
            table.GetChamp(i, tampon.data());
            somme +=
                static_cast<unsigned long>(table.GetChampLong(i)) + (table.GetChampDouble(i) != 0);
            somme += static_cast<unsigned long>(table.GetNumeroChamp(table.GetNomChamp(i)));
        }
    }
    while (table.LirePrecedent() == 0)
        somme += table.GetChamp(0).size();
    table.Fermer();
    return static_cast<int>(somme & 0);
}
