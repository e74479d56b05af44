// The rankings from the browser: the icon of expired rankings, clearing,
// purging, the update from an external table written by python3-dbf, and
// the request for a web update.
#include <QLabel>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "tests/navigateur/fixture.h"

using namespace vtrtest;

namespace {

// A table written by python3-dbf: the field line, then records split by \x1f.
void EcrirePython(const std::string& chemin, const std::vector<std::string>& lignes) {
    const char* source = std::getenv("VTR_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::string commande =
        std::string("/usr/bin/python3 ") + source + "/tests/dbase/pair_dbf.py write '" + chemin +
        "' db3";
    std::FILE* p = ::popen(commande.c_str(), "w");
    ASSERT_NE(p, nullptr);
    for (const std::string& l : lignes) std::fprintf(p, "%s\n", l.c_str());
    // pclose ends the script's input and waits for it to exit, so the table is complete before a
    // test opens it. A script that fails shows here with its command line.
    ASSERT_EQ(::pclose(p), 0) << commande;
}

// Joins the values of one record with \x1f. An empty value after the first keeps its place: {"A",
// "", "15"} becomes A, two separators, then 15, so the following columns do not shift.
std::string Enr(std::initializer_list<std::string> valeurs) {
    std::string r;
    for (const std::string& v : valeurs) r += (r.empty() ? "" : "\x1f") + v;
    return r;
}

TEST_F(Navigateur, TheIconShowsWhileSomeRankingHasExpiredAndClearingExpiresThemAll) {
    // All three stamps are 311299, still valid, so the icon must start hidden. The remark on the
    // licence is cut in two literals because the hexadecimal escape would otherwise take the next
    // e as one of its digits.
    std::vector<Fiche> f = {
        {"DUPONT", "Jean", Licence(1000001), "15/1", "", "1987", 'H'},
        {"MARTIN", "Paul", Licence(1000002), "30", "", "1990", 'H', 311299,
         "<!>Licence erron\xe9" "e"},
        {"DURAND", "Marie", Licence(1000003), "N5", "", "1995", 'F', 311299, "<!>gauch\xe8re"},
    };
    EcrireBase(Base(), f);
    Demarrer(kAuto);
    // Stays alive through both openings of the browser; the question it answered is checked once
    // the browser has closed.
    Repondeur oui({QMessageBox::Yes});
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        EXPECT_FALSE(IconeVisible(d));
        Commande(d, "40036")->trigger();
        EXPECT_TRUE(IconeVisible(d));
    }));
    ASSERT_FALSE(oui.m_Textes.empty());
    EXPECT_TRUE(oui.m_Textes[0].startsWith(QString::fromUtf8("Le classement de tous les joueurs")));
    const std::vector<Ligne> b = LireBase(Base());
    ASSERT_EQ(b.size(), 3u);
    // Clearing empties the ranking and the stamp together; the missing stamp is what makes a
    // ranking count as expired and brings the icon up.
    for (const Ligne& l : b) {
        EXPECT_EQ(l.simple, "") << l.nom;
        EXPECT_EQ(l.timestamp, "") << l.nom;
    }
    // Of the two remarks marked <!>, the one about a wrong licence goes with the ranking, while
    // the one typed for the player stays.
    EXPECT_EQ(b[1].commentaire, "");
    EXPECT_EQ(b[2].commentaire, "<!>gauch\xe8re");

    // Opened again: expired rankings show the icon at once; leaving hides it.
    QSystemTrayIcon* icone = nullptr;
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        EXPECT_TRUE(IconeVisible(d));
        icone = d.findChild<QSystemTrayIcon*>();
        // The icon is a child of the dialog and may be destroyed with it before Ouvrir returns.
        // Resetting the pointer on destruction keeps the check below from reading a dead object; a
        // destroyed icon and a hidden one are both accepted.
        QObject::connect(icone, &QObject::destroyed, [&] { icone = nullptr; });
    }));
    EXPECT_TRUE(icone == nullptr || !icone->isVisible());
}

// INCONNU has no ranking but a stamp, so it can be purged. JAMAIS has no ranking either, but its
// stamp of 0 means no answer came yet, and it must survive. DUPONT is kept by its ranking.
TEST_F(Navigateur, PurgingIsOfferedOnlyForUnrankedPlayersTheWebAnswered) {
    std::vector<Fiche> f = {
        {"DUPONT", "Jean", Licence(1000001), "15/1", "", "1987", 'H'},
        {"INCONNU", "Paul", Licence(1000002), "", "", "1990", 'H', 311299},
        {"JAMAIS", "Marie", Licence(1000003), "", "", "1995", 'F', 0},
    };
    // First without INCONNU: an unranked player with no stamp is not enough to enable the command.
    EcrireBase(Base(), {f[0], f[2]});
    Demarrer(kAuto);
    Repondeur oui({QMessageBox::Yes});
    EXPECT_TRUE(Ouvrir([&](QDialog& d) { EXPECT_FALSE(Commande(d, "40043")->isEnabled()); }));
    // The file is replaced between two openings, while no browser is shown; the second opening
    // must work from the new records.
    EcrireBase(Base(), f);
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        QAction* purger = Commande(d, "40043");
        ASSERT_TRUE(purger->isEnabled());
        purger->trigger();
        EXPECT_EQ(Lignes(d).size(), 2u);
        // With its only candidate gone the command must go grey at once, without the browser being
        // reopened.
        EXPECT_FALSE(purger->isEnabled());
    }));
    const std::vector<Ligne> b = LireBase(Base());
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].nom, "DUPONT");
    EXPECT_EQ(b[1].nom, "JAMAIS");
}

// Tests of the update from an external table. The base holds four players, two of them under the
// same licence 1000003, so that a test can see which of the duplicates is updated. Each test
// writes its table to externe_ before calling Dialogue.
class MiseAJourDbf : public Navigateur {
protected:
    void SetUp() override {
        Navigateur::SetUp();
        EcrireBase(Base(), {
                               {"DUPONT", "Jean", Licence(1000001), "15/1", "", "1987", 'H'},
                               {"MARTIN", "Paul", Licence(1000002), "30", "", "1990", 'H'},
                               {"DOUBLE", "Un", Licence(1000003), "40", "", "1990", 'H'},
                               {"DOUBLE", "Deux", Licence(1000003), "40", "", "1990", 'H'},
                           });
        externe_ = m_Installation.Chemin("classements.dbf");
    }
    // The settings of the external table, then the dialog opened from the
    // browser; f runs on it.
    void Dialogue(int licence, int simple, int dbl, const std::function<void(QWidget&)>& f) {
        // The column numbers count from 0 in the order of the field line: with NOM, LIC, CLTS,
        // CLTD the licence is 1 and the rankings 2 and 3. They are stored before the command runs
        // because the dialog takes its first choices from them.
        m_Installation.Parametre("VtrPlayerBase32", "FichierDBF", externe_);
        m_Installation.Parametre("VtrPlayerBase32", "ChampBDFLic", std::to_string(licence));
        m_Installation.Parametre("VtrPlayerBase32", "ChampBDFCltS", std::to_string(simple));
        m_Installation.Parametre("VtrPlayerBase32", "ChampBDFCltD", std::to_string(dbl));
        EXPECT_TRUE(Ouvrir([&](QDialog& d) {
            // Pendant rejects the dialog if f leaves it open, so a test that does not click OK
            // ends as a cancel.
            Pendant([&] { Commande(d, "40039")->trigger(); }, f, "136");
        }));
    }
    static QString Raison(QWidget& w) {
        return w.findChild<QLabel*>(QStringLiteral("raison"))->text();
    }
    std::string externe_;
};

TEST_F(MiseAJourDbf, AnInvalidFirstLicenceKeepsOkDisabled) {
    // Record A has no licence and B has a wrong check letter: (1234567 - 1) % 23 is 18, which
    // calls for V, not A. The valid licence of the third record does not make up for them.
    EcrirePython(externe_, {"NOM C(20); LIC C(20); CLTS C(10); CLTD C(10)",
                            Enr({"A", "", "15", "15"}), Enr({"B", "1234567A", "15", "15"}),
                            Enr({"C", Licence(1000001), "15", "30"})});
    Demarrer(kAuto);
    Dialogue(1, 2, 3, [](QWidget& w) {
        EXPECT_FALSE(Bouton(w, "IDOK")->isEnabled());
        EXPECT_EQ(Raison(w), QStringLiteral("Ce champ ne contient pas de no de licence"));
        // The names are not licences either; a ranking column is no licence.
        Choisir(w, "licence", QStringLiteral("NOM"));
        EXPECT_FALSE(Bouton(w, "IDOK")->isEnabled());
        Choisir(w, "licence", QStringLiteral("LIC"));
        Choisir(w, "simple", QStringLiteral("NOM"));
        EXPECT_FALSE(Bouton(w, "IDOK")->isEnabled());
        // A click on the disabled button must have no effect, so the dialog is still there
        // afterwards.
        QTest::mouseClick(Bouton(w, "IDOK"), Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());
    });
    // Cancel kept the settings as they were.
    EXPECT_EQ(m_Installation.LireParametre("VtrPlayerBase32", "ChampBDFCltS"), "2");
}

// The table has columns 0 to 2, so 57 and -3 are out of range on either side. Both lists must come
// up with no choice, not with a neighbouring column, and choosing valid columns by hand must then
// enable OK.
TEST_F(MiseAJourDbf, IndexesTheTableLacksSelectNothing) {
    EcrirePython(externe_, {"LIC C(20); CLTS C(10); CLTD C(10)",
                            Enr({Licence(1000001), "15", "30"})});
    Demarrer(kAuto);
    Dialogue(57, -3, 2, [](QWidget& w) {
        EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("licence"))->currentIndex(), -1);
        EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("simple"))->currentIndex(), -1);
        EXPECT_FALSE(Bouton(w, "IDOK")->isEnabled());
        Choisir(w, "licence", QStringLiteral("LIC"));
        Choisir(w, "simple", QStringLiteral("CLTS"));
        EXPECT_TRUE(Bouton(w, "IDOK")->isEnabled()) << Raison(w).toStdString();
    });
}

// The base and the table overlap only in part. Licence 1000001 is in both; 1000003 is in the table
// once and in the base twice; 9000001 is unknown to the base and must not add a record; 1000002 is
// missing from the table and must keep its ranking.
TEST_F(MiseAJourDbf, TheExternalRankingsGoToTheFirstRecordOfEachLicence) {
    EcrirePython(externe_, {"LIC C(20); CLTS C(10); CLTD C(10)",
                            Enr({Licence(1000001), "15", "30"}),
                            Enr({Licence(1000003), "5/6", "4/6"}),
                            Enr({Licence(9000001), "1/6", "1/6"})});
    Demarrer(kAuto);
    Repondeur oui({QMessageBox::Yes});
    Dialogue(0, 1, 2, [](QWidget& w) {
        ASSERT_TRUE(Bouton(w, "IDOK")->isEnabled()) << Raison(w).toStdString();
        QTest::mouseClick(Bouton(w, "IDOK"), Qt::LeftButton);
    });
    ASSERT_FALSE(oui.m_Textes.empty());
    EXPECT_TRUE(oui.m_Textes[0].startsWith(QString::fromUtf8(
        "Voulez-vous réellement mettre à jour les classements\nTemps estimé 1 seconde(s)")))
        << oui.m_Textes[0].toStdString();
    const std::vector<Ligne> b = LireBase(Base());
    ASSERT_EQ(b.size(), 4u);
    // The updated record takes 15 from the table and loses its stamp, while MARTIN, absent from
    // the table, keeps both 30 and 311299.
    EXPECT_EQ(b[0].simple, "15");
    EXPECT_EQ(b[0].timestamp, "");
    EXPECT_EQ(b[1].simple, "30");
    EXPECT_EQ(b[1].timestamp, "311299");
    // Only the first DOUBLE receives 5/6; the second, with the same licence, stays at 40.
    EXPECT_EQ(b[2].simple, "5/6");
    EXPECT_EQ(b[3].simple, "40");
    EXPECT_EQ(m_Installation.LireParametre("VtrPlayerBase32", "ChampBDFCltD"), "2");
}

TEST_F(Navigateur, AWebUpdateAskedLeavesTheBrowserAndAFailedStartIsTold) {
    EcrireBase(Base(), {{"DUPONT", "Jean", Licence(1000001), "15/1", "", "1987", 'H', 10099}});
    Demarrer(kAuto);
    for (const char* depuis : {"menu", "icon"}) {
        SCOPED_TRACE(depuis);
        // Messages pile up in the document over both passes, so the count below starts after those
        // already there. Without this the second pass would find two.
        const std::size_t avant = Messages().size();
        bool ferme = false;
        EXPECT_TRUE(Ouvrir([&](QDialog& d) {
            ASSERT_TRUE(IconeVisible(d));
            if (std::string(depuis) == "menu")
                Commande(d, "40041")->trigger();
            else
                d.findChild<QSystemTrayIcon*>()->contextMenu()->actions().at(1)->trigger();
            // Read inside the callback, before Ouvrir clicks the close button of a browser that is
            // still open; later the value would prove nothing.
            ferme = !d.isVisible();
        }));
        EXPECT_TRUE(ferme);
        // No updater beside the extension here.
        const std::vector<std::string> m = Messages();
        EXPECT_EQ(std::count(m.begin() + static_cast<long>(avant), m.end(),
                             "L'utilitaire de mise \xe0 jour n'est pas disponible"),
                  1);
    }
}

TEST_F(Navigateur, TheIconsDoubleClickShowsTheAboutBoxUnlessACommandRuns) {
    EcrireBase(Base(), {{"DUPONT", "Jean", Licence(1000001), "15/1", "", "1987", 'H', 0}});
    Demarrer(kAuto);
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        auto* icone = d.findChild<QSystemTrayIcon*>();
        ASSERT_NE(icone, nullptr);
        ASSERT_TRUE(icone->isVisible());
        QString titre;
        // Queued before the signal is emitted, because the about box is modal and the emit returns
        // only once it closes. Leaving out d keeps the browser from being closed when no box
        // appears.
        QTimer::singleShot(0, qApp, [&] {
            if (auto* w = QApplication::activeModalWidget(); w && w != &d) {
                titre = w->windowTitle();
                w->close();
            }
        });
        emit icone->activated(QSystemTrayIcon::DoubleClick);
        EXPECT_EQ(titre, QStringLiteral("A propos..."));
        // While the referee answers a question of the browser, the icon
        // does nothing.
        bool apropos = false;
        // Fires while the question raised by 40036 is waiting. The top-level windows are searched
        // because an about box opened here might not be the active modal one.
        QTimer::singleShot(0, qApp, [&] {
            emit icone->activated(QSystemTrayIcon::DoubleClick);
            for (QWidget* w : QApplication::topLevelWidgets())
                apropos = apropos || (w->isVisible() && w->windowTitle() == "A propos...");
            // Answering No lets trigger() return and leaves the rankings as they are.
            if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                b->button(QMessageBox::No)->click();
        });
        Commande(d, "40036")->trigger();
        EXPECT_FALSE(apropos);
    }));
}

TEST_F(Navigateur, TheBaseMenusUndoGoesBackToTheBackupAfterTheQuestion) {
    EcrireBase(Base(), {{"DUPONT", "Jean", Licence(1000001), "15/1", "", "1987", 'H'},
                        {"MARTIN", "Paul", Licence(1000002), "30", "", "1990", 'H'}});
    Demarrer(kAuto);
    Repondeur oui({QMessageBox::Yes});
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        Commande(d, "40036")->trigger(); // clears the rankings, after a backup
        // LireBase opens the file with its own engine, so this sees what has reached the file
        // while the browser is still open.
        EXPECT_EQ(LireBase(Base())[0].simple, "");
        QAction* annuler = Commande(d, "40042");
        ASSERT_TRUE(annuler->isEnabled());
        annuler->trigger();
        EXPECT_EQ(Commande(d, "40020")->text(), QStringLiteral("A&nnuler"));
    }));
    // One question for the clearing and one for the return to the backup, in that order.
    ASSERT_EQ(oui.m_Textes.size(), 2u);
    EXPECT_TRUE(oui.m_Textes[1].startsWith(QString::fromUtf8("Voulez-vous revenir à la version du ")))
        << oui.m_Textes[1].toStdString();
    const std::vector<Ligne> b = LireBase(Base());
    ASSERT_EQ(b.size(), 2u);
    // Both rankings come back from the backup taken before the clearing.
    EXPECT_EQ(b[0].simple, "15/1");
    EXPECT_EQ(b[1].simple, "30");
}

} // namespace
