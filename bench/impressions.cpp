// The print pack's heaviest sheets over a fake host: the player summons of
// 1,500 players (4,500 entries) and the score sheets of a 300-match day,
// counted, then drawn page by page on a recording surface.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/tempdir.h"
#include "plugin-sdk/surfaceenregistree.h"
#include "print/printpack/noyau/feuilles.h"
#include "tests/printpack/hotefactice.h"
#include "tests/printpack/travail.h"

using namespace factice;
using namespace vtr::printpack;

namespace {

// The folder is created on the first call and lives until the program ends. Compter and Dessiner
// call this before anything else, so the variable already names the folder when the sheets are
// prepared and printed.
vtr::TempDir& Dossier() {
    static vtr::TempDir d("vtrbench");
    ::setenv("VTR_PROGRAM_DIR", d.path().c_str(), 1);
    return d;
}

// 1,500 players planned over 3 days, each in one match a day: 12 events
// of three 128-entry draws, 750 first-round matches a day.
void Convocations() {
    Reinitialiser();
    M().courts = 15;
    for (int e = 0; e < 12; ++e) {
        Epreuve(("Simple " + std::to_string(e)).c_str());
        for (int t = 0; t < 3; ++t)
            Tableau(e, t, 0, 8, 1);
    }
    for (int i = 0; i < 1500; ++i) {
        DllJoueur& j = Joueur(("JOUEUR" + std::to_string(i)).c_str(), "Jean", "15/2");
        // One bit per event: 0xFFF sets bits 0 to 11, which enters every player in all twelve
        // events.
        j.epreuves = 0xFFF;
        Ecrire(j.telephone1, "0102030405");
    }
    const char* dates[3] = {"05/07/2027", "06/07/2027", "07/07/2027"};
    for (int t = 0; t < 3; ++t)
        for (int m = 0; m < 750; ++m) {
            // A draw is stored as a binary tree: the matches fed by boxes 2b+1 and 2b+2 sit in box
            // b, and the 64 first-round matches are boxes 63 to 126. Each event takes 64 matches a
            // day, so m = 749 gives event 11, box 108, with its players in boxes 217 and 218.
            const int e = m / 64, b = 63 + m % 64;
            // Within a day 2m and 2m+1 run through the 1,500 players exactly once. The shift of 7
            // a day moves them to other matches: match 0 has players 0 and 1 on the first day, 7
            // and 8 on the second.
            Boite(e, t, 2 * b + 1, (2 * m + 7 * t) % 1500);
            Boite(e, t, 2 * b + 2, (2 * m + 1 + 7 * t) % 1500);
            char heure[8];
            // Hours run from 8 to 19 and minutes advance by 7 modulo 60, so m = 13 gives 09:31.
            std::snprintf(heure, sizeof heure, "%02d:%02d", 8 + m % 12, (m * 7) % 60);
            Planifier(t, m % 15, e, t, b, dates[t], heure);
        }
}

// 300 first-round matches of one day on 15 courts.
void Pointage() {
    Reinitialiser();
    M().courts = 15;
    for (int e = 0; e < 5; ++e) {
        Epreuve(("Simple " + std::to_string(e)).c_str());
        Tableau(e, 0, 0, 8, 1);
    }
    for (int i = 0; i < 600; ++i) {
        DllJoueur& j = Joueur(("JOUEUR" + std::to_string(i)).c_str(), "Jean", "15/2");
        j.epreuves = 0x1F;
    }
    for (int m = 0; m < 300; ++m) {
        // Events 0 to 3 get 64 matches each and event 4 the remaining 44, in boxes 63 to 106.
        const int e = m / 64, b = 63 + m % 64;
        // The order is the entry's place in its own draw, counted from 1 to 128: m = 70 is the
        // seventh match of event 1 and takes places 13 and 14.
        Boite(e, 0, 2 * b + 1, 2 * m).ordre = static_cast<std::int16_t>(2 * (m % 64) + 1);
        Boite(e, 0, 2 * b + 2, 2 * m + 1).ordre = static_cast<std::int16_t>(2 * (m % 64) + 2);
        char heure[8];
        std::snprintf(heure, sizeof heure, "%02d:%02d", 8 + m % 12, (m * 7) % 60);
        Planifier(0, m % 15, e, 0, b, "05/07/2027", heure);
    }
}

void Compter(benchmark::State& state, void (*preparer)(), int entree) {
    Dossier();
    preparer();
    FonctionsHote hote = Table();
    vtr::SurfaceEnregistree reference(A4());
    int pages = 0;
    for (auto _ : state) {
        // A new request each time makes every iteration a full count, closed by its own IMP_FIN.
        // No output surface is given, only the one used for attributes.
        DllImpression r{};
        r.taille = kTailleDllImpression;
        r.entree = static_cast<std::uint8_t>(entree);
        r.attributs = reference.table();
        r.phase = IMP_COMPTER;
        ImprimerPack(M().jeton, nullptr, &hote, &r);
        pages = r.page;
        r.phase = IMP_FIN;
        ImprimerPack(M().jeton, nullptr, &hote, &r);
    }
    state.counters["pages"] = pages;
}

void Dessiner(benchmark::State& state, void (*preparer)(), int entree) {
    Dossier();
    preparer();
    FonctionsHote hote = Table();
    vtr::SurfaceEnregistree imprimante(A4());
    DllImpression r{};
    r.taille = kTailleDllImpression;
    r.entree = static_cast<std::uint8_t>(entree);
    r.attributs = r.sortie = imprimante.table();
    r.phase = IMP_DEBUT;
    ImprimerPack(M().jeton, nullptr, &hote, &r);
    // IMP_DEBUT leaves the page count in the field that later carries the page to draw, so it is
    // copied before the loop overwrites it.
    const int pages = r.page;
    int page = 0;
    for (auto _ : state) {
        // Drops the previous page's recording, so that the recordings don't pile up over the
        // iterations.
        imprimante.effacer();
        r.phase = IMP_IMPRIMER;
        r.page = static_cast<std::int16_t>(page);
        ImprimerPack(M().jeton, nullptr, &hote, &r);
        // Pages are drawn in turn, from 0 to pages - 1 and round again, so the time is an average
        // over light and heavy pages.
        page = (page + 1) % pages;
    }
    r.phase = IMP_FIN;
    ImprimerPack(M().jeton, nullptr, &hote, &r);
    state.counters["pages"] = pages;
    state.SetLabel("per page");
}

void BM_ConvocationsJoueurs_Compter(benchmark::State& s) {
    Compter(s, Convocations, ENTREE_CONVOC_JOUEURS);
}
void BM_ConvocationsJoueurs_DessinerPage(benchmark::State& s) {
    Dessiner(s, Convocations, ENTREE_CONVOC_JOUEURS);
}
void BM_FeuillesPointage_Compter(benchmark::State& s) { Compter(s, Pointage, ENTREE_POINTAGE); }
void BM_FeuillesPointage_DessinerPage(benchmark::State& s) { Dessiner(s, Pointage, ENTREE_POINTAGE); }

} // namespace

BENCHMARK(BM_ConvocationsJoueurs_Compter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvocationsJoueurs_DessinerPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FeuillesPointage_Compter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FeuillesPointage_DessinerPage)->Unit(benchmark::kMillisecond);
