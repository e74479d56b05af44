// The print dialog, the preview and the print command, used as the referee
// uses them: clicks on lines and buttons, grabs of the preview, and the
// PDF a job leaves.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <unistd.h>

#include "shell/extensions.h"
#include "shell/impression.h"
#include "tests/common/metafichiers.h"
#include "tests/model/hotemodele.h"
#include "tests/shell/tournoiessai.h"
#include "ui/dialogs/apercuimpression.h"
#include "ui/dialogs/dlgimprimer.h"
#include "ui/dialogs/textesimpressionui.h"
#include "ui/dialogs/travailimpression.h"

namespace {

using vtr::CDlgImprimer;
using vtr::CSelectionImpression;

// Clicks the line as a person does.
void cliquer(QListWidget* liste, int ligne) {
    // The rectangle is in the coordinates of the viewport, so the click goes to the viewport and
    // not to the list. The line must exist and the dialog be shown, or the rectangle points
    // nowhere useful.
    const QRect r = liste->visualItemRect(liste->item(ligne));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
}

// The dialogs name their controls "c" followed by the identifier. A missing control, or one of
// another type than T, gives null.
template <class T = QAbstractButton> T* controle(QWidget* d, int id) {
    return d->findChild<T*>(QStringLiteral("c%1").arg(id));
}

// The last "-" sends the text to standard output. If the tool fails or the file is unreadable the
// text is empty, so the checks on its contents fail rather than pass.
QString lirePdf(const QString& chemin) {
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", chemin, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Holds the selection that the dialog shows and fills in, so a test can set the mode before
// opening it and read the choices after it closes.
struct Dialogue : ::testing::Test {
    vtr::CListesExtensions listes;
    CSelectionImpression sel;

    // The declaration is a series of titles and flags split by bars. It must be added before
    // ConstruireEntrees, which makes the lines from the lists; without one, only the four built-in
    // lines remain.
    void construire(const std::string& declaration = {}) {
        if (!declaration.empty()) listes.AjouterPrint({declaration, "vtrfeuilles.so"});
        sel.ConstruireEntrees(listes);
    }
};

TEST_F(Dialogue, APlayerListLineIsGreyedInSelectionModeWithThePlanningShown) {
    construire();
    // The planning is the view shown, so in selection mode its line can be chosen and the list of
    // players cannot.
    sel.m_Mode = IMP_MODE_SELECTION;
    sel.m_Cadre.selection.vues = VUE_PLANNING;
    sel.m_Cadre.selection.jour = 0;
    CDlgImprimer d(sel, {});
    d.show();
    QListWidget* l = d.Liste();
    ASSERT_EQ(l->count(), 4);
    EXPECT_EQ(l->item(0)->text(), "Liste joueurs");
    EXPECT_FALSE(l->item(0)->flags() & Qt::ItemIsEnabled);
    EXPECT_TRUE(l->item(2)->flags() & Qt::ItemIsEnabled); // the planning
    // A click on a greyed line must change nothing.
    cliquer(l, 0);
    EXPECT_FALSE(l->item(0)->isSelected());
    // "Tout" makes it choosable.
    QTest::mouseClick(controle(&d, vtr::IDC_MODE_TOUT), Qt::LeftButton);
    EXPECT_TRUE(l->item(0)->flags() & Qt::ItemIsEnabled);
    cliquer(l, 0);
    EXPECT_TRUE(l->item(0)->isSelected());
    // The tick follows the selection of the line.
    EXPECT_EQ(l->item(0)->checkState(), Qt::Checked);
    // Messages stay greyed without lines, in every mode.
    EXPECT_FALSE(l->item(3)->flags() & Qt::ItemIsEnabled);

    // Back to selection: the chosen line greys and is not printed.
    QTest::mouseClick(controle(&d, vtr::IDC_MODE_SELECTION), Qt::LeftButton);
    cliquer(l, 2);
    QTest::mouseClick(controle(&d, vtr::IDC_OK), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The players were chosen under "Tout", but that choice must not outlive the return to
    // selection mode. The planning, chosen in that mode, is kept.
    EXPECT_FALSE(sel.IsChoisie(vtr::PAGE_JOUEURS));
    EXPECT_TRUE(sel.IsChoisie(vtr::PAGE_PLANNING));
}

TEST_F(Dialogue, NineTitlesOfOneLibraryMakeNineLines) {
    std::string d;
    // Gives "Feuille 1|1|Feuille 2|2" and so on without a bar at the end. The flag is k modulo 7,
    // so sheets 1 to 6 have flags 1 to 6, sheet 7 has 0, and sheets 8 and 9 have 1 and 2.
    for (int k = 1; k <= 9; ++k)
        d += "Feuille " + std::to_string(k) + "|" + std::to_string(k % 7) + (k < 9 ? "|" : "");
    construire(d);
    sel.m_Mode = IMP_MODE_TOUT;
    // Three message lines make both the built-in messages line and the sheet with flag 6 available
    // below.
    sel.m_Cadre.selection.lignes = 3;
    CDlgImprimer dlg(sel, {});
    dlg.show();
    ASSERT_EQ(dlg.Liste()->count(), 13);
    for (int k = 0; k < 9; ++k) {
        // The library's sheets come after the four built-in lines, and entree is the index of the
        // sheet within its library, from 0.
        EXPECT_EQ(sel.GetEntrees()[4 + k].requete.entree, k);
        EXPECT_EQ(dlg.Liste()->item(4 + k)->text(), QString("Feuille %1").arg(k + 1));
    }
    // Flag 5 asks for a box in every mode; flag 6 for message lines.
    EXPECT_FALSE(dlg.Liste()->item(4 + 4)->flags() & Qt::ItemIsEnabled);
    EXPECT_TRUE(dlg.Liste()->item(4 + 5)->flags() & Qt::ItemIsEnabled);
    EXPECT_TRUE(dlg.Liste()->item(3)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(dlg.windowTitle(), "Imprimer");
    // The portrait sheet of the default printer.
    EXPECT_TRUE(controle<QWidget>(&dlg, vtr::IDC_PORTRAIT)->isVisible());
    EXPECT_FALSE(controle<QWidget>(&dlg, vtr::IDC_PAYSAGE)->isVisible());
    // These clicks check nothing; they put choices in the picture saved below when
    // VTR_IMAGES_ESSAI names a folder.
    cliquer(dlg.Liste(), 0);
    cliquer(dlg.Liste(), 5);
    if (const char* sortie = std::getenv("VTR_IMAGES_ESSAI"))
        dlg.grab().save(QString(sortie) + "/dialogue.png");
}

TEST_F(Dialogue, OptionsOnABuiltInLineOpensTheStyles) {
    construire();
    sel.m_Mode = IMP_MODE_TOUT;
    int styles = 0, aides = 0;
    vtr::ContexteDlgImprimer c;
    // The dialog calls these functions instead of opening windows itself, so the test only counts
    // the calls. This one answers true, as if the styles had been accepted.
    c.optionsStyles = [&](QWidget*) { return ++styles > 0; };
    c.aide = [&](QWidget*) { ++aides; };
    CDlgImprimer d(sel, c);
    d.show();
    // The Options button acts on the line chosen, here a built-in one.
    cliquer(d.Liste(), 1);
    QTest::mouseClick(controle(&d, vtr::IDC_OPTIONS), Qt::LeftButton);
    QTest::mouseClick(controle(&d, vtr::IDC_AIDE), Qt::LeftButton);
    EXPECT_EQ(styles, 1);
    EXPECT_EQ(aides, 1);
    QTest::mouseClick(controle(&d, vtr::IDC_ANNULER), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

// The print command over a tournament, the dialog driven by clicks.
class Commande : public ::testing::Test {
protected:
    // Members are built in this order: hote comes first because ini takes its path from it.
    // travail is declared after the document, the settings and the lists it works on, so it is
    // destroyed before them.
    CHoteModele hote;
    CDocVantrel doc;
    CFichierIni ini{hote.GetCheminParametres()};
    vtr::CListesExtensions listes;
    std::unique_ptr<vtr::CTravailImpression> travail;
    QTemporaryDir dir;
    int dialogues = 0, apercus = 0;
    std::vector<QString> messages;
    std::vector<bool> etats, masques;
    QImage grab;
    // The lines that executer clicks in the print dialog, as indexes in the list. A test changes
    // them before it starts the job.
    std::vector<int> lignes{0, 2};
    bool imprimerDepuisApercu = false;

    // Fills the document, then replaces what would wait for a person: running a dialog, showing a
    // message and choosing a file. The two last functions record the changes of state in order,
    // for the tests to compare.
    void SetUp() override {
        impressiontest::RemplirTournoi(doc);
        travail = std::make_unique<vtr::CTravailImpression>(doc, ini, listes, nullptr, nullptr);
        travail->executer = [this](QDialog& d) { return executer(d); };
        travail->message = [this](QWidget*, const QString& t, QMessageBox::Icon) {
            messages.push_back(t);
        };
        // The name has no extension; the job adds .pdf, as GetDestination shows in the first test.
        travail->choisirPdf = [this](QWidget*) { return dir.filePath("sortie"); };
        travail->enCours = [this](bool e) { etats.push_back(e); };
        travail->masquerMessages = [this](bool m) { masques.push_back(m); };
    }

    // Takes the place of a modal run: shows the dialog, clicks, and returns its result once the
    // clicks have closed it. The type of the dialog decides what is clicked, and a dialog of
    // another type is accepted as it is.
    int executer(QDialog& d) {
        d.show();
        if (auto* dlg = dynamic_cast<CDlgImprimer*>(&d)) {
            ++dialogues;
            QTest::mouseClick(controle(dlg, vtr::IDC_MODE_TOUT), Qt::LeftButton);
            for (const int l : lignes)
                cliquer(dlg->Liste(), l);
            QTest::mouseClick(controle(dlg, vtr::IDC_OK), Qt::LeftButton);
        } else if (auto* a = dynamic_cast<vtr::CApercuImpression*>(&d)) {
            ++apercus;
            a->resize(600, 800);
            // Lets the pending resize and paint events run, so that the grab has the sheet at its
            // new size.
            QTest::qWait(1);
            grab = a->Feuille()->grab().toImage();
            // The button that closes the preview decides what follows: Print goes on to print the
            // job, Close ends there.
            QTest::mouseClick(controle(a, imprimerDepuisApercu ? vtr::ID_APERCU_IMPRIMER
                                                               : vtr::ID_APERCU_FERMER),
                              Qt::LeftButton);
        } else {
            d.accept();
        }
        return d.result();
    }
};

TEST_F(Commande, WithoutAQueueThePrintGoesToAPdfFile) {
    vtr::SelectionCadre cadre;
    ASSERT_TRUE(travail->Imprimer(nullptr, cadre));
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(travail->GetDestination(), dir.filePath("sortie.pdf"));
    const QString t = lirePdf(dir.filePath("sortie.pdf"));
    EXPECT_TRUE(t.contains("Open de Printemps") && t.contains("Arnaud Jean") && t.contains("Court 1"));
    // The job announces its start once and its end once.
    EXPECT_EQ(etats, (std::vector<bool>{true, false}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Commande, ThePrintSetUpsPageServesTheJob) {
    QPrinter reglages(QPrinter::HighResolution);
    // With the PDF format the settings need no installed printer.
    reglages.setOutputFormat(QPrinter::PdfFormat);
    reglages.setPageSize(QPageSize(QPageSize::A5));
    reglages.setPageOrientation(QPageLayout::Landscape);
    // The job takes its page from these settings, which must therefore live until Imprimer
    // returns.
    travail->reglages = &reglages;
    lignes = {0};
    ASSERT_TRUE(travail->Imprimer(nullptr, {}));
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdfinfo"), {dir.filePath("sortie.pdf")});
    p.waitForFinished(30000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    // A5 lying: 595 x 420 points.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size: +595 x 420 pts \\(A5\\)"))) << info.toStdString();
}

TEST_F(Commande, AnEmptyJobSaysSoAndAnUnwritableFileToo) {
    // The dialog is accepted with no line chosen. Imprimer then returns false after a single
    // message.
    lignes = {};
    vtr::SelectionCadre cadre;
    EXPECT_FALSE(travail->Imprimer(nullptr, cadre));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QString::fromUtf8("Aucune page à imprimer."));

    lignes = {0};
    travail->choisirPdf = [](QWidget*) { return QStringLiteral("/nonexistent/dir/x.pdf"); };
    EXPECT_FALSE(travail->Imprimer(nullptr, cadre));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[1].contains("/nonexistent/dir/x.pdf")) << messages[1].toStdString();
    // A failure must also end the state of being in progress, or the command would look busy from
    // then on.
    EXPECT_FALSE(travail->IsEnCours());
}

TEST_F(Commande, PastAHundredPagesTheRefereeIsTold) {
    // 30 more events of 4 draws: past 100 draw pages.
    for (int k = 0; k < 30; ++k) {
        // The identifiers stay distinct: events 100 to 129, and draws 200 to 319 since k and n
        // give 4 * k + n.
        CEpreuve e(doc.GetTypes(), static_cast<std::uint16_t>(100 + k));
        ASSERT_TRUE(doc.AjouterEpreuve(doc.GetNbEpreuves(), e));
        for (int n = 0; n < 4; ++n) {
            CTableau t(doc.GetTypes(), static_cast<std::uint16_t>(200 + 4 * k + n));
            t.SetDimensions(2, 1);
            t.AllouerBoites(3, CFormatMatch(doc.GetTypes(), 0));
            // The draws go into the event held by the document, found again as the last one, and
            // not into the local e.
            ASSERT_TRUE(doc.GetEpreuve(doc.GetNbEpreuves() - 1)->AjouterTableau(n, t));
        }
    }
    lignes = {1};
    vtr::SelectionCadre cadre;
    // The message only informs: the job still goes through and returns true.
    ASSERT_TRUE(travail->Imprimer(nullptr, cadre));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("100")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("tableaux"));
}

TEST_F(Commande, ThePreviewShowsTheLogoAndItsPrintButtonPrintsTheSameChoices) {
    vtrtest::EcritureWmf w(0, 0, 400, 100, 1440);
    // Colours are written with red in the low byte, so 0x0000FF is a pure red, which the pixel
    // count below can tell from the black text.
    w.stylo(5, 0, 0).brosse(0, 0x0000FF).choisir(0).choisir(1).rectangle(0, 0, 400, 100);
    const auto o = w.octets();
    const std::string logo = dir.filePath("logo.wmf").toStdString();
    // The stream is a temporary, closed at the end of this statement, so the logo is complete on
    // the disk before the preview reads it.
    std::ofstream(logo, std::ios::binary)
        .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    ini.SetSection("ImprimeImp");
    ini.EcrireChaine("s_IM_Logo", logo);
    ini.EcrirePaire("pnt_IM_Logo", 700, 0);
    for (int k = 0; k < 5; ++k)
        doc.AfficherMessage("Ligne " + std::to_string(k), -1, -1, -1, -1, POSITION_DOCUMENT);
    vtr::SelectionCadre cadre;
    cadre.selection.lignes = 5;
    lignes = {0, 3};

    // Closed without printing: the next print asks again.
    ASSERT_TRUE(travail->Apercu(nullptr, cadre));
    EXPECT_EQ(apercus, 1);
    EXPECT_FALSE(travail->ASelectionGardee());
    // The messages are hidden while the preview is open and shown again after it.
    EXPECT_EQ(masques, (std::vector<bool>{true, false}));
    if (const char* sortie = std::getenv("VTR_IMAGES_ESSAI")) grab.save(QString(sortie) + "/apercu.png");
    // The logo, red, in the band at the top of page 1; the title under it.
    int rouges = 0, encre = 0;
    // Only the top eighth of the page is scanned. Strongly red pixels count for the logo and dark
    // ones for the title; the thresholds leave room for smoothed edges.
    for (int y = 0; y < grab.height() / 8; ++y)
        for (int x = 0; x < grab.width(); ++x) {
            const QColor c = grab.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++rouges;
            if (c.red() < 90 && c.green() < 90 && c.blue() < 90) ++encre;
        }
    EXPECT_GT(rouges, 50);
    EXPECT_GT(encre, 50);

    // Closed by its Print button: printed at once, without the dialog.
    imprimerDepuisApercu = true;
    ASSERT_TRUE(travail->Apercu(nullptr, cadre));
    // Two in all: one for each Apercu. A third would mean that the Print button had asked for the
    // choices again.
    EXPECT_EQ(dialogues, 2);
    EXPECT_EQ(apercus, 2);
    const QString t = lirePdf(dir.filePath("sortie.pdf"));
    EXPECT_TRUE(t.contains("Arnaud Jean") && t.contains("Ligne 4"));
    // The choices kept for the Print button serve once and are dropped after the job.
    EXPECT_FALSE(travail->ASelectionGardee());
}

// Through the tests' CUPS server (ctest's impression_cups).
TEST(Cups, TheDefaultQueuePrintsTheJobAsAPdf) {
    const QString dossier = qEnvironmentVariable("VTR_CUPS_DIR");
    if (dossier.isEmpty()) GTEST_SKIP() << "run by the impression_cups test with its CUPS server";
    // The file, when there is one, holds the reason why no server could be started, and the test
    // passes it on.
    QFile skip(dossier + "/skip");
    if (skip.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no CUPS server: " << skip.readAll().toStdString();
    CHoteModele hote;
    CDocVantrel doc;
    impressiontest::RemplirTournoi(doc);
    // A name of this run alone: other builds' queues may write beside it.
    const std::string nom = "CUPS" + std::to_string(::getpid()) + " essai";
    doc.m_Infos.m_Nom = nom;
    CFichierIni ini(hote.GetCheminParametres());
    vtr::CListesExtensions listes;
    vtr::CTravailImpression travail(doc, ini, listes, nullptr, nullptr);
    bool pdfDemande = false;
    // Should not be called in the first job, as there is a queue. The empty name it returns stands
    // for a cancelled choice.
    travail.choisirPdf = [&](QWidget*) {
        pdfDemande = true;
        return QString();
    };
    travail.message = [](QWidget*, const QString& t, QMessageBox::Icon) { ADD_FAILURE() << t.toStdString(); };
    travail.executer = [](QDialog& d) {
        if (auto* dlg = dynamic_cast<CDlgImprimer*>(&d)) {
            dlg->show();
            QTest::mouseClick(controle(dlg, vtr::IDC_MODE_TOUT), Qt::LeftButton);
            cliquer(dlg->Liste(), 0);
            cliquer(dlg->Liste(), 1);
            QTest::mouseClick(controle(dlg, vtr::IDC_OK), Qt::LeftButton);
            return dlg->result();
        }
        d.accept(); // the printer's own dialog: copies and range as they are
        return d.result();
    };
    // cups-pdf writes into the PDF folder of the job's owner.
    const QString sortie = QDir::homePath() + "/PDF";
    // Noted before the job, so that a file already there is not taken for its result.
    const QStringList avant = QDir(sortie).entryList({"*.pdf"});
    ASSERT_TRUE(travail.Imprimer(nullptr, {}));
    EXPECT_FALSE(pdfDemande);
    // Only the part before the space, such as CUPS1234, is looked for in file names, so the test
    // does not depend on how cups-pdf writes a space.
    EXPECT_EQ(travail.GetDestination(), "VantrelPDF");
    // The job's file, once cups-pdf has written it whole.
    const QString jeton = QString::fromStdString(nom.substr(0, nom.find(' ')));
    QString fichier, t;
    // Waits 100 ms at a time, 600 times at most, so about a minute besides the reading. A file
    // still being written lacks the name in its text and is read again on the next turn.
    for (int k = 0; k < 600 && !t.contains(QString::fromStdString(nom)); ++k) {
        QTest::qWait(100);
        for (const QString& f : QDir(sortie).entryList({"*.pdf"}))
            if (!avant.contains(f) && f.contains(jeton)) fichier = sortie + "/" + f;
        if (!fichier.isEmpty()) t = lirePdf(fichier);
    }
    ASSERT_FALSE(fichier.isEmpty()) << "no PDF from the queue in " << sortie.toStdString();
    // Removed before the checks on its text, so that a failed check does not leave it in the
    // owner's folder.
    QFile::remove(fichier);
    EXPECT_TRUE(t.contains(QString::fromStdString(nom))) << t.toStdString();
    EXPECT_TRUE(t.contains("Arnaud Jean") && t.contains("Total"));
    EXPECT_TRUE(t.contains("Page 2/2"));

    // The queue goes away while the referee chooses: the job offers a PDF
    // file instead of failing.
    const QString serveur = qEnvironmentVariable("CUPS_SERVER");
    QTemporaryDir dir;
    travail.choisirPdf = [&](QWidget*) {
        pdfDemande = true;
        return dir.filePath("repli.pdf");
    };
    // A copy of the earlier function: the new one ends by calling it, and calling travail.executer
    // there would call itself without end.
    const auto choixAvant = travail.executer;
    travail.executer = [&](QDialog& d) {
        // The queue is removed when the print dialog opens, after the job has started and before
        // its choices are accepted.
        if (dynamic_cast<CDlgImprimer*>(&d))
            QProcess::execute("lpadmin", {"-h", serveur, "-x", "VantrelPDF"});
        return choixAvant(d);
    };
    ASSERT_TRUE(travail.Imprimer(nullptr, {}));
    // It was still false after the first job, so it is this one that asked for a file.
    EXPECT_TRUE(pdfDemande);
    EXPECT_TRUE(lirePdf(dir.filePath("repli.pdf")).contains("Arnaud Jean"));
}

} // namespace
