// The main window at its largest: the idle update of every command state,
// and switching the current tournament among four of 8191 players.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "model/docvantrel.h"
#include "platform/paths.h"
#include "shell/hote.h"
#include "ui/app/application.h"

namespace {

// Builds one offscreen application holding four large documents, then times two operations of its
// main window. Installer does the building at its first call and hands both benchmarks the same
// Banc, so no set-up falls inside their timed loops. The documents are made apart, saved to a
// temporary folder and opened through the application, whose model then gives the pointers kept in
// tournois.
struct Banc {
    std::string dossier;
    std::unique_ptr<QApplication> qt;
    std::unique_ptr<vtr::CHote> hote;
    std::unique_ptr<vtr::CApplication> app;
    std::vector<CDocVantrel*> tournois;
};

Banc& Installer() {
    static Banc b;
    // The library may call a benchmark function several times to settle its iteration count; the
    // static result makes this body run at the first call only.
    static const bool fait = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, so both must live as long as it does.
        static int argc = 1;
        static char nom[] = "bench_cadre";
        static char* argv[] = {nom, nullptr};
        b.qt = std::make_unique<QApplication>(argc, argv);
        char modele[] = "/tmp/vtr-bench-XXXXXX";
        b.dossier = ::mkdtemp(modele);
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(b.dossier + "/data"));
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(b.dossier));
        const std::filesystem::path types(VTR_TYPES_FR_SO);
        std::filesystem::copy_file(types, b.dossier + "/VtrTypesFr32.so");
        std::filesystem::copy_file(types.parent_path() / "vtrParam.ini", b.dossier + "/vtrParam.ini");
        static const int ici = 0;
        b.hote = std::make_unique<vtr::CHote>(b.dossier, vtr::modulePath(&ici));
        b.app = std::make_unique<vtr::CApplication>(*b.hote, b.dossier + "/vantrel.ini");
        if (!b.app->InitInstance({})) std::abort();
        // Four linked tournaments of the largest size, each saved and opened.
        for (int t = 0; t < 4; ++t) {
            CDocVantrel d;
            d.m_Infos.m_Nom = "Tournoi " + std::to_string(t);
            d.m_Infos.m_Debut = CDate(1 + t, 12, 2026);
            d.m_Infos.m_Fin = CDate(20 + t, 12, 2026);
            d.AjouterCourt(0, "Central");
            for (int j = 0; j < CDocVantrel::NB_JOUEURS_MAX; ++j) {
                CJoueur joueur(d.GetTypes(), false);
                joueur.m_Nom = "JOUEUR" + std::to_string(j);
                d.AjouterJoueur(j, joueur, nullptr, false, false);
            }
            const std::string chemin = b.dossier + "/t" + std::to_string(t) + ".vtr";
            if (!d.OnSaveDocument(chemin)) std::abort();
            b.app->OpenDocumentFile(chemin);
        }
        for (int t = 0; t < b.app->Modele().GetNbDocuments(); ++t)
            b.tournois.push_back(b.app->Modele().GetDocument(t));
        // The result of OpenDocumentFile is not looked at above; a missing document, or a last one
        // short of players, stops the run here.
        if (b.tournois.size() != 4 || b.tournois[3]->GetNbJoueurs() != 8191) std::abort();
        b.app->GetFrame()->resize(1280, 800);
        b.app->GetFrame()->show();
        QApplication::processEvents();
        // Everything is read and loaded: the folder can go.
        std::error_code ec;
        std::filesystem::remove_all(b.dossier, ec);
        return true;
    }();
    (void)fait;
    return b;
}

void BM_MiseAJourDeToutesLesCommandes(benchmark::State& state) {
    Banc& b = Installer();
    for (auto _ : state) b.app->GetFrame()->Registre().MettreAJourTout();
    state.counters["commandes"] =
        static_cast<double>(b.app->GetFrame()->Registre().Commandes().size());
}
BENCHMARK(BM_MiseAJourDeToutesLesCommandes)->Unit(benchmark::kMillisecond);

void BM_ChangementDeTournoiCourant(benchmark::State& state) {
    Banc& b = Installer();
    std::size_t n = 0;
    for (auto _ : state) {
        // ++n comes before the modulo, so a run goes to 1, 2, 3, 0, 1 and so on: two iterations in
        // a row never name the same tournament.
        b.app->GetFrame()->OnDocumentCourant(0, b.tournois[++n % 4]);
        // Inside the loop, so that work the switch leaves in the event queue is part of its time.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ChangementDeTournoiCourant)->Unit(benchmark::kMillisecond);

} // namespace
