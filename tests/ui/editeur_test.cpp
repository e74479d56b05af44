// The draw editor in the frame's right pane: a player dropped on a box
// names the undo item of the menu, Ctrl+Z undoes it, and a refusal shows
// the messages window over the frame.

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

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

class Editeur : public ::testing::Test {
protected:
    void SetUp() override {
        // The program's views, as its start-up registers them.
        EnregistrerVues(m_Installation.Application().Fabrique());
        ASSERT_TRUE(m_Installation.Demarrer());
        m_Frame = m_Installation.Application().GetFrame();
        ASSERT_NE(m_Frame, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_Frame));
        CDocVantrel& d = *m_Frame->GetDocument();
        for (int i = 0; i < 8; ++i) {
            CJoueur j(d.GetTypes(), false);
            j.m_Nom = "JOUEUR" + std::to_string(i);
            ASSERT_EQ(d.AjouterJoueur(i, j, nullptr, false), i);
        }
        ASSERT_TRUE(d.AjouterEpreuve(0, CEpreuve(d.GetTypes(), 1)));
        CTableau t(d.GetTypes(), 2);
        t.SetDimensions(4, 1);
        t.AllouerBoites(15, CFormatMatch(d.GetTypes(), 1));
        ASSERT_TRUE(d.GetEpreuve(0)->AjouterTableau(0, t));
        m_Frame->AfficherSelection({SELECTION_TABLEAU, 0, 0, -1});
        m_Vue = dynamic_cast<vues::CViewTableau*>(m_Frame->GetVue(1));
        ASSERT_NE(m_Vue, nullptr);
    }
    bool Deposer(const QMimeData& mime, int boite) {
        const VtrRect r = m_Vue->GetRectBoite(boite);
        const QPoint p = QPoint((r.gauche + r.droite) / 2, (r.haut + r.bas) / 2) * m_Vue->GetZoom() /
                             100 +
                         m_Vue->OrigineClient();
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
    EXPECT_TRUE(annuler->text().startsWith(QStringLiteral("&Annuler Programme le joueur")))
        << annuler->text().toStdString();
    EXPECT_TRUE(annuler->isEnabled());
    QTest::keyClick(m_Vue, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(Document().GetTableau(0, 0)->GetBoite(14)->m_Joueur, -1);
}

TEST_F(Editeur, UnRefusOuvreLaFenetreDesMessagesSurLeCadre) {
    // A player record whose origin is no open tournament.
    QMimeData mime;
    mime.setData(vues::TypeMime(FORMAT_JOUEUR), QByteArray("\x01\x00", 2));
    mime.setData(vues::TypeMime(FORMAT_ORIGINE), QByteArray(10, '\x7F'));
    EXPECT_FALSE(Deposer(mime, 14));
    vues::CWndLog* f = vues::FenetreMessages(Document());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->parentWidget(), m_Frame);
    EXPECT_EQ(f->Liste()->count(), 1);
    EXPECT_EQ(Document().GetTableau(0, 0)->GetBoite(14)->m_Joueur, -1);
}

} // namespace
