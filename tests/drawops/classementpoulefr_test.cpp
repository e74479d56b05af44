// Group ranking with the French tennis standings, scores and formats of
// the VtrTypesFr32 library, loaded as the host loads it.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <set>
#include <vector>

#include "model/docvantrel.h"
#include "model/tableau.h"
#include "model/typescourants.h"
#include "tests/model/poules.h"

namespace {

// The library stays loaded for the whole program, as in the host.
IObjectFactory* Francais() {
    // Run once, at the first call. A failure at any stage is kept as a null pointer, which SetUp
    // turns into a failed test.
    static IObjectFactory* fabrique = [] {
        // No categories are needed here: a settings file that is not there.
        setenv("VTR_TYPES_PARAM", "/nonexistent/vtrParam.ini", 1);
        // Loaded after the variable is set, so the library finds it in place whenever it reads it.
        // The handle is never closed, since the factory's code lives in the library.
        void* bibliotheque = dlopen(VTR_TYPES_FR_SO, RTLD_NOW | RTLD_LOCAL);
        if (!bibliotheque) return static_cast<IObjectFactory*>(nullptr);
        auto get =
            reinterpret_cast<PFN_GetObjectFactory>(dlsym(bibliotheque, kGetObjectFactoryName));
        IObjectFactory* f = nullptr;
        if (!get || get(&f) != VTR_S_OK) return static_cast<IObjectFactory*>(nullptr);
        return f;
    }();
    return fabrique;
}

class ClassementPouleFr : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(types, nullptr) << dlerror(); }

    // Builds a group of n: boxes 0 to n * n - 1 are the grid, read row by row, and the next n hold
    // the players. The player of row k is numbered 100 + k, and rows listed in c.vides stay empty.
    std::unique_ptr<CTableau> Poule(const poules::Cas& c, std::uint16_t identifiant) {
        auto g = std::make_unique<CTableau>(types, identifiant);
        g->SetType(c.type);
        g->Redimensionner(c.n, 1, CFormatMatch(types, 0), nullptr);
        for (int k = 0; k < c.n; ++k)
            if (std::find(c.vides.begin(), c.vides.end(), k) == c.vides.end())
                g->GetBoite(c.n * c.n + k)->m_Joueur = static_cast<std::int16_t>(100 + k);
        for (const poules::Resultat& r : c.resultats) {
            CBoite& match = *g->GetBoite(r.ligne * c.n + r.colonne);
            // A played match names its winner: with n = 3, the result {0, 2, false} goes to box 2
            // and stores player 102.
            match.m_Joueur = static_cast<std::int16_t>(100 + (r.ligneGagne ? r.ligne : r.colonne));
            match.m_Score = CScore(types, r.sets, r.wo, r.abandon, false);
        }
        return g;
    }
    // Places in the order of the rows, so element k belongs to player 100 + k.
    static std::vector<int> Rangs(const CTableau& g) {
        const int n = g.GetNbColonnes();
        std::vector<int> rangs;
        for (int k = 0; k < n; ++k)
            rangs.push_back(g.GetBoite(n * n + k)->GetRangPoule());
        return rangs;
    }

    // The order of these members matters: the two below are initialised from this pointer.
    IObjectFactory* types = Francais();
    CContexteTypes courants{types, 0};
    CDocVantrel doc{types, 1};
};

TEST_F(ClassementPouleFr, PlacesFromTheResults) {
    for (const poules::Cas& c : poules::Cas::Table()) {
        SCOPED_TRACE(c.nom);
        // The group's identifier has a part in settling ties, so each case is ranked under several
        // of them and the check is told which one was used.
        for (std::uint16_t id = 1; id <= 12; ++id) {
            auto g = Poule(c, id);
            ASSERT_EQ(g->ClasserPoule(&doc), 1);
            poules::VerifierRangs(c, Rangs(*g), id);
        }
    }
}

TEST_F(ClassementPouleFr, StandingsOfTheFrenchType) {
    // Won 6/4 6/4, lost 6/3 6/4: 3 points, sets level, one game down.
    const poules::Cas c{
        "", 3, POULE_SIMPLE, {}, {{0, 1, true, "6/4 6/4"}, {0, 2, false, "6/3 6/4"}}, {}, {}};
    auto g = Poule(c, 1);
    ASSERT_EQ(g->ClasserPoule(&doc), 1);
    IPointsPoule* p = g->GetPointsPoule(0);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->GetTexteColonne(0), "3");
    EXPECT_STREQ(p->GetTexteColonne(1), "0.0");
    // The score is written from the winner's side: 12 games to 8, then 7 to 12, make 19 won and 20
    // lost.
    EXPECT_STREQ(p->GetTexteColonne(2), "-1");
    // Listed by row: row 0 is first, row 1 third, row 2 second. The match between rows 1 and 2 has
    // not been played.
    EXPECT_EQ(Rangs(*g), (std::vector<int>{1, 3, 2}));

    // The same results, ranked again, in the same order.
    const poules::Cas cercle{
        "",
        3,
        POULE_SIMPLE,
        {},
        {{0, 1, true, "6/4 6/4"}, {1, 2, true, "6/4 6/4"}, {0, 2, false, "6/4 6/4"}},
        {},
        {}};
    // Each player beats one other by the same score, so the results cannot separate them. Three
    // players can be ordered in six ways, and forty identifiers must give more than three of
    // these, while one group ranked twice keeps its order.
    std::set<std::vector<int>> ordres;
    for (std::uint16_t id = 1; id <= 40; ++id) {
        auto h = Poule(cercle, id);
        h->ClasserPoule(&doc);
        const std::vector<int> premier = Rangs(*h);
        h->ClasserPoule(&doc);
        EXPECT_EQ(Rangs(*h), premier);
        ordres.insert(premier);
    }
    EXPECT_GT(ordres.size(), 3u);
}

} // namespace
