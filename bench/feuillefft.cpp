// The federation's results sheet of an event whose final draw of 128 is
// fed by two groups and a qualifying draw: counted (every line built from
// the draws through the host) and drawn page by page on a recording
// surface, through the host's call into the plug-in.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/programmefft.h"
#include "platform/sharedlibrary.h"
#include "plugin-sdk/surfaceenregistree.h"

namespace {

// Prepares one event in memory and takes its results sheet through the phases of the print
// plug-in: count, start, format, print, end. Programme builds the data once and is shared through
// Le; the calls pass a DllImpression record, which carries the phase in and the page count or
// orientation out. The metrics are in tenths of a millimetre, 254 to the inch: 2100 by 2970 is A4,
// and 2000 is 2100 less two margins of 50.
VtrMetriques A4() {
    VtrMetriques m;
    m.dpiX = m.dpiY = 254;
    m.papier = 1;
    m.largeurPapier = 2100;
    m.hauteurPapier = 2970;
    m.margeGauche = m.margeHaut = 50;
    m.largeur = 2000;
    m.hauteur = 2870;
    return m;
}

struct Programme : ProgrammeFft {
    vtr::SharedLibrary* print = nullptr;

    Programme() {
        Remplir();
        print = hote->Appels().ChargerPrint(*modele, "VtrTypesFr32.so");
        if (!print) std::abort();
    }

    int joueur(int n) {
        CJoueur j(doc->GetTypes(), false);
        j.m_Nom = "NOM" + std::to_string(n);
        j.m_Prenom = "Pr\xE9nom";
        j.m_Licence->SetTexte("1234567V", 0);
        j.m_Classement->SetTexte(n % 7 ? "15/1" : "N40", 0);
        return doc->AjouterJoueur(doc->GetNbJoueurs(), j, nullptr, false, false);
    }

    CTableau& tableau(CEpreuve& e, std::uint8_t type, int colonnes, int sortants) {
        CTableau t(doc->GetTypes(), static_cast<std::uint16_t>(e.GetNbTableaux() + 1));
        t.SetType(type);
        t.SetDimensions(colonnes, sortants);
        t.AllouerBoites(CTableau::CalculerNbBoites(type, colonnes, sortants), e.m_FormatMatch);
        if (!e.AjouterTableau(e.GetNbTableaux(), t)) std::abort();
        // The event's own draw is returned, since t ends with this call; boxes set by the callers
        // must land in the event.
        return *e.GetTableau(e.GetNbTableaux() - 1);
    }

    // Each match to the player of its first box, down to the outgoing level.
    void jouer(CTableau& t, int premier) {
        // Box k is fed by 2k + 1 and 2k + 2, so with 127 boxes the last match is 62. Going down, a
        // feeder is filled before it is read.
        for (int k = (t.GetNbBoites() - 1) / 2 - 1; k >= premier; --k) {
            CBoite& b = *t.GetBoite(k);
            b.m_Joueur = t.GetBoite(2 * k + 1)->m_Joueur;
            b.m_Score = CScore(doc->GetTypes(), "6/4 6/4", false, false, false);
        }
    }

    // The groups and the qualifying draw come first because the final draw is filled from their
    // winners, gathered in qualifies: 2 x 2 + 8 = 12.
    void Remplir() {
        CEpreuve e(doc->GetTypes(), 1);
        if (!doc->AjouterEpreuve(0, e)) std::abort();
        CEpreuve& ep = *doc->GetEpreuve(0);
        std::vector<int> qualifies;
        // Two groups of six, two qualifiers each.
        for (int g = 0; g < 2; ++g) {
            CTableau& p = tableau(ep, POULE_SIMPLE, 6, 2);
            // Boxes 0 to 35 are the 6 x 6 grid of matches, row by row; the six players follow in
            // 36 to 41.
            for (int k = 0; k < 6; ++k)
                p.GetBoite(36 + k)->m_Joueur =
                    static_cast<std::int16_t>(joueur(doc->GetNbJoueurs()));
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 6; ++c) {
                    CBoite& b = *p.GetBoite(r * 6 + c);
                    // Only the part above the diagonal holds matches, 15 in all, and the row's
                    // player wins. The group's first player wins five and the second four, so
                    // boxes 36 and 37 give the qualifiers.
                    if (c <= r) {
                        b.m_Flags |= BOITE_CACHEE;
                        continue;
                    }
                    b.m_Joueur = p.GetBoite(36 + r)->m_Joueur;
                    b.m_Score = CScore(doc->GetTypes(), "6/2 6/2", false, false, false);
                }
            qualifies.push_back(p.GetBoite(36)->m_Joueur);
            qualifies.push_back(p.GetBoite(37)->m_Joueur);
        }
        // A qualifying draw of 64 entries sending 8 on.
        CTableau& q = tableau(ep, TABLEAU_NORMAL, 4, 8);
        for (int k = 63; k < 127; ++k)
            q.GetBoite(k)->m_Joueur = static_cast<std::int16_t>(joueur(doc->GetNbJoueurs()));
        jouer(q, 7);
        for (int k = 7; k < 15; ++k)
            qualifies.push_back(q.GetBoite(k)->m_Joueur);
        // The final draw of 128: the 12 qualifiers among 116 entries.
        CTableau& f = tableau(ep, TABLEAU_FINAL, 8, 1);
        for (int k = 127; k < 255; ++k) {
            const std::size_t i = static_cast<std::size_t>(k - 127);
            // Qualifiers take i = 0, 10, ... 110, that is boxes 127 to 237 by tens; at 120 the
            // list is used up and a new player enters. joueur runs only for the other places, so
            // no player is added without a box.
            f.GetBoite(k)->m_Joueur = static_cast<std::int16_t>(
                i % 10 == 0 && i / 10 < qualifies.size() ? qualifies[i / 10]
                                                         : joueur(doc->GetNbJoueurs()));
        }
        jouer(f, 0);
    }

    std::int32_t appeler(DllImpression& r, std::uint8_t phase) {
        r.phase = phase;
        return hote->Appels().AppelerPrint(*modele, print, nullptr, &r);
    }
};

Programme& Le() {
    static Programme p;
    return p;
}

DllImpression Requete(vtr::SurfaceEnregistree& imprimante) {
    DllImpression r{};
    r.taille = kTailleDllImpression;
    r.echelleNum = r.echelleDen = 1;
    r.sortie = r.attributs = imprimante.table();
    return r;
}

void BM_FeuilleCompter(benchmark::State& state) {
    Programme& p = Le();
    vtr::SurfaceEnregistree imprimante(A4());
    int pages = 0;
    for (auto _ : state) {
        DllImpression r = Requete(imprimante);
        if (!p.appeler(r, IMP_COMPTER)) std::abort();
        pages = r.page;
        p.appeler(r, IMP_FIN);
    }
    state.counters["pages"] = pages;
    state.counters["joueurs"] = p.doc->GetNbJoueurs();
    state.SetLabel("per count: every line of the sheet built");
}
BENCHMARK(BM_FeuilleCompter)->Unit(benchmark::kMillisecond);

void BM_FeuilleDessiner(benchmark::State& state) {
    Programme& p = Le();
    vtr::SurfaceEnregistree imprimante(A4());
    DllImpression r = Requete(imprimante);
    if (!p.appeler(r, IMP_COMPTER)) std::abort();
    // Kept apart, because the loop below writes page numbers into r.page.
    const std::int16_t pages = r.page;
    p.appeler(r, IMP_DEBUT);
    VtrMetriques paysage = A4();
    std::swap(paysage.largeurPapier, paysage.hauteurPapier);
    std::swap(paysage.largeur, paysage.hauteur);
    for (auto _ : state)
        for (std::int16_t n = 0; n < pages; ++n) {
            r.page = n;
            p.appeler(r, IMP_FORMAT);
            // The format phase comes first: the orientation it leaves in r, 2 for landscape,
            // decides the surface the page is printed on.
            vtr::SurfaceEnregistree page(r.orientation == 2 ? paysage : A4());
            r.sortie = page.table();
            // Set again, as the record has been through the plug-in since.
            r.page = n;
            p.appeler(r, IMP_IMPRIMER);
            benchmark::DoNotOptimize(page.operations().size());
        }
    p.appeler(r, IMP_FIN);
    state.SetItemsProcessed(state.iterations() * pages);
    state.counters["pages"] = pages;
    state.SetLabel("items are pages");
}
BENCHMARK(BM_FeuilleDessiner)->Unit(benchmark::kMillisecond);

} // namespace
