// The pack's option dialogs as the referee uses them, opened through the
// library's Print from the print dialog's "Options..." button.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/sharedlibrary.h"
#include "tests/printpack/application.h"
#include "tests/printpack/fixture.h"

using namespace factice;

namespace {

// Loads the built pack as a shared library and calls its exported Print, where Pack's own Imprimer
// runs the code linked into the test program. That is why Ini and kSection are declared again
// here: the loaded library keeps its settings under another section name.
class Dialogues : public Pack {
protected:
    void SetUp() override {
        Pack::SetUp();
        ASSERT_TRUE(bib.open(VTR_PRINTPACK_SO)) << bib.message();
        print = bib.function<FonctionPrint>("Print");
        ASSERT_NE(print, nullptr);
    }
    // Opens the options of an entry; agir works on the dialog shown.
    void Options(int entree, const std::function<void(QWidget*)>& agir) {
        QApplication& app = Application();
        bool vu = false;
        // Queued before the call because print blocks while the modal dialog is open; the dialog's
        // own event loop then fires the timer. For the same reason agir has to close the dialog,
        // as the tests do with a click on IDOK, or print does not return.
        QTimer::singleShot(0, &app, [&] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            // An ASSERT in the lambda leaves the lambda alone, so vu is what tells the outer
            // function that a dialog was really shown.
            vu = true;
            if (const char* dossierImages = std::getenv("VTR_APERCUS"))
                d->grab().save(QString("%1/dialogue%2.png").arg(dossierImages).arg(entree));
            agir(d);
        });
        // Print receives this surface's function table, so the surface has to live until the call
        // returns.
        vtr::SurfaceEnregistree reference(A4());
        DllImpression r{};
        r.taille = kTailleDllImpression;
        r.entree = static_cast<std::uint8_t>(entree);
        r.phase = IMP_OPTIONS;
        r.attributs = reference.table();
        EXPECT_EQ(print(M().jeton, nullptr, &hote, &r), 1);
        EXPECT_TRUE(vu);
    }
    vtr::IniFile Ini() const { return vtr::IniFile(dossier.filePath("vantrel.ini")); }
    static constexpr const char* kSection = "VtrPrintPack32";
    vtr::SharedLibrary bib;
    FonctionPrint print = nullptr;
};

// The dialogs name each control by its number, so 1010 is looked up as the object "1010". EXPECT
// is used because ASSERT needs a function that returns void.
template <class W> W* Controle(QWidget* d, int id) {
    W* w = d->findChild<W*>(QString::number(id));
    EXPECT_NE(w, nullptr) << id;
    return w;
}

// A click on a check box's indicator, where a person clicks.
void Cocher(QCheckBox* b) {
    // The middle of a wide check box can lie past the end of its label, where a click does not
    // toggle it.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

} // namespace

TEST_F(Dialogues, ScoreSheetOptionsAllowFourDetails) {
    Options(vtr::printpack::ENTREE_POINTAGE, [](QWidget* d) {
        // The default: balance, licence, single ranking.
        EXPECT_TRUE(Controle<QCheckBox>(d, 1010)->isChecked());
        EXPECT_TRUE(Controle<QCheckBox>(d, 1012)->isChecked());
        EXPECT_FALSE(Controle<QCheckBox>(d, 1013)->isChecked());
        // The three default details plus this one make four, the limit at which the boxes not yet
        // ticked are disabled.
        Cocher(Controle<QCheckBox>(d, 1015)); // club
        // Four ticked: the others are disabled.
        EXPECT_FALSE(Controle<QCheckBox>(d, 1016)->isEnabled());
        EXPECT_TRUE(Controle<QCheckBox>(d, 1015)->isEnabled());
        // The sample line follows the ticks at once: four details, each followed by two blanks.
        EXPECT_EQ(Controle<QLabel>(d, 1020)->text(),
                  QString::fromUtf8("12.5  1234567A  15/2  TC Ville  "));
        Cocher(Controle<QCheckBox>(d, 1038)); // landscape
        Cocher(Controle<QCheckBox>(d, 1033)); // no highlight
        QTest::mouseClick(d->findChild<QPushButton*>("IDOK"), Qt::LeftButton);
    });
    // 0x27 is the default 7 plus 0x20 for the club box; 0x1000 and 0x4000 come from boxes 1038 and
    // 1033.
    EXPECT_EQ(Ini().getInt(kSection, "InfoPointage", 0), 0x1000 | 0x4000 | 0x27);
    // "Défaut" brings back 7.
    Options(vtr::printpack::ENTREE_POINTAGE, [](QWidget* d) {
        QTest::mouseClick(Controle<QPushButton>(d, 1009), Qt::LeftButton);
        EXPECT_FALSE(Controle<QCheckBox>(d, 1015)->isChecked());
        QTest::mouseClick(d->findChild<QPushButton*>("IDOK"), Qt::LeftButton);
    });
    // The mask keeps the ten low bits, where the details are, so the landscape and highlight bits
    // do not matter to this check.
    EXPECT_EQ(Ini().getInt(kSection, "InfoPointage", 0) & 0x3FF, 7);
}

TEST_F(Dialogues, SummonsOptionsServeTheirVariant) {
    // From the daily summons the day window is not offered.
    Options(vtr::printpack::ENTREE_CONVOC_TEL, [](QWidget* d) {
        EXPECT_FALSE(Controle<QCheckBox>(d, 1030)->isEnabled());
        EXPECT_FALSE(Controle<QLineEdit>(d, 1028)->isEnabled());
        Controle<QComboBox>(d, 1023)->setCurrentIndex(2);
        Cocher(Controle<QCheckBox>(d, 1022));
        QTest::mouseClick(d->findChild<QPushButton*>("IDOK"), Qt::LeftButton);
    });
    // The two low bits hold the list's index and 0x04 is box 1022: 25 without its low bits is 24,
    // plus 2 and 4 gives 30.
    EXPECT_EQ(Ini().getInt(kSection, "InfoConvoc", 0), (25 & ~3) | 2 | 0x04);
    // From the player summons it is, with the number of days.
    Options(vtr::printpack::ENTREE_CONVOC_JOUEURS, [](QWidget* d) {
        QCheckBox* fenetre = Controle<QCheckBox>(d, 1030);
        EXPECT_TRUE(fenetre->isEnabled());
        EXPECT_TRUE(fenetre->isChecked());
        QLineEdit* jours = Controle<QLineEdit>(d, 1028);
        EXPECT_TRUE(jours->isEnabled());
        // Selecting the text first makes the typed 3 replace the number shown instead of being
        // added to it.
        jours->selectAll();
        QTest::keyClicks(jours, "3");
        QTest::mouseClick(d->findChild<QPushButton*>("IDOK"), Qt::LeftButton);
    });
    EXPECT_EQ(Ini().getInt(kSection, "NbJour", 0), 3);
    // The daily dialog left 30, which lacks 0x8000; saving from the player summons with the window
    // ticked sets it.
    EXPECT_NE(Ini().getInt(kSection, "InfoConvoc", 0) & 0x8000, 0);
}

TEST_F(Dialogues, TournamentOptionsTurnOffALogoThatDoesNotDraw) {
    Ini().setString(kSection, "LogoFile", dossier.filePath("absent.bmp"));
    Options(vtr::printpack::ENTREE_TOURNOI, [](QWidget* d) {
        // The timer can fire before the dialog has painted. Showing it, waiting and repainting
        // make sure the missing logo has been tried before the box is read.
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        d->repaint();
        QCheckBox* affiche = Controle<QCheckBox>(d, 1001);
        EXPECT_FALSE(affiche->isChecked());
        EXPECT_FALSE(affiche->isEnabled());
        QLineEdit* taille = Controle<QLineEdit>(d, 1028);
        taille->selectAll();
        QTest::keyClicks(taille, "45");
        QTest::mouseClick(d->findChild<QPushButton*>("IDOK"), Qt::LeftButton);
    });
    // The default given is 1, so a key that was not written fails the test instead of passing as
    // 0.
    EXPECT_EQ(Ini().getInt(kSection, "Logo", 1), 0);
    EXPECT_EQ(Ini().getInt(kSection, "DimLogo", 0), 45);
}
