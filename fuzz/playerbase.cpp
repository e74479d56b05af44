// The player base over any table bytes: its structure is checked, and every
// record that can be read is mapped to a player record for each host kind.

#include <cstdint>
#include <cstdio>
#include <string>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "platform/tempdir.h"
#include "playerbase/common/basejoueurs.h"
#include "playerbase/common/classements.h"

using namespace vtr::dbase;
using namespace vtr::playerbase;

// The table is opened by its path, so the bytes go through a file, cut to nothing by "wb" before
// each run. A table that Ouvrir refuses ends the run without a fault.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vtr::TempDir dossier("fuzzplayerbase");
    static const std::string chemin = dossier.filePath("BD_FFT.DBF");
    if (std::FILE* f = std::fopen(chemin.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    // Declared before the table built on it, so that it is destroyed after it.
    CMoteurDbf moteur;
    CTableDbf table(moteur);
    if (table.Ouvrir(chemin) != 0) return 0;
    unsigned long somme = static_cast<unsigned long>(ControlerStructure(table)) +
                          static_cast<unsigned long>(GetVersionStructure(table));
    DllJoueur j;
    // The first result other than 0 ends the walk, be it the end or an unreadable record.
    while (table.LireSuivant() == 0) {
        for (std::uint32_t hote : {0x00090905u, HOTE_NOUVEAU, HOTE_TIMESTAMP}) {
            LireJoueurBase(table, j, hote);
            somme += static_cast<unsigned long>(j.index) + j.nom[0] + j.commentaire[0];
            somme += AnneeNaissance(j.naissance).size();
        }
        // Field indexes start at 0, so the timestamp field exists only when the count is greater
        // than its index.
        if (table.GetNbChamps() > CHAMP_TIMESTAMP)
            somme += IsClassementPerime(LireTimestamp(table.GetChamp(CHAMP_TIMESTAMP)), 0);
    }
    table.Fermer();
    return static_cast<int>(somme & 0);
}
