// "Ajouter dans la base..." through the window while the referee works in
// its dialog: the host runs its menu tests meanwhile, and the players then
// read from the tournament are still the tournament's.
#include <QDialogButtonBox>
#include <QRadioButton>

#include "model/joueur.h"
#include "tests/navigateur/fixture.h"

using namespace vtrtest;

namespace {

TEST_F(Navigateur, AddingToTheBaseAfterClicksInItsDialogReadsTheTournament) {
    EcrireBase(Base(), {{"ANCIEN", "Luc", Licence(1000009), "30", "", "1970", 'H'}});
    Demarrer(kAuto);
    for (const char* nom : {"PREMIER", "SECOND"}) {
        CJoueur j(Document()->GetTypes(), false);
        j.m_Nom.Set(nom);
        j.m_Licence->SetTexte(Licence(nom[0] == 'P' ? 1000001 : 1000002).c_str(), 0);
        ASSERT_GE(Document()->AjouterJoueur(Document()->GetNbJoueurs(), j, nullptr, false, false), 0);
    }
    QAction* ajouter = Outil(QStringLiteral("&Ajouter dans la base..."));
    ASSERT_NE(ajouter, nullptr);
    ASSERT_TRUE(ajouter->isEnabled());
    bool vu = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        vu = true;
        // Input in the dialog; the window refreshes its menus after it.
        for (QRadioButton* r : d->findChildren<QRadioButton*>())
            QTest::mouseClick(r, Qt::LeftButton);
        QTest::mouseClick(d->findChildren<QRadioButton*>().front(), Qt::LeftButton);
        QTest::qWait(100);
        Cadre()->Registre().MettreAJourMenu(Cadre()->menuBar()->actions().at(4)->menu());
        auto* b = d->findChild<QDialogButtonBox*>();
        for (QAbstractButton* o : b->buttons())
            if (b->buttonRole(o) == QDialogButtonBox::AcceptRole) QTest::mouseClick(o, Qt::LeftButton);
    });
    ajouter->trigger();
    EXPECT_TRUE(vu);
    const std::vector<Ligne> base = LireBase(Base());
    ASSERT_EQ(base.size(), 3u);
    EXPECT_EQ(base[0].nom, "PREMIER");
    EXPECT_EQ(base[1].nom, "SECOND");
    EXPECT_EQ(base[2].nom, "ANCIEN");
}

} // namespace
