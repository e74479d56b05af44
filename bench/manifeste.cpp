// The self-updater over a 1,000-item manifest: reading it, and the whole
// check (post to a local HTTPS server, save, read, compare with the files
// of a product folder holding real built libraries).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/inifile.h"
#include "platform/tempdir.h"
#include "tests/web/serveurs.h"
#include "web/common/lecteurxml.h"
#include "web/selfupdate/canalmaj.h"
#include "web/selfupdate/miseajour.h"

namespace {

constexpr int kElements = 1000;
const char* const kBibliotheques[] = {"VtrFilterXml32.so", "VtrTypesFr32.so", "VtrFilterHtml32.so"};

// Items naming the libraries in turn, with the versions they have, and
// files that are missing.
std::string Manifeste() {
    std::string x = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<rss>\r\n<channel>\r\n"
                    "<vtr:version>2.0.0.0</vtr:version>\r\n"
                    "<vtr:url>https://localhost/Vantrel_Mise_A_Jour</vtr:url>\r\n"
                    "<vtr:size>12345678</vtr:size>\r\n";
    for (int i = 0; i < kElements; ++i) {
        // Items 3, 7, 11 and so on are missing files: 250 of the 1,000.
        const bool absent = i % 4 == 3;
        // The other 750 share the three libraries by i % 3: item 4 names the second one, item 8
        // the third.
        const std::string nom =
            absent ? "Absent" + std::to_string(i) + ".so" : kBibliotheques[i % 3];
        // The version is read from the built library itself, so the manifest agrees with the copy
        // in the product folder whatever the build. Missing files have nothing to read and get a
        // fixed version.
        const std::string version =
            absent ? "1.0.0.0" : GetVersionFichier(std::string(VTR_BIN_DIR_BUILD "/") + nom);
        // Each title holds a numeric reference and a named entity, so the reader has to decode
        // both in every item. The text itself stays plain ASCII, which is valid under the declared
        // encoding.
        x += "<item>\r\n<title>Composant n&#176; " + std::to_string(i) +
             " &amp; aide</title>\r\n<vtr:name ver=\"" + version + "\">" + nom +
             "</vtr:name>\r\n</item>\r\n";
    }
    return x + "</channel>\r\n</rss>\r\n";
}

void BM_LireManifeste1000(benchmark::State& state) {
    vtr::TempDir d("vtrbenchmaj");
    const std::string chemin = d.filePath("m.xml");
    // The temporary stream is closed at the end of this statement, so the whole manifest is in the
    // file before the first read.
    std::ofstream(chemin, std::ios::binary) << Manifeste();
    for (auto _ : state) {
        // The reader is built from the path inside the loop, so each iteration starts from the
        // file and fills an empty channel.
        CLecteurXml lecteur(chemin.c_str());
        CCanalMaj canal;
        LireManifeste(lecteur, canal);
        if (canal.m_Elements.size() != kElements) state.SkipWithError("items lost");
        benchmark::DoNotOptimize(canal);
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_LireManifeste1000)->Unit(benchmark::kMillisecond);

void BM_RechercherMisesAJour1000(benchmark::State& state) {
    Serveurs serveurs(VTR_SERVEUR_HTTPS);
    std::ofstream(serveurs.fichiers() + "/manifeste.xml", std::ios::binary) << Manifeste();
    vtr::TempDir produit("vtrbenchproduit");
    // With these three copies in place, the 750 items that name a library find their file and only
    // the Absent ones don't.
    for (const char* nom : kBibliotheques)
        std::filesystem::copy_file(std::string(VTR_BIN_DIR_BUILD "/") + nom,
                                   produit.path() + "/" + nom);
    vtr::IniFile ini(produit.path() + "/vantrel.ini");
    ini.setString(kSectionMaj, "url", Serveurs::url(serveurs.bon, ""));
    ini.setString(kSectionMaj, "chemin", "/fichiers/manifeste.xml");
    ini.setString(kSectionMaj, "autorites", serveurs.ca());
    // The settings are read once, outside the timed loop, after the three keys have been written.
    const ParametresMaj p = ParametresMaj::Lire(produit.path());
    for (auto _ : state) {
        // The check writes its state and the items into the context, so each iteration needs a new
        // one.
        CContexteMaj c;
        c.parametres = p;
        RechercherMisesAJour(c);
        // A quarter of the files are missing.
        if (c.etat != MAJ_EFFECTUEE || c.canal.m_Elements.size() != kElements)
            state.SkipWithError(("check failed, state " + std::to_string(c.etat)).c_str());
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
// The check waits on a server, and that wait shows in wall-clock time but not in this thread's CPU
// time.
BENCHMARK(BM_RechercherMisesAJour1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
