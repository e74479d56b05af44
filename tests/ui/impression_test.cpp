// Printing from the main window: the print dialog knows what the panes
// show, and while the preview is open the frame changes no pane.

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "model/docvantrel.h"
#include "tests/ui/programme.h"
#include "ui/dialogs/apercuimpression.h"
#include "ui/dialogs/dlgimprimer.h"
#include "ui/dialogs/textesimpressionui.h"
#include "ui/frame/commandes.h"
#include "ui/frame/frametennis.h"
#include "ui/views/wndlog.h"

using namespace vtr;

namespace {

// Polls for up to 200 rounds of 10 ms, about two seconds, and lets events run in between so the
// window can open. Another kind of modal window is passed over, which lets the wait for the
// preview begin while the print dialog is still up. Null means none came.
template <class T> T* Attendre() {
    for (int k = 0; k < 200; ++k) {
        if (auto* w = dynamic_cast<T*>(QApplication::activeModalWidget())) return w;
        QTest::qWait(10);
    }
    return nullptr;
}

// Buttons go by object name, the letter c followed by the decimal id: an id of 12 looks up c12.
void Cliquer(QWidget* d, std::uint32_t id) {
    QTest::mouseClick(d->findChild<QAbstractButton*>(QStringLiteral("c%1").arg(id)), Qt::LeftButton);
}

class Impression : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Installation.Demarrer());
        m_Frame = m_Installation.Application().GetFrame();
        ASSERT_NE(m_Frame, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_Frame));
        CDocVantrel& d = *m_Frame->GetDocument();
        d.m_Infos.m_Nom = "Open du cadre";
        CJoueur j(d.GetTypes(), false);
        j.m_Nom = "Dupont";
        d.AjouterJoueur(0, j, nullptr, false);
    }
    vtrtest::Installation m_Installation;
    vtrtest::Repondeur m_Reponses;
    CFrameTennis* m_Frame = nullptr;
};

TEST_F(Impression, ThePreviewFreezesThePanesAndTheDialogFollowsThem) {
    // The planning on the left: the player list greyed in selection mode.
    m_Frame->ExecuterCommande(cmd::Planning);
    ASSERT_EQ(m_Frame->GetVue(0)->GetGenre(), GenreVue::Planning);
    bool vu = false, fige = false, apercu = false;
    // Armed before the command because ExecuterCommande returns only once the dialogs are closed;
    // the callback runs in the event loop they start.
    QTimer::singleShot(0, [&] {
        CDlgImprimer* dlg = Attendre<CDlgImprimer>();
        ASSERT_NE(dlg, nullptr);
        vu = true;
        QListWidget* l = dlg->Liste();
        EXPECT_FALSE(l->item(0)->flags() & Qt::ItemIsEnabled);
        EXPECT_TRUE(l->item(2)->flags() & Qt::ItemIsEnabled);
        // Item 0 is greyed in the mode the dialog opens in, so the mode has to change before the
        // click can select it.
        Cliquer(dlg, IDC_MODE_TOUT);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
        // Queued before OK is clicked, as the click leads to the preview, which needs someone
        // waiting to close it.
        QTimer::singleShot(0, [&] {
            CApercuImpression* a = Attendre<CApercuImpression>();
            ASSERT_NE(a, nullptr);
            apercu = true;
            // Asked while the job runs, the player list does not come.
            m_Frame->ExecuterCommande(cmd::ListeJoueurs);
            // Read while the preview is still open; once it closes the pane is free to change.
            fige = m_Frame->GetVue(0)->GetGenre() == GenreVue::Planning;
            m_Frame->Registre().MettreAJourTout();
            EXPECT_FALSE(m_Frame->Registre().Action(cmd::Apercu)->isEnabled());
            Cliquer(a, ID_APERCU_FERMER);
        });
        Cliquer(dlg, IDC_OK);
    });
    m_Frame->ExecuterCommande(cmd::Apercu);
    // A failed ASSERT in a callback leaves only that callback, so these flags show whether the
    // stages were reached.
    EXPECT_TRUE(vu);
    EXPECT_TRUE(apercu);
    EXPECT_TRUE(fige);
    // After it, the panes follow again.
    m_Frame->ExecuterCommande(cmd::ListeJoueurs);
    EXPECT_EQ(m_Frame->GetVue(0)->GetGenre(), GenreVue::Joueurs);
}

TEST_F(Impression, TheMessagesWindowHidesWhileItsLinesPrint) {
    CDocVantrel& d = *m_Frame->GetDocument();
    d.AfficherMessage("Ligne d'essai", -1, -1, -1, -1, POSITION_DOCUMENT);
    QApplication::processEvents();
    vues::CWndLog* fenetre = vues::FenetreMessages(d);
    ASSERT_NE(fenetre, nullptr);
    fenetre->show();
    bool cachee = false, apercu = false;
    QTimer::singleShot(0, [&] {
        CDlgImprimer* dlg = Attendre<CDlgImprimer>();
        ASSERT_NE(dlg, nullptr);
        QListWidget* l = dlg->Liste();
        ASSERT_TRUE(l->item(3)->flags() & Qt::ItemIsEnabled); // "Messages"
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(3)).center());
        QTimer::singleShot(0, [&] {
            CApercuImpression* a = Attendre<CApercuImpression>();
            ASSERT_NE(a, nullptr);
            apercu = true;
            // The window is looked up afresh through the document, at the moment the preview is on
            // screen.
            cachee = !vues::FenetreMessages(d)->isVisible();
            Cliquer(a, ID_APERCU_FERMER);
        });
        Cliquer(dlg, IDC_OK);
    });
    m_Frame->ExecuterCommande(cmd::Apercu);
    EXPECT_TRUE(apercu);
    EXPECT_TRUE(cachee);
    // Closing the preview has to bring the window back.
    EXPECT_TRUE(vues::FenetreMessages(d)->isVisible());
}

} // namespace
