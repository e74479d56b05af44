// Round-robin groups of 3 to 22 players laid out and painted on paper and
// on the screen through the recording surface.

#include <gtest/gtest.h>

#include "model/chaines.h"
#include "tests/painter/scene.h"

namespace {

using namespace peintretest;
using vtr::GenreDessin;
using vtr::SurfaceEnregistree;

// googletest builds this fixture anew for each test, so a change to doc stays within one test.
// Default initialisers run in declaration order: m has to come before style, and style before the
// sizes read from it.
class Poules : public ::testing::TestWithParam<VtrMetriques> {
protected:
    Types types;
    Types sansClassement{false};
    DocumentTest doc;
    VtrMetriques m = GetParam();
    CStyleTableau style = StylePour(m);
    int W = style.m_SizBoite.cx, H = style.m_SizBoite.cy, R = style.m_SizMatch.cy;
    int Px = style.m_SizPetit.cx, Py = style.m_SizPetit.cy;
    int E = style.m_SizEtiquette.cx;

    int dixX(int v) const { return ConvertirEnDixiemesX(&m, v); }
    int dixY(int v) const { return ConvertirEnDixiemesY(&m, v); }

    // Every player ranked by index, player 0 the group's first qualifier.
    static void Classer(CTableau& t) {
        // The first n * n boxes are cells, and box n * n + k is the player box of player k. Ranks
        // start at 1 because 0 means not ranked.
        const int n = t.GetNbColonnes();
        for (int k = 0; k < n; ++k)
            t.GetBoite(n * n + k)->SetRangPoule(static_cast<std::uint8_t>(k + 1));
        // On failure ASSERT leaves Classer only; the calling test goes on.
        ASSERT_TRUE(t.GetBoite(0)->SetQualifieSortant(1));
        t.CreerPointsPoule();
    }
};

INSTANTIATE_TEST_SUITE_P(Resolutions, Poules,
                         ::testing::Values(Metriques(254, 254), Metriques(600, 300)),
                         [](const auto& i) {
                             return std::to_string(i.param.dpiX) + "x" +
                                    std::to_string(i.param.dpiY);
                         });

TEST_P(Poules, GroupsOfThreeToTwentyTwoPlayers) {
    for (int n = 3; n <= 22; ++n) {
        SCOPED_TRACE("players " + std::to_string(n));
        auto t = Poule(types, n);
        Classer(*t);
        const VtrTaille total = t->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
        // One player column and n cell columns, a label width on the left and two on the right for
        // the rank and the qualifier's mark: 4 * W + 3 * E + Px for three players.
        EXPECT_EQ(total.cx, dixX((n + 1) * W + 3 * E + Px));
        // Two standings columns, and the row of places.
        EXPECT_EQ(total.cy, dixY(n * R + H + H + 3 * (H / 2)));
        // The grid is mirrored: the run of boxes starting at 0 is the rightmost column, at n * W +
        // E, and the player boxes, r == n, stand at the left.
        for (int r = 0; r <= n; ++r)
            EXPECT_EQ(t->GetDisposition()->m_Boites[r * n].x, dixX((r == n ? 0 : (n - r) * W) + E));

        // Offsets are subtracted, so these shift the drawing 50 left and 20 down; being nonzero,
        // they expose a coordinate that ignores the origin.
        const int x0 = 50, y0 = -20;
        SurfaceEnregistree s(m);
        t->Dessiner(s.surface(), style, x0, y0, doc, 0, nullptr);
        const auto rectangles = Operations(s, GenreDessin::Rectangle);
        ASSERT_EQ(rectangles.size(), std::size_t(n * n));
        int croix = 0;
        for (int j = 0; j < n; ++j) {
            // Rows run from the last player down to player 0: with three players, row 0 is player
            // 2.
            const int p = n - 1 - j;
            const int haut = H + j * R - y0;
            // The player box, its line and its name.
            const int milieu = haut + R / 2;
            EXPECT_TRUE(LigneDe(s, {E - x0, milieu}, {E + W - x0, milieu}));
            const auto noms = Textes(s, "N" + std::to_string(p));
            ASSERT_EQ(noms.size(), 3u); // in the box, over and under the grid
            EXPECT_EQ(noms[0]->dessin.rectP, (VtrRect{E + W + (n - 1 - p) * W - x0, -y0,
                                                      E + W + (n - p) * W - x0, H - y0}));
            EXPECT_EQ(noms[1]->dessin.pointsP[0], (VtrPoint{E + Px - x0, milieu - Py}));
            for (int k = 0; k < n; ++k) {
                const int gauche = E + W + k * W - x0;
                EXPECT_EQ(rectangles[j * n + k]->dessin.rectP,
                          (VtrRect{gauche, haut, gauche + W + 1, haut + R + 1}));
                const int r = n - 1 - k;
                // The diagonal and one side of it: with three players the rows have 1, 2 and 3
                // crossed cells, 3 * 4 / 2 = 6.
                if (r >= p) {
                    // Cells never played are crossed.
                    EXPECT_TRUE(LigneDe(s, {gauche, haut}, {gauche + W, haut + R}));
                    EXPECT_TRUE(LigneDe(s, {gauche, haut + R}, {gauche + W, haut}));
                    ++croix;
                }
            }
            // Rank and the qualifier's mark beside the row.
            const int gaucheRang = (n + 1) * W + Px + E - x0;
            // The same number is also painted as a place under the grid, so the rank is recognised
            // by its rectangle.
            const auto rangs = Textes(s, std::to_string(p + 1));
            bool rangTrouve = false;
            for (const auto* o : rangs)
                rangTrouve = rangTrouve || (o->dessin.genre == GenreDessin::TexteDansRect &&
                                            o->dessin.rectP == VtrRect{gaucheRang, haut,
                                                                       gaucheRang + E, haut + R});
            EXPECT_TRUE(rangTrouve) << "rank of " << p;
        }
        EXPECT_EQ(croix, n * (n + 1) / 2);
        const auto* q = Texte(s, "Q1");
        ASSERT_NE(q, nullptr);
        // Only the left edge moves in by one unit; the right edge still ends where the total width
        // does.
        const int gaucheQ = (n + 1) * W + Px + 2 * E - x0 + 1;
        EXPECT_EQ(q->dessin.rectP,
                  (VtrRect{gaucheQ, H + (n - 1) * R - y0, gaucheQ + E - 1, H + n * R - y0}));
        EXPECT_EQ(q->etat.couleurTexte, style.m_ColQualifieSortant);

        // Standings titles right-aligned in the player column, one per half row.
        const int T = 2 * H + n * R;
        // Baseline of half row i under the grid, Py above the bottom of that half row.
        const auto base = [&](int i) { return T + i * (H / 2) + H / 2 - Py - y0; };
        int i = 0;
        for (const std::string& titre : {std::string("Pts"), std::string("Diff"), Chaine(5136)}) {
            const auto* o = Texte(s, titre);
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->dessin.pointsP[0], (VtrPoint{E + W - x0, base(i++)}));
            EXPECT_EQ(o->dessin.ancrage, VTR_TA_DROITE | VTR_TA_BASE);
        }
        // Each ranked player's values and place, centred under its column.
        for (int k = 0; k < n; ++k) {
            const int p = n - 1 - k;
            const VtrPoint place{E + W + k * W + W / 2 - x0, base(2)};
            bool trouve = false;
            for (const auto* o : Textes(s, std::to_string(p + 1)))
                trouve = trouve ||
                         (o->dessin.genre == GenreDessin::Texte && o->dessin.pointsP[0] == place);
            EXPECT_TRUE(trouve) << "place of " << p;
        }
        // No result has been entered, so both standings values are 0 for each of the n players.
        EXPECT_EQ(Textes(s, "0").size(), std::size_t(2 * n));
    }
}

TEST_P(Poules, StandingsNeedTheTournamentsOptionAndRankedPlayers) {
    auto t = Poule(types, 4);
    Classer(*t);
    // Player 2 held rank 3, so clearing it after CreerPointsPoule must remove both values and
    // every "3", beside the row and below the grid.
    t->GetBoite(16 + 2)->SetRangPoule(0);
    SurfaceEnregistree s(m);
    t->Dessiner(s.surface(), style, 0, 0, doc, 0, nullptr);
    // Player 2 is not ranked: only three players have values.
    EXPECT_EQ(Textes(s, "0").size(), 6u);
    EXPECT_TRUE(Textes(s, "3").empty());

    doc.rangs = false;
    SurfaceEnregistree s2(m);
    t->Dessiner(s2.surface(), style, 0, 0, doc, 0, nullptr);
    EXPECT_TRUE(Textes(s2, Chaine(5136)).empty());
    EXPECT_TRUE(Textes(s2, "Q1").empty());
    EXPECT_TRUE(Textes(s2, "1").empty());
    // The name under the grid goes with the standings, leaving the one in the box and the one
    // above the grid.
    EXPECT_EQ(Textes(s2, "N0").size(), 2u);
}

TEST_P(Poules, ATypeWithoutStandingsShowsOnlyThePlaces) {
    auto t = Poule(sansClassement, 5);
    Classer(*t);
    const VtrTaille total = t->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
    // A single half row is left, so the title of the places moves up from the third half row to
    // the first.
    EXPECT_EQ(total.cy, dixY(5 * R + H + H + H / 2));
    SurfaceEnregistree s(m);
    t->Dessiner(s.surface(), style, 0, 0, doc, 0, nullptr);
    EXPECT_TRUE(Textes(s, "Pts").empty());
    const auto* place = Texte(s, Chaine(5136));
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->dessin.pointsP[0].y, 2 * H + 5 * R + H / 2 - Py);
}

TEST_P(Poules, OnTheScreenTheScrollPositionIsUnscaled) {
    auto t = Poule(types, 3, POULE_ALLER_RETOUR);
    Classer(*t);
    // Box 9 is 3 * 3 + 0, the player box of player 0, on the bottom row.
    t->GetBoite(9)->SetTeteSerie(9);
    VueTest vue(*t, style);
    vue.defilement = {200, 100};
    vue.zoom = 200;
    vue.selection = 1; // row 0, column 1
    const int x0 = -style.m_SizMarge.cx, y0 = -style.m_SizMarge.cy;
    SurfaceEnregistree s(m);
    t->Dessiner(s.surface(), style, x0, y0, doc, 0, &vue);
    // At zoom 200 the scroll of 200, 100 counts as 100, 50 in drawing units; the negative origin
    // adds the margin.
    const int dx = -x0 - 100, dy = -y0 - 50;
    // Cell (0, 1): column k = 2, screen row j = 1.
    const VtrRect r{E + 3 * W + dx, H + R + dy, E + 4 * W + dx, H + 2 * R + dy};
    const auto fonds = Operations(s, GenreDessin::RemplirRect);
    ASSERT_EQ(fonds.size(), 1u);
    EXPECT_EQ(fonds[0]->dessin.rectP,
              (VtrRect{r.gauche - Px + 1, r.haut - Py + 1, r.droite + Px, r.bas + Py}));
    // A group's seed circle is moved into the box.
    const auto* tete = Texte(s, "9");
    ASSERT_NE(tete, nullptr);
    const VtrRect c = tete->dessin.rectP;
    const int cote = c.droite - c.gauche;
    // With its width added, the circle's right edge falls Px past the player column's right edge
    // at E + W.
    EXPECT_EQ(c.gauche, E + W + dx + 1 + Px - cote - 1);
    EXPECT_EQ(c.haut, H + 2 * R + dy + H / 2);
    // Home and away: only the diagonal is hidden, so every other cell is a match.
    EXPECT_EQ(Operations(s, GenreDessin::Ligne).size(), 3u + 2u * 3u);
    // Taken from the first cell painted: a dotted outline, with a null brush that leaves the
    // inside of the cell as it was.
    EXPECT_EQ(Operations(s, GenreDessin::Rectangle).at(0)->etat.stylo.style, VTR_STYLO_POINTILLE);
    EXPECT_EQ(Operations(s, GenreDessin::Rectangle).at(0)->etat.brosse.style, VTR_BROSSE_NULLE);
}

TEST_P(Poules, DefaultedWinnerInACell) {
    auto t = Poule(types, 3);
    CBoite& cellule = *t->GetBoite(1); // row 0 against column 1
    // The cell holds the winner, while the opponent follows from the cell's position. Each name
    // gets its own suffix: text 5086 after player 0, text 5087 after player 1.
    cellule.m_Joueur = 0;
    cellule.m_Score->SetTexte("", 0, 0, 1);
    SurfaceEnregistree s(m);
    t->Dessiner(s.surface(), style, 0, 0, doc, 0, nullptr);
    EXPECT_EQ(Textes(s, " N0" + Chaine(5086)).size(), 1u);
    EXPECT_EQ(Textes(s, " N1" + Chaine(5087)).size(), 1u);
}

} // namespace
