// The ranking update of a 10,000-record base, every ranking expired,
// against the local HTTPS service: the time of one batch of 50 (its post,
// its answer, its records written). And the reading of one answer.
#include <benchmark/benchmark.h>

#include "platform/inifile.h"
#include "platform/tempdir.h"
#include "tests/rankweb/basetest.h"
#include "tests/web/serveurs.h"
#include "web/rankweb/majclassements.h"
#include "web/rankweb/reglages.h"
#include "web/rankweb/serviceclassements.h"

namespace {

using namespace vtr::rankweb;

// Times a full ranking update of a large base against a local HTTPS server, and separately the
// reading of one answer. An update goes through fixed steps: write the base, prepare the data,
// attach the interface, open the cursors, update, close the cursors. Timing resumes only for the
// last two. InterfaceMuette accepts the confirmation and ignores every progress call, so nothing
// waits for a user or draws on screen.
class InterfaceMuette : public IInterfaceMaj {
public:
    bool Confirmer(bool) override { return true; }
    void AfficherIcone(bool) override {}
    void IconeSuivante() override {}
    void DemarrerProgression() override {}
    void ArreterProgression() override {}
    void SetInfoBulle(const std::string&) override {}
    void AfficherProgression(int) override {}
};

constexpr int kJoueurs = 10000;

void BM_MiseAJour10000(benchmark::State& state) {
    Serveurs serveurs(VTR_SERVEUR_HTTPS);
    // SkipWithError only marks the run as failed and does not leave the function, hence the
    // return.
    if (serveurs.bon == 0) {
        state.SkipWithError("the local HTTPS servers did not start");
        return;
    }
    vtr::TempDir dossier("vtrbenchrank");
    const std::string base = dossier.filePath("BD_BENCH.DBF");
    vtr::IniFile ini(dossier.filePath("vantrel.ini"));
    // The settings name the local server and the certificate authority of the test servers, so
    // that the HTTPS connection can be verified.
    ini.setString(kSectionService, "url", Serveurs::url(serveurs.bon, "/ok"));
    ini.setString(kSectionService, "autorites", serveurs.ca());
    const auto joueurs = essai::Perimes(kJoueurs);
    InterfaceMuette ui;
    int lots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The update replaces the expired rankings, so the base is written afresh each time;
        // otherwise later iterations would find little left to do.
        essai::EcrireBase(base, joueurs);
        DonneesMaj d;
        PreparerMaj(d, base, true);
        d.interface = &ui;
        OuvrirCurseurs(d);
        state.ResumeTiming();
        MettreAJourClassements(d);
        if (d.statut != 0) state.SkipWithError("the update failed");
        // Rounded up, so that a partial batch counts as one: with batches of 50, 10,000 records
        // make 200 and 10,001 make 201.
        lots = (d.nbFaits + kTailleLot - 1) / kTailleLot;
        FermerCurseurs(d);
    }
    state.counters["lots"] = lots;
    // Seconds per batch.
    state.counters["par_lot"] = benchmark::Counter(
        static_cast<double>(lots),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Wall-clock time, since waiting for the server uses no processor time in this thread.
BENCHMARK(BM_MiseAJour10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// One answer of 50 licences read, then the ranking of each looked up.
void BM_LectureReponse50(benchmark::State& state) {
    std::string reponse = "<?xml version='1.0' encoding='ISO-8859-1'?>\n<joueurs err='0' expire='311230' nb='50'>";
    std::vector<std::string> licences;
    for (int i = 1; i <= 50; ++i) {
        licences.push_back(essai::Licence(i));
        reponse += "<lic>" + licences.back() + "</lic><clt>" + essai::ClassementServeur(licences.back()) +
                   "</clt>\n";
    }
    reponse += "</joueurs>";
    for (auto _ : state) {
        EtatReponse etat;
        // The lookup takes both the text and the state filled here, so the two must belong to the
        // same answer.
        AnalyserReponse(reponse, etat);
        for (const auto& l : licences)
            benchmark::DoNotOptimize(ClassementLicence(reponse, etat, l));
    }
}
BENCHMARK(BM_LectureReponse50);

} // namespace
