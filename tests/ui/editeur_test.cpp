// The draw editor in the frame's right pane: a player dropped on a box
// names the undo item of the menu, Ctrl+Z undoes it, and a refusal shows
// the messages window over the frame.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

#include "model/docvantrel.h"
#include "model/epreuve.h"
#include "model/pressepapiers.h"
#include "model/tableau.h"
#include "shell/texteqt.h"
#include "tests/ui/programme.h"
#include "ui/app/vues.h"
#include "ui/frame/frametennis.h"
#include "ui/views/mimevantrel.h"
#include "ui/views/viewtableau.h"
#include "ui/views/wndlog.h"

using namespace vtr;

namespace {

// Drives the real draw view inside the running frame: drops, keys and mouse clicks go in, and the
// document, the undo item, the menus and the messages window are checked. SetUp registers the
// views, starts the program and fills its document with eight players, one event and one draw,
// then shows that draw in the right pane and keeps the view in m_Vue. Deposer plays a drop on a
// box from any set of data, so accepted and refused drops take the same path. The tests work
// mostly on box 14, which starts empty.
class Editeur : public ::testing::Test {
protected:
    void SetUp() override {
        // The program's views, as its start-up registers them.
        EnregistrerVues(m_Installation.Application().Fabrique());
        // Must follow the registration: the frame takes its views from the factory, and the cast
        // to CViewTableau below needs the real one.
        ASSERT_TRUE(m_Installation.Demarrer());
        m_Frame = m_Installation.Application().GetFrame();
        ASSERT_NE(m_Frame, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_Frame));
        CDocVantrel& d = *m_Frame->GetDocument();
        for (int i = 0; i < 8; ++i) {
            CJoueur j(d.GetTypes(), false);
            j.m_Nom = "JOUEUR" + std::to_string(i);
            // The player's number must equal the loop index, so that player 3 in the tests is
            // JOUEUR3.
            ASSERT_EQ(d.AjouterJoueur(i, j, nullptr, false), i);
        }
        ASSERT_TRUE(d.AjouterEpreuve(0, CEpreuve(d.GetTypes(), 1)));
        CTableau t(d.GetTypes(), 2);
        t.SetDimensions(4, 1);
        // Fifteen boxes, numbered 0 to 14; the box 14 used by the tests is therefore the last.
        t.AllouerBoites(15, CFormatMatch(d.GetTypes(), 1));
        ASSERT_TRUE(d.GetEpreuve(0)->AjouterTableau(0, t));
        // Selects event 0 and its draw 0, with -1 for no particular box. The view is fetched only
        // afterwards, once the right pane shows the draw.
        m_Frame->AfficherSelection({SELECTION_TABLEAU, 0, 0, -1});
        m_Vue = dynamic_cast<vues::CViewTableau*>(m_Frame->GetVue(1));
        ASSERT_NE(m_Vue, nullptr);
    }
    // Returns whether the view accepted the drop. The events are sent straight to the view,
    // without moving a mouse, and they only point to mime, which must outlive the call.
    bool Deposer(const QMimeData& mime, int boite) {
        const VtrRect r = m_Vue->GetRectBoite(boite);
        // From the drawing's units to the widget's pixels: the box's centre times the zoom, plus
        // the origin. A centre at (120, 40) with zoom 200 gives (240, 80) before the origin is
        // added. Multiplying before dividing keeps a zoom such as 150 from being cut to 1.
        const QPoint p = QPoint((r.gauche + r.droite) / 2, (r.haut + r.bas) / 2) * m_Vue->GetZoom() /
                             100 +
                         m_Vue->OrigineClient();
        // A drop is preceded by an enter, as in a real drag, which lets the view look at the data
        // first.
        QDragEnterEvent entree(p, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(m_Vue, &entree);
        QDropEvent depot(QPointF(p), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(m_Vue, &depot);
        return depot.isAccepted();
    }
    CDocVantrel& Document() { return *m_Frame->GetDocument(); }

    vtrtest::Installation m_Installation;
    vtrtest::Repondeur m_Reponses;
    CFrameTennis* m_Frame = nullptr;
    vues::CViewTableau* m_Vue = nullptr;
};

TEST_F(Editeur, UnJoueurLacheNommeLAnnulationQueCtrlZDefait) {
    CDonneesPressePapiers d;
    ASSERT_TRUE(PressePapiersJoueur(3).Copier(Document(), &d, true));
    const auto mime = vues::VersMime(d);
    ASSERT_TRUE(Deposer(*mime, 14));
    EXPECT_EQ(Document().GetTableau(0, 0)->GetBoite(14)->m_Joueur, 3);
    QAction* annuler = m_Frame->Registre().Action(CListeCommandes::ID_ANNULER);
    ASSERT_NE(annuler, nullptr);
    // Only the beginning is compared; the text may go on after the command's name.
    EXPECT_TRUE(annuler->text().startsWith(QStringLiteral("&Annuler Programme le joueur")))
        << annuler->text().toStdString();
    EXPECT_TRUE(annuler->isEnabled());
    // Optional picture: without VTR_CAPTURES nothing is resized or saved.
    if (const char* dossier = std::getenv("VTR_CAPTURES")) {
        m_Frame->resize(1600, 1000);
        QApplication::processEvents();
        m_Frame->grab().save(QString::fromLocal8Bit(dossier) + QStringLiteral("/cadre_editeur.png"));
    }
    // The key goes to the view, not to the menu, to show that the shortcut works while the editor
    // is in use.
    QTest::keyClick(m_Vue, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(Document().GetTableau(0, 0)->GetBoite(14)->m_Joueur, -1);
}

TEST_F(Editeur, UnRefusOuvreLaFenetreDesMessagesSurLeCadre) {
    // A player record whose origin is no open tournament.
    QMimeData mime;
    // The length is given because the data contains a zero byte, at which a plain C string would
    // end.
    mime.setData(vues::TypeMime(FORMAT_JOUEUR), QByteArray("\x01\x00", 2));
    mime.setData(vues::TypeMime(FORMAT_ORIGINE), QByteArray(10, '\x7F'));
    EXPECT_FALSE(Deposer(mime, 14));
    vues::CWndLog* f = vues::FenetreMessages(Document());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    // Being a child of the frame keeps the messages window above it.
    EXPECT_EQ(f->parentWidget(), m_Frame);
    EXPECT_EQ(f->Liste()->count(), 1);
    // A refused drop must leave the box as empty as before.
    EXPECT_EQ(Document().GetTableau(0, 0)->GetBoite(14)->m_Joueur, -1);
}

} // namespace

namespace {

TEST_F(Editeur, LeClicDroitOuvreLesMenusDuTableauEtDeSaBoite) {
    // Unlike Deposer, this applies no zoom: the view is still at 100, where the factor changes
    // nothing.
    const VtrRect r = m_Vue->GetRectBoite(14);
    const QPoint boite =
        QPoint((r.gauche + r.droite) / 2, (r.haut + r.bas) / 2) + m_Vue->OrigineClient();
    QTest::mouseClick(m_Vue, Qt::RightButton, {}, boite);
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("3=TableauEdit"));
    // The right click has also selected the box it fell on.
    EXPECT_EQ(m_Vue->GetBoiteSelectionnee(), 14);
    // Its items take the editor's states: nobody stands in box 14 yet.
    for (QAction* a : menu->actions()) {
        if (a->data().toUInt() == 4) {
            EXPECT_FALSE(a->isEnabled());
        }
    }
    // An open popup would take the next click for itself.
    menu->close();
    // Three pixels below the top edge there is no box, so the draw's own menu must come up.
    QTest::mouseClick(m_Vue, Qt::RightButton, {}, QPoint(m_Vue->width() / 2, 3));
    QApplication::processEvents();
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("2=Tableau"));
    menu->close();
}

} // namespace

namespace {

TEST_F(Editeur, UneLigneDesMessagesMeneASaBoiteEtLOutilZoomSuitLaBarre) {
    // The 9 is the box that a click on the line must select.
    Document().AfficherMessage("ici", -1, 0, 0, 9, 4);
    vues::CWndLog* f = vues::FenetreMessages(Document());
    ASSERT_NE(f, nullptr);
    // A list receives its mouse events through its viewport, and visualItemRect is given in the
    // viewport's coordinates.
    QTest::mouseClick(f->Liste()->viewport(), Qt::LeftButton, {},
                      f->Liste()->visualItemRect(f->Liste()->item(0)).center());
    QApplication::processEvents();
    // Asked of the frame again, since following the line goes through the frame's right pane.
    auto* vue = dynamic_cast<vues::CViewTableau*>(m_Frame->GetVue(1));
    ASSERT_NE(vue, nullptr);
    EXPECT_EQ(vue->GetBoite(), 9);

    // The zoom tool doubles the zoom, and the tool bar's box shows it.
    m_Frame->ExecuterCommande(vues::OUTIL_ZOOM);
    EXPECT_EQ(vue->GetOutil(), vues::OUTIL_ZOOM);
    QTest::mouseClick(vue, Qt::LeftButton, {}, vue->OrigineClient() + QPoint(40, 40));
    // One click doubles the starting 100.
    EXPECT_EQ(vue->GetZoom(), 200);
    EXPECT_EQ(m_Frame->GetZoom()->currentText(), QStringLiteral("200%"));
}

} // namespace
