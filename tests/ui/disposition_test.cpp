// The window's layout across a restart, the autosave timer, the help.

#include <QApplication>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "model/docvantrel.h"
#include "platform/paths.h"
#include "tests/ui/programme.h"
#include "ui/frame/commandes.h"

using namespace vtr;
using vtrtest::EcrireTournoi;
using vtrtest::Installation;
using vtrtest::Repondeur;

namespace {

// Checks what the main window takes from the settings at start and what it writes back when
// closed, then the autosave and the help. The first test only parses texts; the others each build
// their own Installation and Repondeur, start the program and look at the frame, the settings or
// the folder. Settings are put in place before Demarrer, so that the run starts with them. Between
// two runs Arreter comes first, and the frame is fetched again because the old pointer belongs to
// the run that ended.
TEST(Disposition, PlacementFromTheSettings) {
    struct Cas {
        const char* texte;
        // Whether the text must give a placement at all; for the refused rows the maximise column
        // is not looked at.
        bool lu;
        bool maximise;
    } cas[] = {{"Z", true, true},          {"10,20,800,600", true, false},
               {"10,20,-800,600", false, false}, {"10,20,0,600", false, false},
               {"10,20,800", false, false}, {"a,b,c,d", false, false},
               {"", false, false},          {"1,2,3,4,5", false, false}};
    for (const Cas& c : cas) {
        const auto p = LirePlacement(c.texte);
        EXPECT_EQ(p.has_value(), c.lu) << c.texte;
        // EXPECT_EQ does not stop the test, so an empty optional has to be kept away from the
        // dereference below.
        if (p) {
            EXPECT_EQ(p->maximise, c.maximise) << c.texte;
        }
    }
}

TEST(Disposition, TheLayoutSurvivesARestart) {
    Installation installation;
    Repondeur reponses;
    installation.Parametre("Window", "MainFrame", "30,40,900,640");
    installation.Parametre("Window", "ViewGauche", "P,0");
    ASSERT_TRUE(installation.Demarrer());
    CFrameTennis* f = installation.Application().GetFrame();
    // Pane and window sizes are only settled once the window is really shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    EXPECT_EQ(f->size(), QSize(900, 640));
    EXPECT_EQ(f->GetVue(0)->GetGenre(), GenreVue::Planning);
    // 300 + 600 fills the 900 wide window. After the resize to 1000 the left pane must still have
    // 300, so the right one takes the growth.
    f->GetSeparateur()->setSizes({300, 600});
    f->resize(1000, 700);
    f->close();
    // Compares the size only, since the window system may move the frame. In "30,40,1000,700" the
    // search from index 3 skips the first comma and finds the one at 5, leaving ",1000,700". This
    // works while x has at most two characters.
    EXPECT_EQ(installation.LireParametre("Window", "MainFrame").substr(
                  installation.LireParametre("Window", "MainFrame").find(',', 3)),
              ",1000,700");
    EXPECT_EQ(installation.LireParametre("Window", "ViewGauche"), "P,0");
    EXPECT_EQ(installation.LireParametre("Window", "ViewDroite"), "P,-1,-1");
    // Only the first number, the left pane's width, is checked; what follows the comma is left
    // free.
    EXPECT_EQ(installation.LireParametre("Window", "ViewJoueur").substr(0, 4), "300,");
    EXPECT_EQ(installation.LireParametre("Settings", "Undo"), "10");
    installation.Arreter();

    ASSERT_TRUE(installation.Demarrer());
    f = installation.Application().GetFrame();
    EXPECT_EQ(f->size(), QSize(1000, 700));
    EXPECT_EQ(f->GetVue(0)->GetGenre(), GenreVue::Planning);
    EXPECT_EQ(f->GetSeparateur()->sizes().front(), 300);
}

TEST(Disposition, MaximisedStaysMaximisedAndMinimisedKeepsTheOldPlacement) {
    Installation installation;
    Repondeur reponses;
    installation.Parametre("Window", "MainFrame", "Z");
    ASSERT_TRUE(installation.Demarrer());
    CFrameTennis* f = installation.Application().GetFrame();
    // Tests the one bit, because windowState() can carry other flags, such as the active one, at
    // the same time.
    EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
    f->close();
    EXPECT_EQ(installation.LireParametre("Window", "MainFrame"), "Z");
    installation.Arreter();

    installation.Parametre("Window", "MainFrame", "5,6,700,500");
    installation.Parametre("Window", "ViewGauche", "J");
    ASSERT_TRUE(installation.Demarrer());
    f = installation.Application().GetFrame();
    // Changes what is shown before the close, so that finding "J" again below means that closing
    // while minimised left the stored view alone.
    f->ExecuterCommande(cmd::Planning);
    f->setWindowState(Qt::WindowMinimized);
    f->close();
    EXPECT_EQ(installation.LireParametre("Window", "MainFrame"), "5,6,700,500");
    EXPECT_EQ(installation.LireParametre("Window", "ViewGauche"), "J");
}

TEST(Disposition, DamagedSettingsGiveDefaultsAndAPlacementOffEveryScreenComesBack) {
    Installation installation;
    Repondeur reponses;
    const std::string t = EcrireTournoi(installation, "t.vtr", "T", 1, 3, {"A"});
    // A well-formed text with a positive size, so parsing accepts it; only a comparison with the
    // screens can tell that the position is unusable. The 640 by 480 must survive the move.
    installation.Parametre("Window", "MainFrame", "-90000,-90000,640,480");
    installation.Parametre("Window", "ViewDroite", "P,99,3");
    // The tournament runs from day 1 to day 3, so 77 is outside it and the planning must fall back
    // to day 0.
    installation.Parametre("Window", "ViewGauche", "P,77");
    installation.Parametre("Window", "ViewJoueur", "-5,x");
    installation.Parametre("Settings", "Undo", "100000");
    installation.Parametre("Settings", "Recover", "-5");
    ASSERT_TRUE(installation.Demarrer(t));
    CFrameTennis* f = installation.Application().GetFrame();
    const QRect ecran = QApplication::primaryScreen()->availableGeometry();
    // Some overlap with the screen is enough; the window need not lie wholly inside it.
    EXPECT_TRUE(ecran.intersects(f->geometry()));
    EXPECT_EQ(f->size(), QSize(640, 480));
    EXPECT_EQ(f->GetEpreuveCourante(), -1);
    EXPECT_EQ(f->GetTableauCourant(), -1);
    EXPECT_EQ(f->GetVue(0)->GetSelectionPlanning().jour, 0);
    EXPECT_GT(f->GetSeparateur()->sizes().front(), 0);
    // An excessive undo depth is brought to the upper bound instead of being refused; the second
    // run does the same with 0 and the lower bound.
    EXPECT_EQ(f->GetDocument()->GetListeCommandes().GetNbMax(), CListeCommandes::NB_MAX_MAX);
    // A negative "Recover" counts as no autosave, like 0.
    EXPECT_FALSE(f->MinuterieActive());
    // Bad settings are replaced silently: no message box may have appeared.
    EXPECT_TRUE(reponses.m_Noms.empty());
    installation.Arreter();
    installation.Parametre("Settings", "Undo", "0");
    ASSERT_TRUE(installation.Demarrer(t));
    EXPECT_EQ(installation.Application().GetFrame()->GetDocument()->GetListeCommandes().GetNbMax(),
              CListeCommandes::NB_MAX_MIN);
}

TEST(Disposition, TheAutosaveWritesRecoveryCopiesOfModifiedTournamentsWithAFileOnly) {
    Installation installation;
    Repondeur reponses;
    const std::string a = EcrireTournoi(installation, "a.vtr", "A", 1, 5, {"Central"});
    const std::string b = EcrireTournoi(installation, "b.vtr", "B", 2, 6, {"central"});
    ASSERT_TRUE(installation.Demarrer(a));
    CApplication& app = installation.Application();
    CFrameTennis* f = app.GetFrame();
    EXPECT_TRUE(f->MinuterieActive());
    // 120000 milliseconds, two minutes; this test has not set "Recover" at this point.
    EXPECT_EQ(f->GetIntervalleSauvegarde(), 2 * 60000);
    // Days 1-5 and 2-6 overlap and the courts differ only in letter case, so both tournaments stay
    // open.
    app.OpenDocumentFile(b);
    ASSERT_EQ(app.Modele().GetNbDocuments(), 2);
    // Only the first is marked; the second has a file too but is unmodified, which is why it must
    // get no copy.
    app.Modele().GetDocument(0)->SetModifiedFlag(true);
    // Called directly, so the test does not wait for the timer.
    f->Autosauvegarder();
    EXPECT_TRUE(std::filesystem::exists(a + ".rec"));
    EXPECT_FALSE(std::filesystem::exists(b + ".rec"));
    // The copy reads back as the tournament; the tournament stays modified.
    {
        CDocVantrel lu;
        ASSERT_TRUE(lu.OnOpenDocument(a + ".rec"));
        EXPECT_EQ(lu.m_Infos.m_Nom.Get(), "A");
    }
    EXPECT_TRUE(app.Modele().GetDocument(0)->IsModified());
    // Nothing left half-written beside it.
    int fichiers = 0;
    // rfind from position 0 is a "starts with" test. It counts a.vtr and a.vtr.rec, hence 2; a
    // temporary file beginning with the same name would make it 3.
    for (const auto& e : std::filesystem::directory_iterator(installation.Dossier()))
        fichiers += e.path().filename().string().rfind("a.vtr", 0) == 0;
    EXPECT_EQ(fichiers, 2);
    // A new tournament, never saved, gets none.
    app.Modele().GetDocument(0)->SetModifiedFlag(false);
    // Neither open tournament is modified any more, so the new one takes their place without a
    // question and the count goes from 2 to 1.
    CDocVantrel* n = app.NouveauDocument();
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(app.Modele().GetNbDocuments(), 1);
    n->SetModifiedFlag(true);
    f->Autosauvegarder();
    EXPECT_TRUE(n->GetCheminRecuperation().empty());
    EXPECT_TRUE(reponses.m_Noms.empty());
    // "Recover" = 0: no timer.
    installation.Arreter();
    installation.Parametre("Settings", "Recover", "0");
    ASSERT_TRUE(installation.Demarrer(a));
    EXPECT_FALSE(installation.Application().GetFrame()->MinuterieActive());
}

TEST(Disposition, HelpOpensThePageOfTheContextOrSays61703) {
    Installation installation;
    Repondeur reponses;
    ASSERT_TRUE(installation.Demarrer());
    CFrameTennis* f = installation.Application().GetFrame();
    std::vector<QUrl> ouvertes;
    // Records the address instead of opening it, and reports success. The lambda holds ouvertes by
    // reference, so it must be taken out again before the test ends.
    SetOuvrirUrl([&](const QUrl& u) {
        ouvertes.push_back(u);
        return true;
    });
    // The data folder is the program's folder here (the test's own).
    const std::string aide = dataDir() + "/help";
    std::filesystem::create_directories(aide);
    const std::string page = aide + "/3046.html";
    { std::ofstream(page) << "<html><title>Liste des joueurs</title></html>"; }
    f->ExecuterCommande(cmd::Aide); // the player list is the active view
    ASSERT_EQ(ouvertes.size(), 1u);
    EXPECT_EQ(ouvertes[0].toLocalFile().toStdString(), page);
    // The test wrote a page for 3046 only, so this context finds none and the message box must
    // answer.
    f->WinHelp(0x20000 + 4242);
    ASSERT_FALSE(reponses.m_Noms.empty());
    EXPECT_EQ(reponses.m_Noms.back(), QStringLiteral("boite61703"));
    std::filesystem::remove(page);
    std::error_code ec;
    // With an error_code, a folder that still holds other pages stays in place and no exception is
    // thrown.
    std::filesystem::remove(aide, ec); // when empty
    SetOuvrirUrl(nullptr);
}

} // namespace
