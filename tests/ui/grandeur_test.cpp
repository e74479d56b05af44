// The main window at 1280x800 with four linked tournaments of the largest
// size: tool bar, status pane and both panes are there and drawn.

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "model/docvantrel.h"
#include "tests/ui/programme.h"

using namespace vtr;

namespace {

// Loads the window with as much as a tournament can hold and looks at the pixels to see that
// nothing is missing or cut off. TournoiPlein writes one full file per call; the test starts the
// program on the first, opens the other three and grabs the whole frame once. Dessine then
// examines that single picture for the tool bar, the status pane and both views. The menus, which
// are windows of their own, are opened one by one afterwards and measured.
std::string TournoiPlein(vtrtest::Installation& installation, int n) {
    installation.Application();
    // Written only for its side effect; it must come before the document below is declared, which
    // needs the types.
    vtrtest::EcrireTournoi(installation, "vide.vtr", "", 0, 0, {}); // types loaded
    CDocVantrel d;
    d.m_Infos.m_Nom = "Tournoi " + std::to_string(n);
    // The starts run from 1 to 4 December and all end on the 20th, so the four share the days from
    // 4 to 20 and, with the same court, stay open together.
    d.m_Infos.m_Debut = CDate(1 + n, 12, 2026);
    d.m_Infos.m_Fin = CDate(20, 12, 2026);
    d.AjouterCourt(0, "Central");
    for (int j = 0; j < CDocVantrel::NB_JOUEURS_MAX; ++j) {
        CJoueur joueur(d.GetTypes(), false);
        joueur.m_Nom = "JOUEUR" + std::to_string(j);
        d.AjouterJoueur(j, joueur, nullptr, false, false);
    }
    const std::string chemin = installation.Chemin("plein" + std::to_string(n) + ".vtr");
    // EXPECT and not ASSERT, since a fatal assertion needs a function returning void.
    EXPECT_TRUE(d.OnSaveDocument(chemin));
    return chemin;
}

// Rows of the grab inside a widget's rectangle that are not all one colour.
bool Dessine(const QImage& image, const QRect& r) {
    // QImage::pixel is only valid inside the image, so the part of a widget beyond the edge is cut
    // off first.
    const QRect z = r.intersected(image.rect());
    // A widget wholly outside the picture counts as not drawn.
    if (z.isEmpty()) return false;
    const QRgb premier = image.pixel(z.topLeft());
    // Every second row and column, a quarter of the pixels, is enough to find a second colour; a
    // detail one pixel wide can be missed.
    for (int y = z.top(); y <= z.bottom(); y += 2)
        for (int x = z.left(); x <= z.right(); x += 2)
            if (image.pixel(x, y) != premier) return true;
    return false;
}

TEST(Grandeur, FourFullTournamentsAt1280x800ShowBarsStatusAndBothPanes) {
    vtrtest::Installation installation;
    vtrtest::Repondeur reponses;
    std::vector<std::string> fichiers;
    for (int n = 0; n < 4; ++n) fichiers.push_back(TournoiPlein(installation, n));
    // TournoiPlein has already used the application, so it is stopped before the window's size is
    // set for the next start.
    installation.Arreter();
    installation.Parametre("Window", "MainFrame", "0,0,1280,800");
    ASSERT_TRUE(installation.Demarrer(fichiers[0]));
    CApplication& app = installation.Application();
    for (int n = 1; n < 4; ++n) app.OpenDocumentFile(fichiers[static_cast<std::size_t>(n)]);
    ASSERT_EQ(app.Modele().GetNbDocuments(), 4);
    CFrameTennis* f = app.GetFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QApplication::processEvents();
    EXPECT_EQ(f->size(), QSize(1280, 800));
    EXPECT_EQ(f->GetDocument()->GetNbJoueurs(), CDocVantrel::NB_JOUEURS_MAX);
    const QImage image = f->grab().toImage();
    // The grab is in device pixels: with a ratio of 2 it measures 2560 by 1600.
    ASSERT_EQ(image.size(), QSize(1280, 800) * f->devicePixelRatio());

    // A child's own position is relative to its parent; mapTo brings it into the frame's
    // coordinates.
    auto dans = [&](QWidget* w) { return QRect(w->mapTo(f, QPoint(0, 0)), w->size()); };
    QToolBar* barre = f->findChild<QToolBar*>();
    ASSERT_TRUE(barre && barre->isVisible());
    EXPECT_TRUE(Dessine(image, dans(barre)));
    // Every button of the bar fits, the zoom box included.
    EXPECT_TRUE(f->GetZoom()->isVisible());
    // right() is left + width - 1, so a box ending flush with the window gives 1279.
    EXPECT_LE(dans(f->GetZoom()).right(), 1280);
    QLabel* statut = f->GetPaneauStatut();
    ASSERT_TRUE(statut->isVisible());
    // Shown players, then all players; 8191 is what NB_JOUEURS_MAX must come to.
    EXPECT_EQ(statut->text(), QStringLiteral("8191 affich\u00e9s / 8191 joueurs"));
    EXPECT_TRUE(Dessine(image, dans(statut)));
    EXPECT_LE(dans(statut).right(), 1280);
    for (int p = 0; p < 2; ++p) {
        QWidget* vue = f->GetVue(p)->GetWidget();
        ASSERT_TRUE(vue->isVisible()) << p;
        EXPECT_GT(vue->width(), 150) << p;
        EXPECT_GT(vue->height(), 500) << p;
        EXPECT_TRUE(Dessine(image, dans(vue))) << p;
    }
    const char* dossier = std::getenv("VTR_CAPTURES");
    if (dossier) image.save(QString::fromLocal8Bit(dossier) + QStringLiteral("/cadre-1280x800.png"));
    // Any message box that came up becomes a failure carrying its name.
    for (const QString& n : reponses.m_Noms) ADD_FAILURE() << n.toStdString();
    // Every menu opens whole on the screen, its texts not cut.
    const QList<QAction*> titres = f->menuBar()->actions();
    for (int m = 0; m < titres.size(); ++m) {
        QMenu* menu = titres[m]->menu();
        // popup() returns at once, where exec() would wait for a choice and block the test.
        menu->popup(f->mapToGlobal(f->menuBar()->actionGeometry(titres[m]).bottomLeft()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        EXPECT_LE(menu->height(), 800) << m;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->isVisible()) {
                const QFontMetrics fm(menu->font());
                // The ampersand only marks the mnemonic and takes no room, so it is removed before
                // measuring.
                EXPECT_LT(fm.horizontalAdvance(QString(a->text()).remove(QLatin1Char('&'))),
                          menu->width())
                    << a->text().toStdString();
            }
        if (dossier)
            menu->grab().save(QString::fromLocal8Bit(dossier) +
                              QStringLiteral("/menu%1.png").arg(m));
        // Closed before the next title's menu is opened.
        menu->hide();
    }
}

} // namespace
