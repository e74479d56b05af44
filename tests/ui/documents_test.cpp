// Tournaments that share courts and dates stay open together in the one
// main window; the others are offered for closing.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "model/docvantrel.h"
#include "shell/texteqt.h"
#include "tests/ui/programme.h"
#include "ui/frame/commandes.h"
#include "ui/frame/vueprovisoire.h"

using namespace vtr;
using vtrtest::EcrireTournoi;
using vtrtest::Installation;
using vtrtest::Repondeur;

namespace {

// Opens tournaments side by side in one window and checks which stay, which is current and what
// the user is asked. The fixture writes seven files and starts the program on the first; the tests
// open others through the application, then compare the model's list with the frame's document,
// the documents menu and the boxes recorded by m_Reponses. Positions in the model's list tie these
// together: they number the menu items and the references of message lines, and shift when a
// tournament closes. Menu and action states are refreshed at idle time or on request, so a test
// updates the registry or runs the events before using them.
std::vector<QString> MenuDocuments(CFrameTennis& f, int* coche = nullptr) {
    // The menu is found by its place, the seventh of the bar; adding or moving a menu before it
    // changes this index.
    QMenu* affiche = f.menuBar()->actions().at(6)->menu();
    f.Registre().MettreAJourMenu(affiche);
    std::vector<QString> textes;
    for (QAction* a : affiche->actions()) {
        const std::uint32_t id = a->data().toUInt();
        // Keeps the four identifiers reserved for open tournaments, PremierDocument to
        // PremierDocument + 3, and drops the menu's other items.
        if (id < cmd::PremierDocument || id >= cmd::PremierDocument + 4) continue;
        // Taken before the push, so it is the zero-based place among the tournaments. Without a
        // checked item the caller's value stays as it was.
        if (a->isChecked() && coche) *coche = static_cast<int>(textes.size());
        textes.push_back(a->text());
    }
    return textes;
}

class Documents : public ::testing::Test {
protected:
    // Day 10 lies in all four ranges (1-10, 5-15, 8-12, 10-20), so each pair overlaps, not just
    // neighbours, and each has a "Central" in some spelling.
    void SetUp() override {
        // December 2026: four tournaments whose weeks overlap, courts named
        // alike in other letter cases.
        m_Fichiers = {
            EcrireTournoi(m_Installation, "jeunes.vtr", "Jeunes", 1, 10, {"Central", "Court 2"}),
            EcrireTournoi(m_Installation, "seniors.vtr", "Seniors", 5, 15, {"CENTRAL"}),
            EcrireTournoi(m_Installation, "veterans.vtr", "Veterans", 8, 12, {"central", "B"}),
            EcrireTournoi(m_Installation, "dames.vtr", "Dames", 10, 20, {"Court 2", "Central"})};
        // Its dates cover all the others, but nobody else has its court: dates alone must not
        // link.
        m_Seul = EcrireTournoi(m_Installation, "autre.vtr", "Autre", 1, 31, {"Annexe"});
        // Shares day 10 and the court with all four, so opening it meets the limit of four and not
        // the offer to close.
        m_Cinquieme = EcrireTournoi(m_Installation, "cinq.vtr", "Cinq", 10, 10, {"CeNtRaL"});
        // The court would match; only the missing dates, given as 0, keep it apart.
        m_SansDates = EcrireTournoi(m_Installation, "sansdates.vtr", "SansDates", 0, 0, {"Central"});
        // A fatal failure here makes the test body be skipped, so no test runs with a null
        // m_Frame.
        ASSERT_TRUE(m_Installation.Demarrer(m_Fichiers[0]));
        m_Frame = m_Installation.Application().GetFrame();
    }
    CApplication& App() { return m_Installation.Application(); }
    int Nb() { return App().Modele().GetNbDocuments(); }
    std::string Nom(int n) { return std::string(App().Modele().GetDocument(n)->m_Infos.m_Nom.Get()); }

    Installation m_Installation;
    // Answers Cancel to the boxes, so a modified tournament that is asked about stays open.
    Repondeur m_Reponses{QMessageBox::Cancel};
    CFrameTennis* m_Frame = nullptr;
    std::vector<std::string> m_Fichiers;
    std::string m_Seul, m_Cinquieme, m_SansDates;
};

TEST_F(Documents, FourLinkedTournamentsStayOpenAndTheEarlierLoseTheirMessages) {
    m_Frame->Registre().MettreAJourTout();
    EXPECT_FALSE(m_Frame->Registre().Action(cmd::FichierFermer)->isEnabled());
    for (int i = 1; i < 4; ++i) {
        // Gives the tournament about to be left a line of its own, so that the check after the
        // opening has something to find gone.
        App().Modele().GetDocument(i - 1)->AfficherMessage("ligne", -1, -1, -1, -1,
                                                           POSITION_DOCUMENT);
        App().OpenDocumentFile(m_Fichiers[static_cast<std::size_t>(i)]);
        ASSERT_EQ(Nb(), i + 1);
        EXPECT_FALSE(App().Modele().GetDocument(i - 1)->GetMessages().Existe()) << i;
        EXPECT_EQ(m_Frame->GetDocument(), App().Modele().GetDocument(i));
        // The views follow the tournament announced.
        EXPECT_EQ(dynamic_cast<CVueProvisoire*>(m_Frame->GetVue(0))->GetDocument(),
                  m_Frame->GetDocument());
    }
    // A value that is no position, so a menu without any mark fails the check below.
    int coche = -1;
    const std::vector<QString> menu = MenuDocuments(*m_Frame, &coche);
    ASSERT_EQ(menu.size(), 4u);
    // The digit is the position counted from 1, and the ampersand makes it the item's keyboard
    // mnemonic.
    EXPECT_EQ(menu[0], QStringLiteral("&1 Jeunes"));
    EXPECT_EQ(menu[3], QStringLiteral("&4 Dames"));
    EXPECT_EQ(coche, 3);
    m_Frame->Registre().MettreAJourTout();
    EXPECT_TRUE(m_Frame->Registre().Action(cmd::FichierFermer)->isEnabled());

    // A file already open is shown again, not opened twice.
    App().OpenDocumentFile(m_Fichiers[0]);
    EXPECT_EQ(Nb(), 4);
    EXPECT_EQ(m_Frame->GetDocument(), App().Modele().GetDocument(0));
    // The documents menu makes another one current.
    QApplication::processEvents();
    // Item + 1 stands for position 1, Seniors. The events were run first because a disabled action
    // ignores trigger().
    m_Frame->Registre().Action(cmd::PremierDocument + 1)->trigger();
    EXPECT_EQ(m_Frame->GetDocument(), App().Modele().GetDocument(1));
    MenuDocuments(*m_Frame, &coche);
    // coche still held 3 from the earlier call, so 1 can only come from the mark having moved.
    EXPECT_EQ(coche, 1);

    // A fifth linked one is refused with a message; the four stay.
    App().OpenDocumentFile(m_Cinquieme);
    EXPECT_EQ(Nb(), 4);
    ASSERT_FALSE(m_Reponses.m_Noms.empty());
    EXPECT_EQ(m_Reponses.m_Noms.back(), QStringLiteral("boite5206"));
    // The refusal must not change the current tournament either.
    EXPECT_EQ(m_Frame->GetDocument(), App().Modele().GetDocument(1));
    EXPECT_EQ(MenuDocuments(*m_Frame).size(), 4u);
}

TEST_F(Documents, AnUnlinkedTournamentIsOfferedForClosingAndCancelKeepsIt) {
    App().OpenDocumentFile(m_Fichiers[1]);
    ASSERT_EQ(Nb(), 2);
    App().Modele().GetDocument(0)->SetModifiedFlag(true); // Jeunes
    // Another type of week and courts: Jeunes is asked (Cancel keeps it),
    // Seniors, unmodified, closes without a word.
    App().OpenDocumentFile(m_Seul);
    ASSERT_EQ(m_Reponses.m_Noms.size(), 1u);
    EXPECT_EQ(m_Reponses.m_Noms[0], QStringLiteral("boite61699"));
    ASSERT_EQ(Nb(), 2);
    EXPECT_EQ(Nom(0), "Jeunes");
    // Autre takes position 1, which Seniors left.
    EXPECT_EQ(Nom(1), "Autre");
    EXPECT_EQ(m_Frame->GetDocument()->m_Infos.m_Nom.Get(), "Autre");
    // A tournament without dates is never linked.
    App().Modele().GetDocument(0)->SetModifiedFlag(false);
    // Both open tournaments are unmodified now, so they close without a question, although Jeunes
    // also has a "Central": 2 - 2 + 1 = 1.
    App().OpenDocumentFile(m_SansDates);
    ASSERT_EQ(Nb(), 1);
    EXPECT_EQ(Nom(0), "SansDates");
}

TEST_F(Documents, ClosingTheCurrentOfThreeShowsTheNextOrThePrevious) {
    App().OpenDocumentFile(m_Fichiers[1]);
    App().OpenDocumentFile(m_Fichiers[2]);
    ASSERT_EQ(Nb(), 3);
    // Lines about the later tournaments follow them down when one closes.
    CDocVantrel* jeunes = App().Modele().GetDocument(0);
    // The last argument is the position the line refers to, here 2, Veterans.
    jeunes->AfficherMessage("sur Veterans", -1, -1, -1, -1, 2);
    m_Frame->OnDocumentCourant(0, App().Modele().GetDocument(1));
    QApplication::processEvents(); // the states follow at idle time
    // Closes Seniors at position 1; Veterans moves from 2 to 1 and becomes current, being the next
    // one.
    m_Frame->Registre().Action(cmd::FichierFermer)->trigger();
    ASSERT_EQ(Nb(), 2);
    EXPECT_EQ(m_Frame->GetDocument()->m_Infos.m_Nom.Get(), "Veterans");
    ASSERT_EQ(jeunes->GetMessages().GetNbLignes(), 1);
    // The reference has moved from 2 to 1 with Veterans; left at 2 it would point past the end of
    // the list.
    EXPECT_EQ(jeunes->GetMessages().GetLigne(0)->m_Reference.GetPosition(), 1);
    // The last one closed: the one before it.
    QApplication::processEvents();
    m_Frame->Registre().Action(cmd::FichierFermer)->trigger();
    ASSERT_EQ(Nb(), 1);
    // Jeunes has stayed open throughout, so the pointer taken at the start is still good to
    // compare.
    EXPECT_EQ(m_Frame->GetDocument(), jeunes);
    m_Frame->Registre().MettreAJourTout();
    EXPECT_FALSE(m_Frame->Registre().Action(cmd::FichierFermer)->isEnabled());
    EXPECT_EQ(MenuDocuments(*m_Frame).size(), 1u);
}

TEST_F(Documents, ClosingTheProgramAsksEveryModifiedTournamentAndARefusalShowsIt) {
    App().OpenDocumentFile(m_Fichiers[1]);
    App().OpenDocumentFile(m_Fichiers[2]);
    App().Modele().GetDocument(1)->SetModifiedFlag(true);
    m_Frame->close();
    EXPECT_TRUE(m_Frame->isVisible());
    // Veterans was current; the close has brought forward Seniors, the one that caused the
    // refusal.
    EXPECT_EQ(m_Frame->GetDocument(), App().Modele().GetDocument(1));
    EXPECT_EQ(m_Reponses.m_Noms.back(), QStringLiteral("boite61699"));
    // The request of another program ("close") asks the same way.
    EXPECT_TRUE(App().TraiterRequete(QStringLiteral("close")));
    QApplication::processEvents();
    EXPECT_TRUE(m_Frame->isVisible());
    // One question for each of the two attempts, as only Seniors is modified.
    EXPECT_EQ(m_Reponses.m_Noms.size(), 2u);
    App().Modele().GetDocument(1)->SetModifiedFlag(false);
    m_Frame->close();
    EXPECT_FALSE(m_Frame->isVisible());
}

} // namespace
