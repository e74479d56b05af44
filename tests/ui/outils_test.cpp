// The tools extension in the program: the referee opens a tournament,
// shows the planning, arranges the day from the Planning menu and undoes
// it from the Edit menu; the progress dialog opens over the main window.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "model/docvantrel.h"
#include "model/epreuve.h"
#include "model/tableau.h"
#include "tests/ui/programme.h"
#include "ui/frame/commandes.h"
#include "ui/frame/frametennis.h"

using namespace vtr;

namespace {

// Clicks the menu bar's menu, then its item of that text.
void Choisir(CFrameTennis& f, int menu, const QString& texte) {
    QMenuBar* barre = f.menuBar();
    QAction* titre = barre->actions().at(menu);
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(titre).center());
    QMenu* popup = titre->menu();
    // The popup must be on screen before its item geometry can be clicked. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    QAction* item = nullptr;
    // Texts are compared whole, including the & that marks the shortcut letter.
    for (QAction* a : popup->actions())
        if (a->text() == texte) item = a;
    ASSERT_NE(item, nullptr) << texte.toStdString();
    ASSERT_TRUE(item->isEnabled()) << texte.toStdString();
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
    QApplication::processEvents();
}

// Two courts, one event of seven matches on 1 December 2026: box 3 at
// 10:00 on the second court while the first is free; box 4 decided.
std::string Tournoi(vtrtest::Installation& installation) {
    CHote& hote = installation.Hote();
    // Called for its side effect: the application is built over the host before the types are
    // looked up.
    installation.Application();
    // The document below needs a ranking type, so the first one found is loaded unless the host
    // already lists some.
    if (hote.Listes().GetTypes().empty()) {
        hote.ChercherExtensions(nullptr);
        hote.Types().ChargerTypesCourants(hote.Listes().GetTypes().front().nom,
                                          hote.Listes().GetTypes().front().version);
    }
    CDocVantrel d;
    d.m_Infos.m_Nom = "Open des outils";
    d.m_Infos.m_Debut = CDate(1, 12, 2026);
    d.m_Infos.m_Fin = CDate(2, 12, 2026);
    d.AjouterCourt(0, "Central");
    d.AjouterCourt(1, "Court 2");
    for (int i = 0; i < 8; ++i) {
        CJoueur j(d.GetTypes(), false);
        j.m_Nom = "JOUEUR" + std::to_string(i);
        d.AjouterJoueur(i, j, nullptr, false);
    }
    CEpreuve e(d.GetTypes(), 3);
    d.AjouterEpreuve(0, e);
    CTableau t(d.GetTypes(), 9);
    t.SetDimensions(4, 1);
    // Fifteen boxes are 8 + 4 + 2 + 1: boxes 7 to 14 hold the eight players, boxes 0 to 6 are the
    // seven matches.
    t.AllouerBoites(15, CFormatMatch(d.GetTypes(), 0));
    for (int b = 0; b < 8; ++b)
        t.GetBoite(7 + b)->m_Joueur = static_cast<std::int16_t>(b);
    CBoite& m = *t.GetBoite(3);
    m.m_Date = CDate(1, 12, 2026);
    m.m_Heure.Set(10, 0);
    m.m_Court = 1;
    // Player 2 was placed in entry box 9 just above, so it can stand as the winner of box 4.
    t.GetBoite(4)->m_Joueur = 2;
    d.GetEpreuve(0)->AjouterTableau(0, t);
    d.CalculerNbJours();
    const std::string chemin = installation.Chemin("outils.vtr");
    std::string erreur;
    EXPECT_TRUE(d.OnSaveDocument(chemin, &erreur)) << erreur;
    return chemin;
}

TEST(Outils, TheDayArrangedFromThePlanningMenuAndUndone) {
    vtrtest::Installation installation({"VtrTypesFr32.so", "VtrToolbox32.so"});
    installation.Parametre("VtrToolbox32", "autoMaj", "0");
    vtrtest::Repondeur reponses;
    // The file is written first because its path is the command line Demarrer opens; both steps
    // share one host and application.
    const std::string t = Tournoi(installation);
    ASSERT_TRUE(installation.Demarrer(t));
    CFrameTennis* f = installation.Application().GetFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    f->ExecuterCommande(cmd::Planning);
    ASSERT_EQ(f->GetVue(0)->GetGenre(), GenreVue::Planning);
    QTest::qWait(50); // the planning is drawn, its days counted
    Choisir(*f, MENU_PLANNING, QStringLiteral("&Arrangement des matches"));
    CDocVantrel& d = *f->GetDocument();
    // Box 3 moves from court 1 to the free court 0, and the whole arrangement counts as one
    // command, so a single undo restores it.
    EXPECT_EQ(d.GetTableau(0, 0)->GetBoite(3)->m_Court, 0);
    EXPECT_EQ(d.GetListeCommandes().GetNbCommandes(), 1);
    EXPECT_TRUE(d.IsModified());
    ASSERT_TRUE(d.GetListeCommandes().IsAnnulable());
    f->ExecuterCommande(CListeCommandes::ID_ANNULER);
    EXPECT_EQ(f->GetDocument()->GetTableau(0, 0)->GetBoite(3)->m_Court, 1);

    // The progress of the tournament, over the main window.
    bool vu = false;
    // Polls every 20 ms rather than firing once, as the dialog appears some time after the menu
    // click; modal windows without the label 1004 are ignored.
    QTimer guet;
    guet.setInterval(20);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        QWidget* dlg = QApplication::activeModalWidget();
        if (!dlg || !dlg->findChild<QLabel*>("1004")) return;
        // Stopped before the click on the closing button, so no later tick handles the dialog
        // again.
        guet.stop();
        vu = true;
        EXPECT_EQ(dlg->parentWidget(), f);
        // Seven is the match count of a draw with eight entries.
        EXPECT_EQ(dlg->findChild<QLabel*>("1004")->text(), "7");
        EXPECT_EQ(dlg->findChild<QLabel*>("1002")->text(), "1");
        // A picture of the dialog is saved when VTR_GRAB_DIR is set; otherwise the test runs the
        // same without it.
        if (const char* dossier = std::getenv("VTR_GRAB_DIR"))
            dlg->grab().save(QString::fromLocal8Bit(dossier) + "/cadre-outils.png");
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->text() == "&Fermer") QTest::mouseClick(b, Qt::LeftButton);
    });
    guet.start();
    Choisir(*f, MENU_TABLEAU, QStringLiteral("Etat d'avancement ..."));
    EXPECT_TRUE(vu);
    EXPECT_TRUE(reponses.m_Noms.empty());
}

} // namespace
