// The extension through the real host: its menu items, when they are
// enabled, and the tournament's players going into the base.
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "model/joueur.h"
#include "platform/inifile.h"
#include "platform/namedlock.h"
#include "tests/playerbaseext/fixture.h"

using namespace basetest;

namespace {

void Cliquer(QWidget* d, const QString& texte) {
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == texte) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button " << texte.toStdString();
}

} // namespace

TEST_F(BaseHote, MenuItemsAndTheirStates) {
    Charger();
    // A separator and two tools items, then the help item on this host.
    ASSERT_EQ(fenetre.positions, (std::vector<int>{4, 4, 4, 7}));
    EXPECT_EQ(fenetre.textes[1], "&Ajouter dans la base...");
    EXPECT_EQ(fenetre.textes[2], "&Ouvrir la base...");
    EXPECT_EQ(fenetre.textes[3], "Extension base de joueur");
    // Binding made the empty base.
    EXPECT_TRUE(std::filesystem::exists(Base()));
    EXPECT_FALSE(Actif("&Ajouter dans la base...")) << "no player yet";
    EXPECT_TRUE(Actif("&Ouvrir la base..."));
    Joueur("MARTIN", "1234567V");
    EXPECT_TRUE(Actif("&Ajouter dans la base..."));

    // While the updater holds its lock, both are disabled.
    {
        vtr::NamedLock verrou("MTX_VTRRANKWEB");
        ASSERT_TRUE(verrou.acquire());
        EXPECT_FALSE(Actif("&Ajouter dans la base..."));
        EXPECT_FALSE(Actif("&Ouvrir la base..."));
    }
    EXPECT_TRUE(Actif("&Ouvrir la base..."));

    // A missing base disables both (binding makes it again at the next
    // command, not at an enable test of a base removed meanwhile).
    std::filesystem::remove(Base());
    std::filesystem::create_directory(Base());
    EXPECT_FALSE(Actif("&Ajouter dans la base..."));
    EXPECT_FALSE(Actif("&Ouvrir la base..."));
}

TEST_F(BaseHote, UpdatingTheBaseFromTheTournament) {
    vtr::IniFile(Ini()).setString("VtrPlayerBase32", "Options", "7");
    Charger();
    doc->m_Infos.m_Fin.SetTexte("14/07/2027");
    Joueur("MARTIN", "1234567V", "15/1");
    Joueur("SANSLICENCE", "");
    Joueur("DURAND", "0123456R", "30");
    AppelerAvec("&Ajouter dans la base...", [](QWidget* d) {
        auto radios = d->findChildren<QRadioButton*>();
        ASSERT_EQ(radios.size(), 2);
        EXPECT_TRUE(radios[0]->isChecked());
        Cliquer(d, "OK");
    });
    const std::vector<Ligne> l = Lire(Base());
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].id, "1");
    EXPECT_EQ(l[0].nom, "MARTIN");
    EXPECT_EQ(l[0].licence, "1234567V");
    EXPECT_EQ(l[0].simple, "15/1");
    EXPECT_EQ(l[0].comment, "<MAJ> 14/07/2027");
    EXPECT_EQ(l[1].id, "2");
    EXPECT_EQ(l[1].nom, "DURAND");
    const auto m = Messages();
    EXPECT_NE(std::find(m.begin(), m.end(), "Num\xe9ro de licence manquant (SANSLICENCE Jean)"),
              m.end())
        << ::testing::PrintToString(m);
    EXPECT_NE(std::find(m.begin(), m.end(),
                        "Copie des joueurs avec licence effectu\xe9"
                        "e. La base contient maintenant 2 joueurs"),
              m.end());
}
