// Parsing and formatting scores and rankings through the interfaces of the
// French tennis library, loaded as the host loads it.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "bench/chargertypes.h"

namespace {

// Each timed iteration runs one batch of this many calls, and the item counts are iterations times
// this number, so the reported rate is per call.
constexpr int kLot = 100000;

// The library is loaded once, at the first call, and every benchmark here shares the one factory,
// which is never released.
IObjectFactory* fabrique() {
    static IObjectFactory* f = ChargerFabrique(VTR_TYPES_FR_SO);
    return f;
}

// The object comes back as a bare pointer and is cast unchecked, so T must be the interface that
// id stands for. The caller holds the object and must Release it.
template <class T> T* creer(std::uint16_t id) {
    void* p = nullptr;
    if (fabrique()->CreerObjet(id, &p) != VTR_S_OK) std::abort();
    return static_cast<T*>(p);
}

const char* const kScores[] = {"6/4 3/6 7/6", "6/2 6/3",  "6436",        "7/6 6/7 10/8",
                               "4/6 6/4 6/0", "6/1 2/1",  "6/4 6/4 AB",  "15/13 6/7 7/5",
                               "64 36",       "16/4 6/3", "6/3 3/6 1/0", ""};
constexpr int kNombreScores = sizeof(kScores) / sizeof(kScores[0]);

const char* const kClassements[] = {"NC",  "40",  "30/5", "30",  "15/2", "15", "5/6",
                                    "1/6", "0",   "-2/6", "-30", "P",    "1S", "N50",
                                    "N35", "N20", "N1",   "nc",  "n12",  "41"};
constexpr int kNombreClassements = sizeof(kClassements) / sizeof(kClassements[0]);

void BM_ScoreLecture(benchmark::State& state) {
    IScore* s = creer<IScore>(TYPE_SCORE);
    for (auto _ : state)
        for (int i = 0; i < kLot; ++i) {
            // Seven and the twelve texts share no factor, so over 84 steps each text is read with
            // the flag both set and clear.
            s->SetTexte(kScores[i % kNombreScores], 0, i % 7 == 0, 0);
            benchmark::DoNotOptimize(s->IsValide());
        }
    state.SetItemsProcessed(state.iterations() * kLot);
    s->Release();
}
BENCHMARK(BM_ScoreLecture)->Unit(benchmark::kMillisecond);

void BM_ScoreTexte(benchmark::State& state) {
    std::vector<IScore*> scores;
    for (int i = 0; i < kNombreScores; ++i) {
        scores.push_back(creer<IScore>(TYPE_SCORE));
        // The texts are parsed before timing starts; only "7/6 6/7 10/8" gets the first flag and
        // only "6/1 2/1" the second.
        scores.back()->SetTexte(kScores[i], i == 3, i == 5, 0);
    }
    for (auto _ : state)
        for (int i = 0; i < kLot; ++i)
            benchmark::DoNotOptimize(scores[i % kNombreScores]->GetTexte());
    state.SetItemsProcessed(state.iterations() * kLot);
    for (IScore* s : scores)
        s->Release();
}
BENCHMARK(BM_ScoreTexte)->Unit(benchmark::kMillisecond);

void BM_ScorePoints(benchmark::State& state) {
    std::vector<IScore*> scores;
    for (int i = 0; i < kNombreScores; ++i) {
        scores.push_back(creer<IScore>(TYPE_SCORE));
        scores.back()->SetTexte(kScores[i], 0, i % 3 == 0, 0);
    }
    IFormatMatch* f = creer<IFormatMatch>(TYPE_FORMAT_MATCH);
    IPointsPoule* p = creer<IPointsPoule>(TYPE_POINTS_POULE);
    for (auto _ : state) {
        p->Effacer();
        for (int i = 0; i < kLot; ++i) {
            f->SetCle(static_cast<std::uint8_t>(i % 6));
            // Twelve is a multiple of both six and two, so a score always meets the same key and
            // winner argument: score 7 goes with key 1 and 1, score 8 with key 2 and -1. Changing
            // the number of scores changes these pairs.
            p->AjouterMatch(i % 2 ? 1 : -1, scores[i % kNombreScores], f);
        }
        benchmark::DoNotOptimize(p->GetCleTri());
    }
    state.SetItemsProcessed(state.iterations() * kLot);
    p->Release();
    f->Release();
    for (IScore* s : scores)
        s->Release();
}
BENCHMARK(BM_ScorePoints)->Unit(benchmark::kMillisecond);

void BM_ClassementLecture(benchmark::State& state) {
    IClassement* c = creer<IClassement>(TYPE_CLASSEMENT);
    for (auto _ : state)
        for (int i = 0; i < kLot; ++i)
            benchmark::DoNotOptimize(
                c->SetTexte(kClassements[i % kNombreClassements], i & 1)->GetValeur());
    state.SetItemsProcessed(state.iterations() * kLot);
    c->Release();
}
BENCHMARK(BM_ClassementLecture)->Unit(benchmark::kMillisecond);

// The values run from 1140 down to -3359, which fits the 16-bit argument, and a batch goes through
// them about 22 times.
void BM_ClassementTexte(benchmark::State& state) {
    IClassement* c = creer<IClassement>(TYPE_CLASSEMENT);
    for (auto _ : state)
        for (int i = 0; i < kLot; ++i) {
            // Every step of the scale and the averages between them.
            c->SetValeur(static_cast<std::int16_t>(1140 - (i % 4500)), i & 1);
            benchmark::DoNotOptimize(c->GetTexte());
            benchmark::DoNotOptimize(c->GetSerie());
        }
    state.SetItemsProcessed(state.iterations() * kLot);
    c->Release();
}
BENCHMARK(BM_ClassementTexte)->Unit(benchmark::kMillisecond);

} // namespace
