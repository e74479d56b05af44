// A whole job written as a PDF at 600 dpi through Qt, read back by
// pdftotext (poppler-utils).

#include <gtest/gtest.h>

#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include "shell/extensions.h"
#include "shell/impression.h"
#include "shell/sortieimpression.h"
#include "tests/model/hotemodele.h"
#include "tests/shell/tournoiessai.h"

namespace {

// The final "-" makes pdftotext write to standard output, which is returned as UTF-8 text. The
// check for the tool is an EXPECT because an ASSERT cannot be used in a function that returns a
// value; without the tool the text comes back empty, so the callers' searches fail too.
QString lirePdf(const QString& chemin) {
    const QString outil = QStandardPaths::findExecutable("pdftotext");
    EXPECT_FALSE(outil.isEmpty()) << "pdftotext (Debian package poppler-utils) is needed";
    QProcess p;
    p.start(outil, {"-layout", chemin, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// An A4 PDF at 600 dpi with 5 mm margins.
struct Pdf {
    // Declaration order matters: the path is built from the folder and the writer from the path.
    // Destruction runs the other way, so the writer is gone before the folder is deleted.
    QTemporaryDir dir;
    QString chemin = dir.filePath("job.pdf");
    QPdfWriter pdf{chemin};
    Pdf() {
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    }
    // Kept for a look when VTR_IMAGES_ESSAI names a folder.
    void garder(const char* nom) const {
        // Call it once the job is written and while this object lives, since the folder and its
        // PDF vanish with it.
        if (const char* sortie = std::getenv("VTR_IMAGES_ESSAI"))
            QFile::copy(chemin, QString(sortie) + "/" + nom);
    }
};

// Three kinds of page are chosen and exactly three pages are expected, so each must fit on one;
// the "Page 2/3" looked for later depends on that.
TEST(PdfImpression, PlayersDrawAndPlanningReadBackFromThePdf) {
    CHoteModele hote;
    CDocVantrel doc;
    impressiontest::RemplirTournoi(doc);
    CFichierIni ini(hote.GetCheminParametres());
    vtr::CImpression job(doc, nullptr, nullptr);
    vtr::CSelectionImpression sel;
    vtr::CListesExtensions listes;
    sel.ConstruireEntrees(listes);
    sel.m_Mode = IMP_MODE_TOUT;
    for (int e : {vtr::PAGE_JOUEURS, vtr::PAGE_TABLEAU, vtr::PAGE_PLANNING})
        sel.Choisir(e, true);
    ini.SetSection("Affiche");
    ini.EcrireChaine("Critere", "110000110000000011100");

    Pdf p;
    QPdfWriter& pdf = p.pdf;
    const VtrMetriques m = vtr::MetriquesImpression(pdf, 1);
    job.LireStyles(ini, &m);
    // Narrow slots: the fifteen courts on one planning page.
    ini.SetSection("ImprimePln");
    ini.EcrirePaire("siz_Creneau", 120, 40);
    // Styles are read a second time because the slot size was written to the settings after the
    // first reading, and it must be in place before the pages are prepared.
    job.LireStyles(ini, &m);
    ASSERT_EQ(job.Preparer(sel, m, 1), 3);
    QString erreur;
    ASSERT_TRUE(vtr::ImprimerTravail(job, pdf, &erreur)) << erreur.toStdString();
    job.Terminer(false);
    p.garder("job.pdf");

    const QString t = lirePdf(p.chemin);
    EXPECT_TRUE(t.contains("Open de Printemps")) << t.toStdString();
    EXPECT_TRUE(t.contains("Page 2/3"));
    // The players in list order, then the total of the fees.
    int avant = -1;
    // Each name must be found further on than the one before. Starting from -1 also catches a
    // missing first name, as indexOf then gives -1, which is not greater.
    for (const char* nom : impressiontest::kNoms) {
        const int i = t.indexOf(QString::fromLatin1(nom) + " Jean");
        EXPECT_GT(i, avant) << nom;
        avant = i;
    }
    EXPECT_TRUE(t.contains("Total"));
    CMontant solde, especes, cheque;
    // Expected totals in centimes for k from 0 to 11: the balance is 12 x 1500 + 100 x 66 = 24600,
    // cash is 6 x 1000 = 6000 (odd k), cheques are 4 x 2250 = 9000 (k = 0, 3, 6, 9).
    for (int k = 0; k < 12; ++k) {
        solde.SetCentimes(solde.GetCentimes() + 1500 + 100 * k);
        especes.SetCentimes(especes.GetCentimes() + (k % 2 ? 1000 : 0));
        cheque.SetCentimes(cheque.GetCentimes() + (k % 3 ? 0 : 2250));
    }
    // The amounts are searched from this point on, so that an equal figure in a player's own row
    // above does not count.
    const int total = t.indexOf("Total");
    for (const CMontant* x : {&solde, &especes, &cheque})
        EXPECT_GT(t.indexOf(QString::fromLatin1(x->GetTexte().c_str()), total), total)
            << x->GetTexte();
    // The draw's players and the day's courts.
    EXPECT_GE(t.count("Arnaud J"), 1);
    EXPECT_TRUE(t.contains("Court 1") && t.contains("Court 15"));
}

// Unlike the test above, no slot size is set, so the planning may take several pages and the page
// count is taken from Preparer instead of being fixed.
TEST(PdfImpression, MessagesAndTheDefaultPlanningReadBack) {
    CHoteModele hote;
    CDocVantrel doc;
    impressiontest::RemplirTournoi(doc);
    for (int k = 0; k < 12; ++k)
        doc.AfficherMessage("Match non planifi\xE9 num\xE9ro " + std::to_string(k + 1), -1, -1, -1,
                            -1, POSITION_DOCUMENT);
    CFichierIni ini(hote.GetCheminParametres());
    vtr::CImpression job(doc, nullptr, nullptr);
    vtr::CSelectionImpression sel;
    vtr::CListesExtensions listes;
    sel.ConstruireEntrees(listes);
    sel.m_Mode = IMP_MODE_TOUT;
    sel.m_Cadre.selection.lignes = 12;
    sel.Choisir(vtr::PAGE_PLANNING, true);
    sel.Choisir(vtr::PAGE_MESSAGES, true);

    Pdf p;
    QPdfWriter& pdf = p.pdf;
    const VtrMetriques m = vtr::MetriquesImpression(pdf, 1);
    job.LireStyles(ini, &m);
    const int n = job.Preparer(sel, m, 1);
    // At least one page for each of the two kinds chosen.
    ASSERT_GE(n, 2);
    ASSERT_TRUE(vtr::ImprimerTravail(job, pdf, nullptr));
    job.Terminer(false);
    p.garder("planning.pdf");
    const QString t = lirePdf(p.chemin);
    for (int c = 1; c <= 15; ++c)
        EXPECT_TRUE(t.contains(QString("Court %1").arg(c))) << c;
    EXPECT_TRUE(t.contains(QString::fromUtf8("Mardi 2 Juin 2026")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Match non planifié numéro 12")));
    // Both markers take the same number, so this looks for the last page's footer: with n = 4,
    // "Page 4/4".
    EXPECT_TRUE(t.contains(QString("Page %1/%1").arg(n)));
}

} // namespace
