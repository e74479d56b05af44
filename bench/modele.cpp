// The tournament model at realistic size: building a tournament of 1,500
// players and teams through the document's operations, registering every
// player in three events, and deleting players, whose cost must stay a
// linear pass over the boxes.

#include <benchmark/benchmark.h>

#include <memory>

#include "tests/document/tournoi.h"

namespace {

void BM_ConstruireTournoi(benchmark::State& state) {
    CHoteTournoi hote;
    for (auto _ : state) {
        CDocVantrel doc;
        tournoi::Construire(doc);
        benchmark::DoNotOptimize(doc.GetNbJoueurs());
    }
    state.counters["joueurs"] = tournoi::NB_INDIVIDUS + tournoi::NB_EQUIPES;
}
BENCHMARK(BM_ConstruireTournoi)->Unit(benchmark::kMillisecond);

// One player added at the end of a tournament of 1,500 (the check for a
// licence already there reads every player).
void BM_AjouterJoueur(benchmark::State& state) {
    CHoteTournoi hote;
    CDocVantrel doc;
    tournoi::Construire(doc);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const CJoueur j = tournoi::Individu(doc.GetTypes(), 100000 + i++);
        state.ResumeTiming();
        benchmark::DoNotOptimize(doc.AjouterJoueur(doc.GetNbJoueurs(), j, nullptr, false));
    }
}
BENCHMARK(BM_AjouterJoueur)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// Every player of the tournament registered in three events; time per
// registration.
void BM_InscrireJoueurs(benchmark::State& state) {
    CHoteTournoi hote;
    CDocVantrel doc;
    tournoi::AjouterJoueurs(doc);
    tournoi::AjouterEpreuves(doc);
    for (auto _ : state) {
        for (int j = 0; j < doc.GetNbJoueurs(); ++j)
            doc.InscrireJoueur(j, -1, false);
        tournoi::Inscrire(doc);
    }
    state.SetItemsProcessed(state.iterations() * doc.GetNbJoueurs() *
                            tournoi::INSCRIPTIONS_PAR_JOUEUR);
}
BENCHMARK(BM_InscrireJoueurs)->Unit(benchmark::kMillisecond);

// 100 players deleted from the full tournament (checked, and unchecked when
// they stand in a played match); time per deletion.
void BM_Supprimer100Joueurs(benchmark::State& state) {
    CHoteTournoi hote;
    int boites = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<CDocVantrel>();
        tournoi::Construire(*doc);
        boites = 0;
        for (int e = 0; e < doc->GetNbEpreuves(); ++e)
            for (int t = 0; t < doc->GetEpreuve(e)->GetNbTableaux(); ++t)
                boites += doc->GetTableau(e, t)->GetNbBoites();
        vtr::Random lot(99);
        state.ResumeTiming();
        for (int k = 0; k < 100; ++k) {
            const int j = lot.below(doc->GetNbJoueurs());
            if (!doc->SupprimerJoueur(j, true)) doc->SupprimerJoueur(j, false);
        }
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100);
    state.counters["boites"] = boites;
}
BENCHMARK(BM_Supprimer100Joueurs)->Unit(benchmark::kMillisecond);

// One deletion against tournaments of more and more boxes: the time grows
// with the boxes, not faster.
void BM_SupprimerJoueurSelonBoites(benchmark::State& state) {
    CHoteTournoi hote;
    CDocVantrel doc;
    tournoi::AjouterJoueurs(doc);
    const int tableaux = static_cast<int>(state.range(0));
    CEpreuve epreuve(doc.GetTypes(), 1);
    doc.AjouterEpreuve(0, epreuve);
    doc.AjouterEpreuve(1, epreuve);
    for (int t = 0; t < tableaux; ++t) {
        CTableau tableau = tournoi::Elimination(doc.GetTypes(), 9, 1, TABLEAU_NORMAL);
        for (int b = 0; b < tableau.GetNbBoites(); ++b)
            tableau.GetBoite(b)->m_Joueur = static_cast<std::int16_t>((t * 511 + b) % 1400);
        doc.GetEpreuve(t % 2)->AjouterTableau(0, tableau);
    }
    CJoueur j = tournoi::Individu(doc.GetTypes(), 7777);
    for (auto _ : state) {
        doc.SupprimerJoueur(700, false);
        state.PauseTiming();
        doc.AjouterJoueur(700, j, nullptr, false);
        state.ResumeTiming();
    }
    state.SetComplexityN(static_cast<std::int64_t>(tableaux) * NB_BOITES_MAX);
}
BENCHMARK(BM_SupprimerJoueurSelonBoites)
    ->RangeMultiplier(2)
    ->Range(2, 64)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

} // namespace
