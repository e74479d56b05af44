// The target dialog as the referee uses it: the drive, the file or this
// machine, the settings it keeps, the file chooser behind "---", F1; and
// the removable drives found among the mounts. Offscreen; its picture is
// saved for a look.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/inifile.h"
#include "platform/tempdir.h"
#include "tests/common/fuitesqt.h"
#include "tests/toolbox/hote.h"
#include "tools/toolbox/quilmetcible.h"

namespace {

using namespace vtr::quilmet;

// A click on the radio button's circle, where a person aims.
void Cocher(QRadioButton* b) {
    // Without a position QTest clicks the middle of the widget, which in a wide radio button can
    // lie beyond its label, where a click has no effect.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

QApplication& App() {
    return toolboxtest::Application();
}

// Gives each test its own folder and settings file, so a choice kept by one test cannot reach
// another.
class Cible : public ::testing::Test {
protected:
    void SetUp() override {
        // The application object must exist before any widget is built, and the tests build their
        // dialogs right after this.
        App();
        ini = dossier.filePath("vantrel.ini");
        // The section starts without keys, so the first dialog of each test shows its defaults.
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // dialog reads it.
        std::ofstream(ini) << "[VtrToolbox32]\r\n";
    }
    // Opens the file anew at each call and so sees what the dialog has just written. A key that is
    // not there reads as an empty string.
    std::string Reglage(const char* cle) {
        return vtr::IniFile(ini).getString("VtrToolbox32", cle);
    }
    // Runs the dialog; `faire` acts on it once it shows.
    int Montrer(CDlgCible& d, std::function<void(CDlgCible&)> faire, std::string& chemin) {
        // The action is queued before Executer because that call returns only once the dialog is
        // closed. A delay of 0 makes it run as soon as the dialog's event loop turns. `faire` is
        // captured by value, so the queued call has its own copy.
        QTimer::singleShot(0, &d, [&d, faire] { faire(d); });
        return d.Executer(chemin);
    }
    // The names are only labels; the paths point into the test's own folder and stand in for two
    // mounted drives.
    std::vector<Disque> Disques() {
        return {{"CLE (/media/arbitre/CLE)", dossier.filePath("cle")},
                {"SD (/media/arbitre/SD)", dossier.filePath("sd")}};
    }

    vtr::TempDir dossier{"vtrcible"};
    std::string ini;
};

TEST_F(Cible, ADriveByDefaultItsFoldersAndTheSettingsKept) {
    CDlgCible d(Sens::Envoi, "/tmp/VTR Mardi 02_06_2026.pqm", Disques(), ini, "VtrToolbox32");
    std::string chemin;
    const int r = Montrer(d, [](CDlgCible& d) {
        EXPECT_TRUE(d.Bouton(kCibleDisque)->isChecked());
        EXPECT_TRUE(d.ListeDisques()->isEnabled());
        EXPECT_FALSE(d.Chemin()->isEnabled());
        EXPECT_FALSE(d.Parcourir()->isEnabled());
        EXPECT_TRUE(d.Chemin()->text().isEmpty());
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Envoyer le planning vers ..."));
        // Picks the second drive, so that the path and the kept index 1 differ from what the
        // default would give.
        d.ListeDisques()->setCurrentIndex(1);
        QTest::mouseClick(d.Ok(), Qt::LeftButton);
    }, chemin);
    EXPECT_EQ(r, kCibleDisque);
    // The drive only supplies the start of the path; the folders and the file name are fixed,
    // whatever name was proposed.
    EXPECT_EQ(chemin, dossier.filePath("sd") + "/Quilmet/Planning/VTR-QLM.pqm");
    EXPECT_EQ(Reglage("pqmDsk"), "1");
    // The kept choice is 1021 after a drive; the next test finds 1022 after a file and 1025 after
    // this machine.
    EXPECT_EQ(Reglage("pqmRdo"), "1021");

    // The last drive comes back; beyond the list, the last entry.
    CDlgCible e(Sens::Reception, "", Disques(), ini, "VtrToolbox32");
    // The dialog was never shown, so the choice is already restored when its constructor returns.
    EXPECT_EQ(e.ListeDisques()->currentIndex(), 1);
    // Two drives give indices 0 and 1, so a kept 7, as after unplugging some, must come down to 1.
    vtr::IniFile(ini).setString("VtrToolbox32", "pqmDsk", "7");
    CDlgCible f(Sens::Reception, "", Disques(), ini, "VtrToolbox32");
    EXPECT_EQ(f.ListeDisques()->currentIndex(), 1);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Mettre à jour le planning depuis ..."));
}

TEST_F(Cible, AFileTypedOrChosenAndThisMachine) {
    const std::string defaut = dossier.filePath("VTR Mardi 02_06_2026.pqm");
    CDlgCible d(Sens::Envoi, defaut, Disques(), ini, "VtrToolbox32");
    std::string chemin;
    const std::string tape = dossier.filePath("autre.pqm");
    int r = Montrer(d, [&](CDlgCible& d) {
        Cocher(d.Bouton(kCibleFichier));
        EXPECT_TRUE(d.Chemin()->isEnabled());
        EXPECT_FALSE(d.ListeDisques()->isEnabled());
        // Choosing the file option fills in the proposed path, which the drive option had left
        // empty.
        EXPECT_EQ(d.Chemin()->text().toStdString(), defaut);
        d.Chemin()->clear();
        // An empty path cannot be confirmed; typing one enables the button again.
        EXPECT_FALSE(d.Ok()->isEnabled());
        QTest::keyClicks(d.Chemin(), QString::fromStdString(tape));
        EXPECT_TRUE(d.Ok()->isEnabled());
        QTest::mouseClick(d.Ok(), Qt::LeftButton);
    }, chemin);
    EXPECT_EQ(r, kCibleFichier);
    EXPECT_EQ(chemin, tape);
    // Only the folder of the typed file is kept under this key, not its name.
    EXPECT_EQ(Reglage("pqmDir"), dossier.path());
    EXPECT_EQ(Reglage("pqmRdo"), "1022");

    // The file radio comes back checked; "---" opens the chooser, whose
    // file lands in the path.
    const std::string choisi = dossier.filePath("QLM choisi.pqm");
    std::ofstream(choisi) << "x";
    CDlgCible e(Sens::Reception, defaut, Disques(), ini, "VtrToolbox32");
    // Follows from the 1022 kept by the first dialog, which is why this one must be built after
    // that one has closed.
    EXPECT_TRUE(e.Bouton(kCibleFichier)->isChecked());
    std::string montre;
    // Replaces the chooser so that no window opens and waits for a person. It records the path it
    // was given and answers with the prepared file.
    e.choisirFichier = [&](const std::string& chemin) {
        montre = chemin;
        return choisi;
    };
    r = Montrer(e, [&](CDlgCible& e) {
        // Goes to the drive and back to the file, to check that the proposed path returns after
        // the change.
        Cocher(e.Bouton(kCibleDisque));
        EXPECT_FALSE(e.Parcourir()->isEnabled());
        Cocher(e.Bouton(kCibleFichier));
        EXPECT_EQ(e.Chemin()->text().toStdString(), defaut);
        QTest::mouseClick(e.Parcourir(), Qt::LeftButton);
        EXPECT_EQ(e.Chemin()->text().toStdString(), choisi);
        QTest::mouseClick(e.Ok(), Qt::LeftButton);
    }, chemin);
    // The chooser was started from the path then shown in the field.
    EXPECT_EQ(montre, defaut);
    EXPECT_EQ(r, kCibleFichier);
    EXPECT_EQ(chemin, choisi);

    CDlgCible m(Sens::Reception, defaut, Disques(), ini, "VtrToolbox32");
    r = Montrer(m, [](CDlgCible& m) {
        Cocher(m.Bouton(kCibleMachine));
        EXPECT_FALSE(m.Chemin()->isEnabled());
        EXPECT_FALSE(m.ListeDisques()->isEnabled());
        EXPECT_FALSE(m.Parcourir()->isEnabled());
        EXPECT_TRUE(m.Chemin()->text().isEmpty());
        QTest::mouseClick(m.Ok(), Qt::LeftButton);
    }, chemin);
    EXPECT_EQ(r, kCibleMachine);
    EXPECT_EQ(chemin, GetDossierTemp() + "QLM-VTR.pqm");
    EXPECT_TRUE(std::filesystem::is_directory(GetDossierTemp()));
    EXPECT_EQ(Reglage("pqmRdo"), "1025");
}

TEST_F(Cible, CancelNoDriveAndHelp) {
    // A value the dialog would not produce, so that any write to it on cancel would be noticed.
    std::string chemin = "inchange";
    CDlgCible d(Sens::Envoi, "x.pqm", {}, ini, "VtrToolbox32");
    int aide = 0;
    // Catches the help request and its context number instead of opening a help window.
    d.aide = [&](int c) { aide = c; };
    const int r = Montrer(d, [](CDlgCible& d) {
        // No removable drive: nothing to send to there.
        EXPECT_FALSE(d.Ok()->isEnabled());
        QTest::keyClick(&d, Qt::Key_F1);
        QTest::mouseClick(d.findChild<QPushButton*>("annuler"), Qt::LeftButton);
    }, chemin);
    EXPECT_EQ(r, kAnnuler);
    EXPECT_EQ(chemin, "inchange");
    EXPECT_EQ(aide, 104);
    // Cancelling keeps no choice: the key is still absent from the file.
    EXPECT_EQ(Reglage("pqmRdo"), "");
}

TEST_F(Cible, ThePictureOfTheDialog) {
    CDlgCible d(Sens::Envoi, "/home/arbitre/Tournois/VTR Mardi 02_06_2026.pqm", Disques(), ini,
                "VtrToolbox32");
    // The file option shows the long path, which gives the picture its fullest content.
    d.Bouton(kCibleFichier)->setChecked(true);
    d.show();
    QApplication::processEvents();
    const QImage image = d.grab().toImage();
    EXPECT_GT(image.width(), 400);
    // Every control lies inside the dialog.
    for (QWidget* w : d.findChildren<QWidget*>())
        if (w->isVisible()) {
            // A widget's position is relative to its parent. mapTo turns it into the dialog's
            // coordinates, so nested controls are compared with the right rectangle.
            const QRect r(w->mapTo(&d, QPoint(0, 0)), w->size());
            EXPECT_TRUE(d.rect().contains(r)) << w->objectName().toStdString();
        }
    // An unset or an empty variable both lead to the test's temporary folder.
    const char* garde = std::getenv("VTR_EXPORTS_GARDES");
    image.save(QString::fromStdString(std::string(garde && *garde ? garde : dossier.path().c_str()) +
                                      "/dialogue157.png"));
}

TEST(Disques, RemovableMountsOnlyNeverTheRootNorADisc) {
    vtr::TempDir sys("vtrsys");
    namespace fs = std::filesystem;
    // Builds a small sysfs in which the removable flag belongs to the disk sdb, while its
    // partition sdb1 has none of its own and must be judged by the folder above it.
    fs::create_directories(sys.path() + "/class/block/sdb/sdb1");
    fs::create_directories(sys.path() + "/class/block/sda1");
    std::ofstream(sys.path() + "/class/block/sdb/removable") << "1\n";
    std::ofstream(sys.path() + "/class/block/sda1/removable") << "0\n";
    // Partitions sit under their disk in sysfs.
    fs::create_directory_symlink(sys.path() + "/class/block/sdb/sdb1",
                                 sys.path() + "/class/block/sdb1");
    // Three of the seven lines count. /mnt/cle does because sdb is marked removable; the exfat and
    // the SD mounts lie under /media and /run/media without any entry in this sysfs. The root,
    // /home, the iso9660 disc and the damaged line are left out.
    const std::string mountinfo =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "30 22 8:17 / /mnt/cle rw,relatime shared:5 - vfat /dev/sdb1 rw\n"
        "31 22 8:33 / /media/arbitre/MA\\040CLE rw,nosuid - exfat /dev/sdc1 rw\n"
        "32 22 11:0 / /media/arbitre/DVD ro - iso9660 /dev/sr0 ro\n"
        "33 22 8:2 / /home rw - ext4 /dev/sda2 rw\n"
        "34 22 0:5 / /run/media/arbitre/SD rw - vfat /dev/mmcblk0p1 rw\n"
        "ligne abimee\n";
    const std::vector<Disque> d = ListerDisques(mountinfo, sys.path());
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].chemin, "/mnt/cle");
    // The mount table writes a space as the octal escape \040, which has to be turned back into a
    // space to give a usable path.
    EXPECT_EQ(d[1].chemin, "/media/arbitre/MA CLE");
    // The label is the last part of the path followed by the whole path in parentheses.
    EXPECT_EQ(d[1].nom, "MA CLE (/media/arbitre/MA CLE)");
    EXPECT_EQ(d[2].chemin, "/run/media/arbitre/SD");
    // The machine's own list reads without failing.
    ListerDisquesAmovibles();
}

} // namespace
