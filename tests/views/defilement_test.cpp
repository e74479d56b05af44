// The scrolling base under the draw editor: its bars, its navigation
// buttons, the wheel, and settings and zoom texts out of range.

#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

#include "model/fichierini.h"
#include "tests/views/fixture.h"

namespace vuestest {
namespace {

using vtr::vues::CScrollView2;

class Defilement : public Vues {
protected:
    QPoint Bouton(int i) const { return vue->GetRectBouton(i).center(); }
};

TEST_F(Defilement, UnTotalPlusPetitQueLaZoneGriseLaBarreEtRevientAZero) {
    AjouterTableau(Elimination(doc->GetTypes(), 7, 1));
    CViewTableau& v = Montrer(0, 200, {600, 500});
    ASSERT_TRUE(v.BarreVerticale()->isEnabled());
    ASSERT_TRUE(v.BarreHorizontale()->isEnabled());
    v.BarreVerticale()->setValue(v.BarreVerticale()->maximum());
    v.BarreHorizontale()->setValue(v.BarreHorizontale()->maximum());
    ASSERT_GT(v.GetScrollPosition().y(), 0);
    // A small draw instead: both bars greyed, back at the origin.
    AjouterTableau(Elimination(doc->GetTypes(), 2, 1));
    v.Selectionner(SelectionVue{SELECTION_TABLEAU, 0, 1, -1});
    v.SetZoom(25);
    EXPECT_FALSE(v.BarreVerticale()->isEnabled());
    EXPECT_FALSE(v.BarreHorizontale()->isEnabled());
    EXPECT_EQ(v.GetScrollPosition(), QPoint(0, 0));
}

TEST_F(Defilement, ApresUnAgrandissementLaPositionRevientDansLaPlage) {
    AjouterTableau(Elimination(doc->GetTypes(), 7, 1));
    CViewTableau& v = Montrer(0, 100, {600, 500});
    v.BarreVerticale()->setValue(v.BarreVerticale()->maximum());
    const int fin = v.GetScrollPosition().y();
    ASSERT_GT(fin, 0);
    v.resize(600, 900);
    QApplication::processEvents();
    const int total = v.GetTotalSize().height();
    EXPECT_EQ(v.GetScrollPosition().y(), total - v.GetZoneUtile().height());
    EXPECT_LT(v.GetScrollPosition().y(), fin);

    // The wheel: a notch scrolls 120 pixels, a huge delta stops at the ends.
    v.BarreVerticale()->setValue(0);
    const QPointF p(50, 50);
    QWheelEvent cran(p, v.mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&v, &cran);
    EXPECT_EQ(v.GetScrollPosition().y(), 120);
    QWheelEvent enorme(p, v.mapToGlobal(p), QPoint(), QPoint(0, -2000000000), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&v, &enorme);
    EXPECT_EQ(v.GetScrollPosition().y(), v.BarreVerticale()->maximum());
    QWheelEvent retour(p, v.mapToGlobal(p), QPoint(), QPoint(0, 2000000000), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&v, &retour);
    EXPECT_EQ(v.GetScrollPosition().y(), 0);
}

TEST_F(Defilement, UnBoutonGriseOuUnRelachementAilleursNEnvoieRien) {
    for (int i = 0; i < 2; ++i)
        AjouterTableau(Elimination(doc->GetTypes(), 3, 1));
    CViewTableau& v = Montrer(0);
    v.OnUpdateCmdUI(true);
    QSignalSpy commandes(&v, &CScrollView2::commande);
    // Button 2 is the previous draw: greyed on the first draw.
    ASSERT_TRUE(v.GetBoutons()[2].m_Etat & vtr::vues::BOUTON_INACTIF);
    QTest::mouseClick(&v, Qt::LeftButton, {}, Bouton(2));
    EXPECT_EQ(v.GetTableau(), 0);
    // The next draw, pressed, then let go over the previous one.
    hote.selections.clear();
    QTest::mousePress(&v, Qt::LeftButton, {}, Bouton(3));
    EXPECT_TRUE(v.GetBoutons()[3].m_Etat & vtr::vues::BOUTON_ENFONCE);
    QTest::mouseMove(&v, Bouton(1));
    EXPECT_FALSE(v.GetBoutons()[3].m_Etat & vtr::vues::BOUTON_ENFONCE);
    QTest::mouseRelease(&v, Qt::LeftButton, {}, Bouton(1));
    EXPECT_EQ(v.GetTableau(), 0);
    EXPECT_TRUE(hote.selections.empty());
    EXPECT_EQ(commandes.count(), 0);
    // Released over itself it goes to the next draw.
    QTest::mouseClick(&v, Qt::LeftButton, {}, Bouton(3));
    EXPECT_EQ(v.GetTableau(), 1);
    // The events panel's button is the frame's: with no frame to answer
    // for it, it is greyed and sends nothing.
    QTest::mouseClick(&v, Qt::LeftButton, {}, Bouton(0));
    EXPECT_TRUE(v.GetBoutons()[0].m_Etat & vtr::vues::BOUTON_INACTIF);
    EXPECT_EQ(commandes.count(), 0);
}

TEST_F(Defilement, ReglagesEtTextesDeZoomHorsLimites) {
    {
        CFichierIni ini(hote.GetCheminParametres(), "Settings");
        ini.EcrireChaine("Outil", std::string_view("9999"));
        ini.EcrireChaine("Zoom", std::string_view("-70000000000000"));
    }
    AjouterTableau(Elimination(doc->GetTypes(), 4, 1));
    CViewTableau& v = Montrer(0);
    EXPECT_EQ(v.GetOutil(), vtr::vues::OUTIL_SELECTION);
    v.OnInitialUpdate();
    EXPECT_EQ(v.GetZoom(), CViewTableau::ZOOM_MIN);
    v.SetZoomTexte(QStringLiteral("abc"));
    EXPECT_EQ(v.GetZoom(), 25);
    v.SetZoomTexte(QStringLiteral("150%"));
    EXPECT_EQ(v.GetZoom(), 150);
    v.SetZoomTexte(QStringLiteral("99999999999999999999"));
    EXPECT_EQ(v.GetZoom(), 400);
    // The zoom tool: a plain click at 400 does nothing, nor Ctrl at 25.
    ASSERT_TRUE(v.OnCommande(502));
    Cliquer(v.OrigineClient() + QPoint(50, 50));
    EXPECT_EQ(v.GetZoom(), 400);
    v.SetZoom(25);
    Cliquer(v.OrigineClient() + QPoint(50, 50), Qt::ControlModifier);
    EXPECT_EQ(v.GetZoom(), 25);
    Cliquer(v.OrigineClient() + QPoint(50, 50));
    EXPECT_EQ(v.GetZoom(), 50);
    Cliquer(v.OrigineClient() + QPoint(50, 50), Qt::ControlModifier);
    EXPECT_EQ(v.GetZoom(), 25);
    // A draw that shrinks while shown loses the selection beyond it; one
    // that becomes a group asks for the group editor.
    v.SetZoom(100);
    ASSERT_TRUE(v.OnCommande(500));
    Cliquer(Point(14));
    ASSERT_EQ(v.GetBoiteSelectionnee(), 14);
    CTableau& t = *doc->GetTableau(0, 0);
    ASSERT_TRUE(t.Redimensionner(2, 1, doc->GetEpreuve(0)->m_FormatMatch, nullptr));
    v.OnUpdate(0);
    EXPECT_EQ(v.GetBoiteSelectionnee(), -1);
    hote.selections.clear();
    ASSERT_TRUE(t.SetType(POULE_SIMPLE));
    v.OnUpdate(0);
    ASSERT_FALSE(hote.selections.empty());
    EXPECT_EQ(hote.selections.back(), (SelectionVue{SELECTION_TABLEAU, 0, 0, -1}));
    // A draw that goes while shown: the frame is asked for the events panel.
    hote.selections.clear();
    doc->GetEpreuve(0)->SupprimerTableau(0);
    v.OnUpdate(0);
    ASSERT_FALSE(hote.selections.empty());
    EXPECT_EQ(hote.selections.back().m_Genre, SELECTION_EPREUVES);
    Cliquer(v.OrigineClient() + QPoint(50, 50));
    Touche(Qt::Key_Left);
    v.OnCommande(3010);
    v.OnCommande(57637);

    // The tool goes to the settings with the view, and comes back with the next.
    ASSERT_TRUE(v.OnCommande(504));
    vue.reset();
    hote.vue = nullptr;
    EXPECT_EQ(CFichierIni(hote.GetCheminParametres(), "Settings").LireEntier("Outil", 0), 504);
    EXPECT_EQ(CViewTableau().GetOutil(), 504);
}

} // namespace
} // namespace vuestest
