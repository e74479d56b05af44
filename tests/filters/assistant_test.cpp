// The dBASE import wizard's checks, criteria, preview and progress window,
// driven as the referee does.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "platform/codepage.h"
#include "tests/dbase/pairs.h"
#include "tests/filters/environnement.h"

using namespace filtres;
using namespace vtrtest;
using namespace vtr::dbase;

namespace {

std::string Texte(const char* champ, std::size_t n) {
    return std::string(champ, strnlen(champ, n));
}
std::string Q8(const QString& s) {
    return vtr::utf8ToCp1252(s.toStdString());
}

const ChampDbf champs[] = {{"NOM", 'C', 20, 0}, {"CP", 'C', 5, 0},    {"NE", 'D', 8, 0},
                           {"CLT", 'C', 6, 0},  {"CLUB", 'C', 20, 0}, {"SOLDE", 'N', 6, 2},
                           {"", 0, 0, 0}};

class Assistant : public ::testing::Test {
protected:
    Environnement env{{"VtrFilterDbf32.so"}};
    vtr::TempDir dossier{"assistant"};

    // n players NOM<i> of the rankings given in turn.
    std::string Table(int n, std::vector<std::string> classements = {"15/3", "15/2", "15/1", "15",
                                                                     "5/6"}) {
        const std::string p = dossier.filePath("joueurs.dbf");
        CMoteurDbf m;
        CTableDbf t(m);
        EXPECT_EQ(t.Creer(p, champs, true), 0);
        for (int i = 0; i < n; ++i) {
            t.ViderEnregistrement();
            t.SetChamp(0, "NOM" + std::to_string(i));
            t.SetChamp(1, i % 2 ? "75012" : "92100");
            t.SetChamp(2, "19870625");
            t.SetChamp(3, classements[static_cast<std::size_t>(i) % classements.size()]);
            t.SetChamp(4, i % 3 ? "TC Paris" : "AS Sceaux");
            t.SetChamp(5, "12.50");
            EXPECT_EQ(t.AjouterEnregistrement(), 0);
        }
        t.Fermer();
        return p;
    }
    std::vector<std::string> Noms() {
        std::vector<std::string> r;
        for (auto& j : env.joueurs())
            r.push_back(Texte(j.nom, sizeof j.nom));
        return r;
    }
};

int Index(QComboBox* c, const char* texte) {
    return c->findText(QString::fromUtf8(texte));
}

struct Verification {
    const char* quoi;
    std::function<void(QWidget*)> choisir; // on page 1, leaves the wizard on page 3
    const char* message;
};

class Verifications : public Assistant, public ::testing::WithParamInterface<Verification> {};

TEST_P(Verifications, ImportIsRefusedWithTheWarning) {
    const std::string p = Table(3);
    env.pilote.Ajouter([&](QWidget* w) {
        GetParam().choisir(w);
        Cliquer(w, "importer");
    });
    env.pilote.Ajouter(env.pilote.Boite());
    // Back on the wizard, which stays open until cancelled.
    env.pilote.Ajouter([](QWidget* w) {
        EXPECT_EQ(w->objectName(), "assistantDbf");
        Cliquer(w, "annuler");
    });
    EXPECT_FALSE(env.importer(p));
    EXPECT_TRUE(env.pilote.Fini());
    EXPECT_EQ(env.pilote.boites, std::vector<std::string>{GetParam().message});
    EXPECT_TRUE(Noms().empty());
}

void Page3(QWidget* w) {
    Cliquer(w, "suivant");
    Cliquer(w, "suivant");
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Verifications,
    ::testing::Values(
        Verification{"to before from",
                     [](QWidget* w) {
                         Choisir(Enfant<QComboBox>(w, "combo1"), 1);
                         Cliquer(w, "suivant");
                         Choisir(Enfant<QComboBox>(w, "combo2"), 4);
                         Cliquer(w, "suivant");
                         auto* de = Enfant<QComboBox>(w, "combo0");
                         Choisir(de, Index(de, "15/2"));
                         auto* a = Enfant<QComboBox>(w, "combo1");
                         EXPECT_TRUE(a->isVisible());
                         EXPECT_EQ(a->currentText(), "15/2");
                         Choisir(a, Index(a, "30"));
                     },
                     "Le classement maximum doit \xeatre sup\xe9rieur au classement minimum"},
        Verification{"ranking without its column",
                     [](QWidget* w) {
                         Choisir(Enfant<QComboBox>(w, "combo1"), 1);
                         Page3(w);
                         Choisir(Enfant<QComboBox>(w, "combo0"), 3);
                     },
                     "Le champ \"Clt simple\" n'a pas \xe9t\xe9 sectionn\xe9 (page 2/3)"},
        Verification{"department without postcode",
                     [](QWidget* w) {
                         Choisir(Enfant<QComboBox>(w, "combo1"), 1);
                         Page3(w);
                         Choisir(Enfant<QComboBox>(w, "combo2"), 75);
                     },
                     "Le champ \"Code Postal\" n'a pas \xe9t\xe9 sectionn\xe9 (page 1/3)"},
        Verification{"category without birth date",
                     [](QWidget* w) {
                         Choisir(Enfant<QComboBox>(w, "combo1"), 1);
                         Page3(w);
                         Choisir(Enfant<QComboBox>(w, "combo4"), 2);
                     },
                     "Le champ \"Ann\xe9\x65\" n'a pas \xe9t\xe9 sectionn\xe9 (page 2/3)"},
        Verification{"club filter without club",
                     [](QWidget* w) {
                         Choisir(Enfant<QComboBox>(w, "combo1"), 1);
                         Page3(w);
                         QTest::keyClicks(Enfant<QLineEdit>(w, "club"), "paris");
                         EXPECT_EQ(Enfant<QLineEdit>(w, "club")->text(), "PARIS");
                     },
                     "Le champ \"Club\" n'a pas \xe9t\xe9 sectionn\xe9 (page 2/3)"},
        Verification{"nothing chosen", [](QWidget* w) { Page3(w); },
                     "Pages 1/3 et 2/3, tous les champs sont vides"}),
    [](const auto& i) {
        std::string n = i.param.quoi;
        for (auto& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST_F(Assistant, RankingsFromOneToAnotherOfTheTypesScale) {
    const std::string p = Table(5);
    env.pilote.Ajouter([](QWidget* w) {
        Choisir(Enfant<QComboBox>(w, "combo1"), 1);
        Cliquer(w, "suivant");
        Choisir(Enfant<QComboBox>(w, "combo2"), 4);
        Cliquer(w, "suivant");
        auto* de = Enfant<QComboBox>(w, "combo0");
        EXPECT_EQ(de->itemText(0), "<tous>");
        Choisir(de, Index(de, "15/2"));
        auto* a = Enfant<QComboBox>(w, "combo1");
        Choisir(a, Index(a, "15"));
        Cliquer(w, "importer");
    });
    EXPECT_TRUE(env.importer(p));
    EXPECT_EQ(Noms(), (std::vector<std::string>{"NOM1", "NOM2", "NOM3"}));
}

TEST_F(Assistant, ClubFilterKeepsTheClubsThatHoldIt) {
    const std::string p = Table(6);
    env.pilote.Ajouter([](QWidget* w) {
        Choisir(Enfant<QComboBox>(w, "combo1"), 1);
        Cliquer(w, "suivant");
        Choisir(Enfant<QComboBox>(w, "combo4"), 5);
        Cliquer(w, "suivant");
        QTest::keyClicks(Enfant<QLineEdit>(w, "club"), "paris");
        Cliquer(w, "importer");
    });
    EXPECT_TRUE(env.importer(p));
    EXPECT_EQ(Noms(), (std::vector<std::string>{"NOM1", "NOM2", "NOM4", "NOM5"}));
}

TEST_F(Assistant, PreviewShowsTheFirstRecordsAsTheImportReadsThem) {
    const std::string p = Table(4);
    env.pilote.Ajouter([&](QWidget* w) {
        EXPECT_FALSE(Enfant<QWidget>(w, "apercuZone")->isVisible());
        Cliquer(w, "apercu");
        EXPECT_TRUE(Enfant<QWidget>(w, "apercuZone")->isVisible());
        EXPECT_EQ(Enfant<QPushButton>(w, "apercu")->text(), QString::fromUtf8("... &Aperçu"));
        const char* tetes[] = {"NOM", "CP", "NE", "CLT", "CLUB"};
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(Q8(Enfant<QPushButton>(w, ("entete" + std::to_string(c)).c_str())->text()),
                      tetes[c]);
        EXPECT_EQ(Q8(Enfant<QLabel>(w, "cellule10")->text()), "NOM1");
        EXPECT_EQ(Q8(Enfant<QLabel>(w, "cellule02")->text()), "25/06/1987");
        // The last five fields at most; the amount loses its fraction.
        Cliquer(w, "droite");
        EXPECT_EQ(Q8(Enfant<QPushButton>(w, "entete0")->text()), "CP");
        EXPECT_EQ(Q8(Enfant<QPushButton>(w, "entete4")->text()), "SOLDE");
        EXPECT_EQ(Q8(Enfant<QLabel>(w, "cellule04")->text()), "12");
        Cliquer(w, "gauche");
        // A column head chosen fills the combo box that had the focus.
        Enfant<QComboBox>(w, "combo1")->setFocus();
        QTest::mouseClick(Enfant<QPushButton>(w, "entete0"), Qt::LeftButton);
        EXPECT_EQ(Enfant<QComboBox>(w, "combo1")->currentIndex(), 1);
        EXPECT_TRUE(Enfant<QComboBox>(w, "combo2")->hasFocus());
        QTest::mouseClick(Enfant<QPushButton>(w, "entete1"), Qt::LeftButton);
        EXPECT_EQ(Enfant<QComboBox>(w, "combo2")->currentIndex(), 2);
        w->grab().save(QString::fromStdString(dossier.filePath("assistant.png")));
        if (const char* garder = std::getenv("VTR_CAPTURES"))
            sortieCommande("cp '" + dossier.filePath("assistant.png") + "' '" + garder + "/'");
        Cliquer(w, "annuler");
    });
    EXPECT_FALSE(env.importer(p));
    EXPECT_TRUE(env.pilote.Fini());
}

TEST_F(Assistant, ProgressWindowForMoreThanFiftyRecords) {
    for (int n : {50, 51}) {
        Environnement e{{"VtrFilterDbf32.so"}};
        const std::string p = Table(n);
        bool vue = false;
        QTimer guet;
        guet.setInterval(0);
        QObject::connect(&guet, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "progressionDbf" && w->isVisible()) vue = true;
        });
        guet.start();
        e.pilote.Ajouter([](QWidget* w) {
            Choisir(Enfant<QComboBox>(w, "combo1"), 1);
            Page3(w);
            Cliquer(w, "importer");
        });
        EXPECT_TRUE(e.importer(p));
        EXPECT_EQ(vue, n > 50) << n;
        EXPECT_EQ(e.joueurs().size(), static_cast<std::size_t>(n));
    }
}

} // namespace
