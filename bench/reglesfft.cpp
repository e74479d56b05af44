// The French rules check on a tournament of 30 events and 1,500 players,
// through the program's host as the checks call it: per player, per draw,
// and the plug-in's walk over every draw of the tournament.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/programmefft.h"

namespace {

// Times the French rules checks at three levels: each player, each draw, and one call for the
// whole tournament. Programme takes the host and document prepared by its base class and fills the
// document in a set order: events, then players entered in them, then draws made from those
// players. Le builds it once for the three benchmarks. They empty the document's messages before
// checking, so that those of earlier passes do not pile up.
constexpr int kJoueurs = 1500;
constexpr int kEpreuves = 30;

const char* const kClassements[] = {"NC",   "40",   "30/5", "30/3", "30/1", "30",
                                    "15/5", "15/3", "15/1", "15",   "5/6",  "N40"};

// The base class constructor has run by the time Remplir is called, so doc exists and its
// tournament type is loaded.
struct Programme : ProgrammeFft {
    Programme() { Remplir(*doc); }

    // Per event a group of 6, a qualifying draw of 64 entries with 4
    // outgoing places and a final draw of 16, their matches played on
    // the days of the event.
    static void Remplir(CDocVantrel& d) {
        IObjectFactory* types = d.GetTypes();
        for (int e = 0; e < kEpreuves; ++e) {
            CEpreuve epreuve(types, static_cast<std::uint16_t>(e + 1));
            epreuve.m_Flags = e % 2;
            if (!d.AjouterEpreuve(e, epreuve)) std::abort();
        }
        for (int j = 0; j < kJoueurs; ++j) {
            CJoueur joueur(types, false);
            // The flag matches that of the event the player enters: player 31 goes to event 1, and
            // both have flag 1.
            joueur.m_Flags = static_cast<std::uint8_t>((j % kEpreuves) % 2);
            joueur.m_Nom = "NOM" + std::to_string(j);
            // The flags are passed along with the ranking text, so they are set first.
            joueur.m_Classement->SetTexte(kClassements[j % 12], joueur.m_Flags);
            // The later steps find players by number, so a player stored at another index than the
            // one requested stops the program.
            if (d.AjouterJoueur(j, joueur, &d, false, false) != j) std::abort();
            // Player j enters event j modulo 30, which gives 50 players per event.
            d.InscrireJoueur(j, j % kEpreuves, true);
        }
        for (int e = 0; e < kEpreuves; ++e) {
            CEpreuve& epreuve = *d.GetEpreuve(e);
            // Entries are the outgoing places times 2 to the power of columns - 1: 4 x 16 = 64 for
            // the qualifying draw, 1 x 16 = 16 for the final one.
            const struct {
                std::uint8_t type;
                int colonnes, sortants;
            } formes[] = {{POULE_SIMPLE, 6, 2}, {TABLEAU_NORMAL, 5, 4}, {TABLEAU_FINAL, 5, 1}};
            // Starting at e and stepping by 30 visits only players of event e. The count runs on
            // through the three draws, and as 1500 is a multiple of 30, the wrap at 1500 comes
            // back to player e.
            int j = e;
            for (const auto& f : formes) {
                CTableau t(types, static_cast<std::uint16_t>(epreuve.GetNbTableaux() + 1));
                t.SetType(f.type);
                t.SetDimensions(f.colonnes, f.sortants);
                t.AllouerBoites(CTableau::CalculerNbBoites(f.type, f.colonnes, f.sortants),
                                epreuve.m_FormatMatch);
                const int n = t.GetNbBoites();
                for (int b = n - 1; b >= t.GetPremiereBoiteUtile(); --b) {
                    CBoite& boite = *t.GetBoite(b);
                    // The leading square of a group holds matches, not players: cells on or below
                    // the diagonal are hidden, the others only get a date, from the 1st to the
                    // 5th. Row 1, column 5 gives 1 + 6 % 5, the 2nd. The boxes after the square
                    // take players below.
                    if (t.IsPoule() && b < f.colonnes * f.colonnes) {
                        const int r = b / f.colonnes, c = b % f.colonnes;
                        if (c <= r)
                            boite.m_Flags |= BOITE_CACHEE;
                        else
                            boite.m_Date = CDate(1 + (r + c) % 5, 7, 2024);
                        continue;
                    }
                    boite.m_Joueur = static_cast<std::int16_t>(j % kJoueurs);
                    j += kEpreuves;
                    // The lower half of the boxes holds the matches, the rest entries with nothing
                    // to play: of 31 boxes, 0 to 14 get a date.
                    if (!t.IsPoule() && b < n / 2) boite.m_Date = CDate(1 + b % 14, 7, 2024);
                }
                if (f.type == TABLEAU_FINAL) t.GetBoite(n - 1)->SetTeteSerie(1);
                if (!epreuve.AjouterTableau(epreuve.GetNbTableaux(), t)) std::abort();
            }
            // Entries are numbered for the event as a whole, once its three draws are attached.
            epreuve.NumeroterEntrees();
        }
    }
};

Programme& Le() {
    static Programme p;
    return p;
}

void BM_VerifierJoueur(benchmark::State& state) {
    Programme& p = Le();
    for (auto _ : state) {
        // Emptied once per pass over the players, whereas the draw benchmark does it before each
        // draw; in both cases the time includes it.
        p.doc->GetMessages().Detruire();
        for (int j = 0; j < kJoueurs; ++j)
            benchmark::DoNotOptimize(p.doc->GetJoueur(j)->Verifier(0, *p.doc, j));
    }
    state.SetItemsProcessed(state.iterations() * kJoueurs);
    state.SetLabel("per player check");
}
BENCHMARK(BM_VerifierJoueur)->Unit(benchmark::kMillisecond);

void BM_VerifierTableau(benchmark::State& state) {
    Programme& p = Le();
    int tableaux = 0;
    for (auto _ : state) {
        // Reset on each pass so that it ends as the count of one pass, which is then multiplied by
        // the iterations.
        tableaux = 0;
        for (int e = 0; e < kEpreuves; ++e) {
            CEpreuve& epreuve = *p.doc->GetEpreuve(e);
            for (int t = 0; t < epreuve.GetNbTableaux(); ++t, ++tableaux) {
                p.doc->GetMessages().Detruire();
                benchmark::DoNotOptimize(epreuve.GetTableau(t)->Verifier(*p.doc, e, t));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * tableaux);
    state.SetLabel("per draw check (the program's and the rules')");
}
BENCHMARK(BM_VerifierTableau)->Unit(benchmark::kMillisecond);

void BM_ReglesToutLeTournoi(benchmark::State& state) {
    Programme& p = Le();
    void* o = nullptr;
    // The factory returns an untyped pointer, so the cast below must match the type requested
    // here. The object is given back with Release after the loop.
    if (p.doc->GetTypes()->CreerObjet(TYPE_VERIF_REGLES, &o) != VTR_S_OK) std::abort();
    auto* verif = static_cast<IVerifRegles*>(o);
    for (auto _ : state) {
        p.doc->GetMessages().Detruire();
        // The two -1 stand where an event and a draw would be given, and ask for all of them.
        benchmark::DoNotOptimize(verif->VerifierTableau(
            p.modele->GetJeton(), p.hote->PreparerAppelType(p.doc->GetTypes()), -1, -1));
    }
    verif->Release();
    // The 3 is the number of draws Remplir makes per event and has to follow any change there.
    state.SetItemsProcessed(state.iterations() * kEpreuves * 3);
    state.SetLabel("rules of every draw of the tournament; items are draws");
}
BENCHMARK(BM_ReglesToutLeTournoi)->Unit(benchmark::kMillisecond);

} // namespace
