// Selecting boxes with the mouse and moving between them with the keys,
// on the real widget at 100% and 200%.

#include "tests/views/fixture.h"

namespace vuestest {
namespace {

class Clics : public Vues, public ::testing::WithParamInterface<int> {};

TEST_P(Clics, LaPartieDroiteDUneBoiteJusquALaToleranceLaSelectionne) {
    CTableau& t = AjouterTableau(Elimination(doc->GetTypes(), 5, 1));
    Remplir(t, 16);
    CViewTableau& v = Montrer(0, GetParam(), {1900, 1400});
    const int P = v.GetStyle().m_SizPetit.cx;
    ASSERT_GT(P, 0);
    for (int b : {0, 1, 6, 15, 30}) {
        SCOPED_TRACE(b);
        const VtrRect r = v.GetRectBoite(b);
        const int y = (r.haut + r.bas) / 2;
        // The last draw unit inside the tolerance, to the right of the box.
        Cliquer(Widget(r.droite + P - 1, y));
        EXPECT_EQ(v.GetBoiteSelectionnee(), b);
        Cliquer(Widget(r.gauche - P + 1, y));
        EXPECT_EQ(v.GetBoiteSelectionnee(), b);
        Cliquer(Point(b));
        EXPECT_EQ(v.GetBoiteSelectionnee(), b);
        EXPECT_EQ(v.GetBoiteAuPoint(Widget(r.droite + P + 1, y) - v.OrigineClient()), -1);
    }
    // Between two columns, beyond both tolerances: nothing.
    const VtrRect a = v.GetRectBoite(30), b = v.GetRectBoite(14);
    EXPECT_EQ(v.GetBoiteAuPoint(Widget((a.droite + b.gauche) / 2, (a.haut + a.bas) / 2) -
                                v.OrigineClient()),
              -1);
}

INSTANTIATE_TEST_SUITE_P(Zooms, Clics, ::testing::Values(100, 200));

TEST_F(Vues, LesFlechesGardentLeFocusAuxBordsDuTableau) {
    CTableau& t = AjouterTableau(Elimination(doc->GetTypes(), 4, 1));
    Remplir(t, 8);
    CViewTableau& v = Montrer(0);
    struct Cas {
        int depart;
        int touche;
        int attendu;
    };
    const Cas cas[] = {
        {14, Qt::Key_Left, 14},  // entry level
        {0, Qt::Key_Right, 0},   // outgoing level
        {14, Qt::Key_Up, 14},    // top of the entry column
        {7, Qt::Key_Down, 7},    // bottom of the entry column
        {6, Qt::Key_Up, 6},      // top of the middle column
        {3, Qt::Key_Down, 3},    // bottom of the middle column
        {14, Qt::Key_Right, 6},  // to the match it feeds
        {6, Qt::Key_Left, 14},   // to its upper child
        {10, Qt::Key_Up, 11},
        {10, Qt::Key_Down, 9},
        {10, Qt::Key_Home, 14},
        {10, Qt::Key_End, 7},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.depart);
        Cliquer(Point(c.depart));
        ASSERT_EQ(v.GetBoiteSelectionnee(), c.depart);
        Touche(c.touche);
        EXPECT_EQ(v.GetBoiteFocus(), c.attendu);
        EXPECT_EQ(v.GetBoiteSelectionnee(), c.attendu);
    }
}

TEST_F(Vues, CtrlFlechesChangentDeTableauEtEchapDemandeLePanneau) {
    for (int i = 0; i < 3; ++i)
        AjouterTableau(Elimination(doc->GetTypes(), 3, 1));
    CViewTableau& v = Montrer(1);
    Touche(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(v.GetTableau(), 0);
    ASSERT_FALSE(hote.selections.empty());
    EXPECT_EQ(hote.selections.back(), (SelectionVue{SELECTION_TABLEAU, 0, 0, -1}));
    // Nothing before the first draw.
    hote.selections.clear();
    Touche(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(v.GetTableau(), 0);
    EXPECT_TRUE(hote.selections.empty());
    Touche(Qt::Key_Right, Qt::ControlModifier);
    Touche(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(v.GetTableau(), 2);
    Touche(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(v.GetTableau(), 2);

    hote.selections.clear();
    Touche(Qt::Key_Escape);
    ASSERT_EQ(hote.selections.size(), 1u);
    EXPECT_EQ(hote.selections.back(), (SelectionVue{SELECTION_EPREUVES, 0, 2, -1}));
}

} // namespace
} // namespace vuestest
