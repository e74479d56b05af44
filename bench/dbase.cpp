// The dBASE engine and filter: reading a table of 100,000 records field by
// field (beside python3-dbf reading the same file), exporting 1,500
// players and importing 5,000 records through the filter's entry points.
// Times are per record.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "platform/tempdir.h"
#include "plugin-sdk/fonctionshote.h"
#include "plugin-sdk/pointsentree.h"
#include "plugin-sdk/records.h"

using namespace vtr::dbase;

namespace {

// Writes, reads, exports and imports dBASE files in one temporary folder, which is also named as
// the filter's program folder. Table makes a file through the engine, and the engine loop, a
// Python process and the import filter read it back. The filter is a shared library called with a
// table of host functions defined here: GetJoueur makes up the players to export and AjouterJoueur
// counts those imported. main must name the folder and create the QApplication before the
// benchmarks run.
const ChampDbf champs[] = {{"NOM", 'C', 30, 0},   {"PRENOM", 'C', 30, 0}, {"CP", 'C', 5, 0},
                           {"VILLE", 'C', 30, 0}, {"NE", 'D', 8, 0},      {"CLT", 'C', 6, 0},
                           {"SOLDE", 'N', 8, 2},  {"LIC", 'C', 10, 0},    {"OK", 'L', 1, 0},
                           {"CLUB", 'C', 40, 0},  {"", 0, 0, 0}};

vtr::TempDir& Dossier() {
    static vtr::TempDir d("benchdbase");
    return d;
}

// A table of n records in the private folder, made once.
std::string Table(int n) {
    const std::string p = Dossier().filePath("t" + std::to_string(n) + ".dbf");
    static std::string fait;
    // fait lists the finished paths, each closed by a semicolon. Searching for part of the text is
    // enough: a path starts with the folder and ends in .dbf, so .../t5000.dbf is not found inside
    // .../t15000.dbf.
    if (fait.find(p) != std::string::npos) return p;
    CMoteurDbf m;
    CTableDbf t(m);
    t.Creer(p, champs, true);
    for (int i = 0; i < n; ++i) {
        t.ViderEnregistrement();
        // The numbers are positions in champs, 0 for NOM to 9 for CLUB: a field added in the
        // middle there shifts those after it.
        t.SetChamp(0, "Joueur" + std::to_string(i));
        t.SetChamp(1, "Pr\xe9nom");
        t.SetChamp(2, std::to_string(75000 + i % 100));
        t.SetChamp(3, "Paris");
        t.SetChamp(4, "19870625");
        t.SetChamp(5, "15/2");
        // From 0 to 249.75 in steps of 0.25, which two decimals hold exactly.
        t.SetChampFlottant(6, static_cast<float>(i % 1000) / 4);
        t.SetChamp(7, "1234567V");
        t.SetChamp(8, i % 2 ? "T" : "F");
        t.SetChamp(9, "TC Essai");
        t.AjouterEnregistrement();
    }
    t.Fermer();
    fait += p + ";";
    return p;
}

void BM_LectureMoteur(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string p = Table(n);
    std::size_t octets = 0;
    for (auto _ : state) {
        CMoteurDbf m;
        CTableDbf t(m);
        t.Ouvrir(p);
        while (t.LireSuivant() == 0)
            for (int c = 0; c < t.GetNbChamps(); ++c)
                octets += t.GetChamp(c).size();
        t.Fermer();
    }
    benchmark::DoNotOptimize(octets);
    // The library multiplies n by the iterations, divides by the time and inverts: 100,000 records
    // in 50 ms show as 0.5 microseconds each.
    state.counters["par_enregistrement"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_LectureMoteur)->Arg(100000)->Unit(benchmark::kMillisecond);

// python3-dbf reading every field of the same table, the process timed
// whole (its start-up included, measured apart and taken off).
void BM_LecturePythonDbf(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string p = Table(n);
    auto lancer = [](const std::string& script) {
        const auto debut = std::chrono::steady_clock::now();
        // The script stands between double quotes for the shell, so it may hold single quotes but
        // no double ones; its line breaks pass through unchanged.
        std::string cmd = "/usr/bin/python3 -c \"" + script + "\" > /dev/null";
        int r = std::system(cmd.c_str());
        benchmark::DoNotOptimize(r);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    };
    const std::string lire = "import dbf\nt = dbf.Table('" + p +
                             "', codepage='cp850')\nt.open(dbf.READ_ONLY)\nn = 0\nfor r in t:\n"
                             "    for v in r: n += 1\nt.close()\n";
    for (auto _ : state) {
        const double vide = lancer("import dbf");
        // The shell and the interpreter's start cost about the same in both launches and drop out:
        // 2.1 s less 0.3 s gives 1.8 s. The floor of zero covers a start-up that happens to take
        // longer than the reading run.
        state.SetIterationTime(std::max(0.0, lancer(lire) - vide));
    }
    state.counters["par_enregistrement"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_LecturePythonDbf)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A host that serves n players and counts those added.
int g_Joueurs = 0;
int g_Ajoutes = 0;

std::int32_t VTR_CALL GetJoueur(VtrDocument, std::int32_t i, DllJoueur* j) {
    if (i >= g_Joueurs) return 0;
    // The caller's size is put aside before the record is cleared and set back after, so that it
    // is not lost.
    const std::uint16_t taille = j->taille;
    std::memset(j, 0, sizeof *j);
    j->taille = taille;
    j->index = static_cast<std::int16_t>(i);
    std::snprintf(j->nom, sizeof j->nom, "JOUEUR%d", i);
    std::strcpy(j->prenom, "Pr\xe9nom");
    std::strcpy(j->codePostal, "75012");
    std::strcpy(j->ville, "Paris");
    std::strcpy(j->telephone1, "0102030405");
    std::strcpy(j->naissance, "25/06/1987");
    std::strcpy(j->licenceLongue, "1234567V");
    std::strcpy(j->classementSimpleLong, "15/2");
    std::strcpy(j->club, "TC Essai");
    j->sexe = i % 2 ? 'F' : 'H';
    j->solde = 12.5f;
    return 1;
}
std::int32_t VTR_CALL AjouterJoueur(VtrDocument, const DllJoueur*) {
    return ++g_Ajoutes, 1;
}
std::int32_t VTR_CALL AfficherMessage(VtrDocument, const char*, const DllSelection*) {
    return 1;
}
std::int32_t VTR_CALL GetTournoi(VtrDocument, DllTournoi* t) {
    std::memcpy(t->type, "FFT", 3);
    return 1;
}

FonctionsHote Hote() {
    // Entries not set below stay null, so a filter path that calls another host function needs it
    // added here.
    FonctionsHote h{};
    h.taille = kTailleFonctionsHote;
    h.version = VERSION_HOTE;
    h.HoteGetJoueur = GetJoueur;
    h.HoteAjouterJoueur = AjouterJoueur;
    h.HoteAfficherMessage = AfficherMessage;
    h.HoteGetTournoi = GetTournoi;
    return h;
}

struct Filtre {
    void* bibliotheque = nullptr;
    PFN_ImportJoueurs importer = nullptr;
    PFN_ExportJoueurs exporter = nullptr;
    Filtre() {
        bibliotheque = dlopen(VTR_FILTRE_DBF_SO, RTLD_NOW | RTLD_LOCAL);
        // Both pointers stay null on a failed load, and a benchmark skips with an error when its
        // own is null. The library is not closed, so the pointers hold to the end.
        if (!bibliotheque) return;
        importer = reinterpret_cast<PFN_ImportJoueurs>(dlsym(bibliotheque, "ImportJoueurs"));
        exporter = reinterpret_cast<PFN_ExportJoueurs>(dlsym(bibliotheque, "ExportJoueurs"));
    }
};

Filtre& LeFiltre() {
    static Filtre f;
    return f;
}

void BM_ExportFiltre(benchmark::State& state) {
    g_Joueurs = static_cast<int>(state.range(0));
    FonctionsHote h = Hote();
    const std::string sortie = Dossier().filePath("export.dbf");
    if (!LeFiltre().exporter) return state.SkipWithError("VtrFilterDbf32 not loaded");
    for (auto _ : state)
        benchmark::DoNotOptimize(LeFiltre().exporter(1, nullptr, sortie.c_str(), &h));
    state.counters["par_joueur"] =
        benchmark::Counter(state.range(0), benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
}
BENCHMARK(BM_ExportFiltre)->Arg(1500)->Unit(benchmark::kMillisecond);

// The wizard confirmed with the columns the settings already hold.
void BM_ImportFiltre(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string p = Table(n);
    {
        std::FILE* ini = std::fopen(Dossier().filePath("vantrel.ini").c_str(), "w");
        std::fputs("[VtrFilterDbf32]\nPage1=0;1;2;0;3;4;0;0;\nPage2=5;8;6;0;10;0;0;0;\nPage3=0;0;0;"
                   "0;0;0;0;0;\n",
                   ini);
        std::fclose(ini);
    }
    if (!LeFiltre().importer) return state.SkipWithError("VtrFilterDbf32 not loaded");
    FonctionsHote h = Hote();
    // The importer blocks in the wizard's modal loop. The timer must be started before the call:
    // it fires inside that loop and presses the buttons, without which the call would not return.
    QTimer confirmer;
    confirmer.setInterval(1);
    QObject::connect(&confirmer, &QTimer::timeout, [] {
        // Ticks with no modal window, or with one that has no importer button, do nothing.
        if (QWidget* w = QApplication::activeModalWidget())
            if (auto* b = w->findChild<QPushButton*>("importer")) {
                // Page 3 holds the import button.
                if (auto* s = w->findChild<QPushButton*>("suivant")) {
                    s->click();
                    s->click();
                }
                b->click();
            }
    });
    confirmer.start();
    for (auto _ : state) {
        // Reset each time, so that the check after the loop sees the last import alone: 5000 for a
        // table of 5000.
        g_Ajoutes = 0;
        LeFiltre().importer(1, nullptr, p.c_str(), &h);
    }
    if (g_Ajoutes != n) state.SkipWithError("not every record was imported");
    state.counters["par_enregistrement"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_ImportFiltre)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // A platform already chosen in the environment is kept; the choice must be made before
    // QApplication is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The filter keeps its settings beside the program.
    ::setenv("VTR_PROGRAM_DIR", Dossier().path().c_str(), 1);
    // Built before the library reads the arguments, as Qt first takes its own out of argc and
    // argv.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
