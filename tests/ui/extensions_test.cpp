// The general extensions at the frame's creation: their items in the menus,
// enabled by their own test; one without InitDll is told, not loaded.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "model/docvantrel.h"
#include "tests/ui/programme.h"

using namespace vtr;

namespace {

TEST(Extensions, ItemsOfExtensionsJoinTheMenusAndAnExtensionWithoutInitDllIsTold) {
    vtrtest::Installation installation;
    for (const char* f : {"vtrinit.so", "vtrinitsans.so"})
        installation.Copier(std::string(VTR_HOST_FIXTURES_DIR) + "/" + f, f);
    vtrtest::Repondeur reponses;
    ASSERT_TRUE(installation.Demarrer());
    CFrameTennis* f = installation.Application().GetFrame();
    // "&Outil" got a separator and two items, numbered from 4500.
    QMenu* outil = f->menuBar()->actions().at(4)->menu();
    QList<QAction*> items = outil->actions();
    ASSERT_GE(items.size(), 3);
    QAction* essai = items[items.size() - 2];
    QAction* actif = items[items.size() - 1];
    EXPECT_TRUE(items[items.size() - 3]->isSeparator());
    EXPECT_EQ(essai->text(), QStringLiteral("&Essai"));
    EXPECT_EQ(essai->data().toUInt(), 4500u);
    EXPECT_EQ(essai->statusTip(), QStringLiteral("Aide de l'essai"));
    EXPECT_EQ(actif->data().toUInt(), 4501u);
    f->Registre().MettreAJourMenu(outil);
    EXPECT_TRUE(essai->isEnabled());
    EXPECT_FALSE(actif->isEnabled()); // its test accepts even indices only
    essai->trigger(); // runs; nothing to commit
    // The library without InitDll: a line says so.
    const CLignesMessages& lignes = f->GetDocument()->GetMessages();
    bool dit = false;
    for (int i = 0; i < lignes.GetNbLignes(); ++i)
        dit = dit || lignes.GetLigne(i)->m_Texte ==
                         installation.Chemin("vtrinitsans.so") + " : pas de fonction InitDll";
    EXPECT_TRUE(dit);
    EXPECT_EQ(lignes.GetLigne(0)->m_Texte, "Chargement de la DLL de filtre impossible");
    EXPECT_TRUE(reponses.m_Noms.empty());
}

} // namespace
