// What a referee does with draws, at full size: generating a 128-entry
// draw of 32 outgoing places (31 seeds), checking every draw of a
// 30-event tournament, ranking a 22-player group with every match played.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/documentactif.h"
#include "model/docvantrel.h"
#include "model/typescourants.h"
#include "platform/random.h"
#include "tests/model/typestennis.h"

namespace {

// Times the generation of a draw from registered players, the check of all draws of a multi-event
// tournament, and the ranking of a fully played group. Each benchmark creates its own Tournoi and
// seeds the random generator before filling it, so its data is the same on every run. The helpers
// have an order: Epreuves first, then Joueurs, which registers players in an event, and Tableau,
// which attaches a draw to an existing one.
const char* const kEchelle[] = {"0",  "1/6",  "4/6",  "15",   "15/1", "15/2", "15/4",
                                "30", "30/1", "30/3", "30/5", "40",   "NC"};

// The order of the members matters: types comes first because the others are given its address,
// and it is destroyed last; actif likewise needs doc before it.
struct Tournoi {
    CTypesTennis types;
    CContexteTypes courants{&types, 0};
    CDocVantrel doc{&types, 1};
    CDocumentActifFixe actif{&doc};
    CFormatMatch format{&types, 0};

    void Epreuves(int n) {
        for (int e = 0; e < n; ++e) {
            CEpreuve ep(&types, static_cast<std::uint16_t>(e + 1));
            doc.AjouterEpreuve(e, ep);
        }
    }
    // Players registered in event e.
    void Joueurs(int n, int e) {
        for (int k = 0; k < n; ++k) {
            CJoueur j(&types, false);
            // Players are appended, so a second call carries on the numbering: with 52 players per
            // event, event 1 starts at J52.
            const int i = doc.GetNbJoueurs();
            j.m_Nom = "J" + std::to_string(i);
            j.m_Club = "Club " + std::to_string(i % 40);
            j.m_Classement->SetTexte(
                kEchelle[vtr::random().below(static_cast<int>(std::size(kEchelle)))], 0);
            doc.AjouterJoueur(i, j, nullptr, false);
            // The registration is made on the document's own player, found again by index, and not
            // on the local j.
            doc.GetJoueur(i)->SetInscription(e, true);
        }
    }
    // The draw is built in a local object, but the reference returned is to the one held by the
    // event, so changes made through it reach the document.
    CTableau& Tableau(int e, std::uint8_t type, int colonnes, int sortants) {
        CTableau t(&types, 1);
        t.SetType(type);
        t.Redimensionner(colonnes, sortants, format, nullptr);
        CEpreuve& ep = *doc.GetEpreuve(e);
        ep.AjouterTableau(ep.GetNbTableaux(), t);
        return *ep.GetTableau(ep.GetNbTableaux() - 1);
    }
};

void BM_Generer128Entrees32Sortants(benchmark::State& state) {
    Tournoi t;
    vtr::random().seed(1);
    t.Epreuves(1);
    t.Joueurs(128, 0);
    CTableau& vierge = t.Tableau(0, TABLEAU_NORMAL, 0, 32);
    // A copy of the draw before generation, used to start each iteration from the same state.
    const CTableau modele(vierge);
    int tetes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Generer fills the draw, so it is put back to its blank state first, with the timer
        // paused to leave the copy out of the measurement.
        vierge = modele;
        state.ResumeTiming();
        benchmark::DoNotOptimize(vierge.Generer(t.doc, 0, t.format));
    }
    // Counted once after the loop, on the last draw generated.
    for (int i = 0; i < vierge.GetNbBoites(); ++i)
        if (vierge.GetBoite(i)->GetTeteSerie()) ++tetes;
    state.counters["tetes"] = tetes;
    state.counters["boites"] = vierge.GetNbBoites();
}
BENCHMARK(BM_Generer128Entrees32Sortants)->Unit(benchmark::kMicrosecond);

// 30 events, each a qualifying draw of 24 players and 4 outgoing places
// feeding a main draw of 28 players and the 4 qualifiers, first rounds
// played and planned.
void BM_Verifier30Epreuves(benchmark::State& state) {
    Tournoi t;
    vtr::random().seed(2);
    t.doc.m_Infos.m_Debut = CDate(1, 6, 2024);
    t.doc.m_Infos.m_Fin = CDate(14, 6, 2024);
    for (int c = 0; c < 8; ++c)
        t.doc.AjouterCourt(c, "Court " + std::to_string(c + 1));
    constexpr int NB_EPREUVES = 30;
    t.Epreuves(NB_EPREUVES);
    int tableaux = 0;
    for (int e = 0; e < NB_EPREUVES; ++e) {
        // 24 players for the qualifying draw and 28 for the main one.
        t.Joueurs(52, e);
        CTableau& q = t.Tableau(e, TABLEAU_NORMAL, 0, 4);
        CTableau& p = t.Tableau(e, TABLEAU_NORMAL, 0, 1);
        // The bounds split the players by ranking without overlap: NC to 30/1 for the qualifying
        // draw, 30 and better for the main one, whose upper bound is given no text.
        q.m_ClassementMin = CClassement(&t.types);
        q.m_ClassementMin->SetTexte("NC", 0);
        q.m_ClassementMax = CClassement(&t.types);
        q.m_ClassementMax->SetTexte("30/1", 0);
        p.m_ClassementMax = CClassement(&t.types);
        p.m_ClassementMin = CClassement(&t.types);
        p.m_ClassementMin->SetTexte("30", 0);
        // The qualifying draw is generated before the main draw that it feeds.
        q.Generer(t.doc, e, t.format);
        p.Generer(t.doc, e, t.format);
        for (CTableau* d : {&q, &p}) {
            ++tableaux;
            // Going down from the last box handles a round before the one it leads to, so a winner
            // recorded here can make a match of the next round playable.
            for (int i = d->GetNbBoites() - 1; i >= d->GetPremiereBoiteUtile(); --i) {
                // About half of the playable matches are left unplayed. The random number is drawn
                // only for a playable match, so the sequence depends on the draw's contents.
                if (!d->IsMatchAJouer(i) || vtr::random().below(2)) continue;
                CBoite resultat(&t.types);
                resultat.m_Joueur = d->GetBoite(d->GetBoiteJoueur1(i))->m_Joueur;
                resultat.m_Score = CScore(&t.types, "6/4 6/3", false, false, false);
                // Days 1 to 14, within the tournament dates set above: event 15 plays on the 2nd.
                resultat.m_Date = CDate(1 + e % 14, 6, 2024);
                // Six start values 90 apart, from 540 to 990: box 11 gets 990.
                resultat.m_Heure.SetValeur(static_cast<std::uint16_t>(540 + 90 * (i % 6)));
                resultat.m_Court = static_cast<std::int16_t>(i % 8);
                d->SetBoite(i, resultat);
            }
        }
    }
    int lignes = 0;
    for (auto _ : state) {
        for (int e = 0; e < NB_EPREUVES; ++e) {
            const CEpreuve& ep = *t.doc.GetEpreuve(e);
            for (int d = 0; d < ep.GetNbTableaux(); ++d)
                benchmark::DoNotOptimize(ep.GetTableau(d)->Verifier(t.doc, e, d));
        }
        // Read before the messages are closed, so it counts the lines of one whole pass. Closing
        // them keeps the next pass from adding to them.
        lignes = t.doc.GetMessages().GetNbLignes();
        t.doc.FermerMessages();
    }
    state.counters["tableaux"] = tableaux;
    state.counters["lignes"] = lignes;
}
BENCHMARK(BM_Verifier30Epreuves)->Unit(benchmark::kMillisecond);

void BM_ClasserPoule22(benchmark::State& state) {
    Tournoi t;
    vtr::random().seed(3);
    // This group is never attached to an event; the document is only passed to the ranking call.
    CTableau g(&t.types, 9);
    g.SetType(POULE_SIMPLE);
    g.Redimensionner(22, 2, t.format, nullptr);
    // The players come after the 22 x 22 = 484 match cells, so player k is in box 484 + k.
    for (int k = 0; k < 22; ++k)
        g.GetBoite(484 + k)->m_Joueur = static_cast<std::int16_t>(k);
    const char* const scores[] = {"6/4 6/4", "6/0 6/1", "7/5 3/6 6/2", "6/3 6/3"};
    for (int r = 0; r < 22; ++r)
        for (int c = r + 1; c < 22; ++c) {
            CBoite& m = *g.GetBoite(r * 22 + c);
            // The cell holds the winner, drawn at random between the row and the column player.
            // Only cells with the column above the row are filled, one per pair.
            m.m_Joueur = static_cast<std::int16_t>(vtr::random().below(2) ? r : c);
            m.m_Score = CScore(&t.types, scores[vtr::random().below(4)], false, false, false);
        }
    for (auto _ : state)
        benchmark::DoNotOptimize(g.ClasserPoule(&t.doc));
    // Each of the 22 players meets the 21 others once: 231 matches.
    state.counters["matches"] = 22 * 21 / 2;
}
BENCHMARK(BM_ClasserPoule22)->Unit(benchmark::kMicrosecond);

} // namespace
