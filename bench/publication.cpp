// The three web and XML exports of a tournament of 1,500 players and
// teams, 30 events with their draws and a 10-day planning, each one
// through the host as the export command calls it (the JavaScript
// export's dialog answered at once, with the shipped template).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>

#include "model/tableau.h"
#include "tests/document/tournoi.h"
#include "tests/publication/publication.h"

namespace {

using namespace publication;

// Times the HTML, JavaScript and XML exports of one generated tournament. Tournoi creates the Qt
// application, builds the document and folds its planning onto ten days at the first call, and the
// benchmarks then share that object. The JavaScript export opens a modal dialog, so a timer
// started beforehand answers it from within the dialog's event loop. Application keeps argc and
// argv static because QApplication goes on referring to them, and asks for the offscreen platform
// only when the environment names none.
QApplication& Application() {
    static int argc = 1;
    static char nom[] = "bench_publication";
    static char* argv[] = {nom, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// The planned matches fold onto the first ten days, which become the
// tournament's.
void DixJours(CDocVantrel& doc) {
    const CDate debut = tournoi::Debut();
    for (int e = 0; e < doc.GetNbEpreuves(); ++e)
        for (int t = 0; t < doc.GetEpreuve(e)->GetNbTableaux(); ++t) {
            CTableau& tab = *doc.GetTableau(e, t);
            // In a group only the square of match cells is scanned, 36 boxes for 6 columns, and
            // not the boxes after it; in other draws every box is.
            const int joueurs =
                tab.IsPoule() ? tab.GetNbColonnes() * tab.GetNbColonnes() : tab.GetNbBoites();
            for (int b = 0; b < joueurs; ++b) {
                CBoite& boite = *tab.GetBoite(b);
                // The remainder keeps the spread of matches: one planned 23 days after the start
                // moves to 3 days after it. Dates must not precede the start, as a negative gap
                // would give a negative remainder.
                if (!boite.m_Date.IsVide())
                    boite.m_Date = debut + boite.m_Date.GetEcart(debut) % 10;
            }
        }
    InfosTournoi infos = doc.m_Infos;
    // The start plus 9 is the tenth day, counting the first.
    infos.m_Fin = debut + 9;
    doc.EchangerInfos(infos);
    // The dates were written straight into the boxes, so the planning is invalidated once they are
    // all changed.
    doc.InvaliderPlanning();
}

CPublication& Tournoi() {
    static std::unique_ptr<CPublication> p;
    if (!p) {
        Application();
        p = std::make_unique<CPublication>();
        // A fixed seed, set just before the tournament is built, gives the same one on every run.
        vtr::random().seed(5);
        tournoi::Construire(p->Doc());
        DixJours(p->Doc());
        p->Ecrire("vantrel.ini", "[Settings]\nViewExport=0\n");
        std::filesystem::create_directories(p->Sortie("html"));
        std::filesystem::create_directories(p->Sortie("js"));
    }
    return *p;
}

void BM_ExportHtml(benchmark::State& state) {
    CPublication& p = Tournoi();
    for (auto _ : state)
        if (p.Exporter(kFiltreHtml, p.Sortie("html/Open.htm")) != 1) state.SkipWithError("failed");
    state.counters["joueurs"] = p.Doc().GetNbJoueurs();
}
BENCHMARK(BM_ExportHtml)->Unit(benchmark::kMillisecond);

void BM_ExportHtmlJavaScript(benchmark::State& state) {
    CPublication& p = Tournoi();
    const std::string fichier = p.Sortie("js/tournoi.js");
    // A file left by an earlier run would make the existence check below succeed for an export
    // that wrote nothing.
    std::filesystem::remove(fichier);
    for (auto _ : state) {
        // Exporter does not return while its dialog is open, so the answer has to come from a
        // timer. It ticks every millisecond until a modal dialog is found, then stops, deletes
        // itself, picks the template and accepts. The wait for that tick is part of the measured
        // time.
        auto* t = new QTimer;
        t->setInterval(1);
        QObject::connect(t, &QTimer::timeout, [t] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            t->stop();
            t->deleteLater();
            auto* m = d->findChild<QComboBox*>("modele");
            m->setCurrentIndex(m->findText("Standard"));
            d->accept();
        });
        t->start();
        p.Exporter(kFiltreJs, fichier);
        state.PauseTiming();
        // The export answers 0 whatever happens: the data file tells.
        if (!std::filesystem::exists(fichier)) state.SkipWithError("no data file");
        // Removed while timing is paused, so that the next iteration's check concerns its own
        // file.
        std::filesystem::remove(fichier);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ExportHtmlJavaScript)->Unit(benchmark::kMillisecond);

void BM_ExportXml(benchmark::State& state) {
    CPublication& p = Tournoi();
    for (auto _ : state)
        if (p.Exporter(kFiltreXml, p.Sortie("tournoi.xml")) != 1) state.SkipWithError("failed");
}
BENCHMARK(BM_ExportXml)->Unit(benchmark::kMillisecond);

} // namespace
