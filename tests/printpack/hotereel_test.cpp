// The pack loaded by the real host over a real French tennis tournament:
// its menu items, the fee dialog typed by the referee, the payment check
// in the messages window.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "model/docvantrel.h"
#include "model/echangeselection.h"
#include "model/epreuve.h"
#include "model/joueur.h"
#include "model/valeurstype.h"
#include "platform/inifile.h"
#include "platform/tempdir.h"
#include <QPdfWriter>

#include "platform/codepage.h"
#include "shell/documentmodele.h"
#include "shell/extensions.h"
#include "shell/impression.h"
#include "shell/sortieimpression.h"
#include "shell/surfaceqt.h"
#include "tests/printpack/pdf.h"
#include "tests/shell/tournoiessai.h"
#include "shell/fenetrehote.h"
#include "shell/hote.h"
#include "shell/interfacemodelehote.h"
#include "tests/common/fuitesqt.h"
#include "tests/printpack/application.h"

using namespace vtr;

namespace {

// Gives the model its settings path and a single document. m_Doc is null until the fixture has
// created the document, which it can do only after this object exists.
struct Interface : CInterfaceModeleHote {
    Interface(CHote& h, std::string ini) : CInterfaceModeleHote(h), m_Ini(std::move(ini)) {}
    std::string GetCheminParametres() const override { return m_Ini; }
    int GetNbDocuments() const override { return 1; }
    CDocVantrel* GetDocument(int n) const override { return n == 0 ? m_Doc : nullptr; }
    std::string m_Ini;
    CDocVantrel* m_Doc = nullptr;
};

// Stands in for the host's main window: it records the menu items the pack adds, with position and
// text at the same index, and answers with a selection the test can change. There is no real
// window and no list line to give.
struct Fenetre : IFenetreHote {
    VtrFenetre* GetFenetre() override { return nullptr; }
    bool AjouterMenu(int position, const std::string* texte, std::uint16_t) override {
        positions.push_back(position);
        textes.push_back(texte ? *texte : std::string());
        return true;
    }
    bool GetSelection(VtrDocument, ValeursSelection& s) override {
        s = selection;
        return true;
    }
    void SetSelection(VtrDocument, const SelectionLue&, std::uint16_t) override {}
    std::optional<int> GetLigneListe(VtrDocument, int) override { return std::nullopt; }
    ValeursSelection selection;
    std::vector<int> positions;
    std::vector<std::string> textes;
};

// Builds a working host around a private folder: libraries copied in, extensions searched,
// document created, then the pack initialised. The steps depend on each other in that order. The
// tests then act through menu commands and print jobs, and read the document's messages, the
// settings file or the printed pages.
class HoteReel : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("VTR_PROGRAM_DIR", dossier.path().c_str(), 1);
        namespace fs = std::filesystem;
        fs::copy_file(Type(), dossier.filePath(fs::path(Type()).filename().string()));
        // The pack is copied under this exact name because the tests look for it in the print
        // entries' library path and use it as the settings section.
        fs::copy_file(VTR_PRINTPACK_SO, dossier.filePath("VtrPrintPack32.so"));
        // The French type reads its age categories beside it.
        fs::copy_file(std::string(VTR_SOURCE) + "/types/vtrParam.ini",
                      dossier.filePath("vtrParam.ini"));
        // The search has to come after the copies, and before the document, which takes its type
        // from the extensions found; the check of the type's name confirms it.
        ASSERT_TRUE(hote.ChercherExtensions());
        // Set before the extensions are initialised, since that is when the pack adds the menu
        // items this window records.
        hote.SetFenetre(&fenetre);
        doc = std::make_unique<CDocVantrel>();
        interface.m_Doc = doc.get();
        ASSERT_EQ(doc->GetNomType(), NomType());
        modele = std::make_unique<CDocumentModele>(*doc, hote);
        // Needs the document's model, so it comes last.
        hote.Appels().InitialiserExtensions(*modele);
    }
    // SetUp calls this on the finished object, so a derived fixture can change the type without
    // repeating the setup.
    virtual const char* Type() const { return VTR_TYPESFR_SO; }
    virtual const char* NomType() const { return "FFT"; }
    void TearDown() override {
        // The model was built on *doc and therefore goes first.
        modele.reset();
        doc.reset();
        ::unsetenv("VTR_PROGRAM_DIR");
    }

    std::uint32_t Commande(std::string_view texte) {
        for (const ElementMenu& e : hote.Menus().GetElements())
            if (e.texte == texte) return e.commande;
        // 0 stands for not found, so tests check a command against 0 before they use it.
        return 0;
    }
    std::vector<std::string> Lignes() const {
        std::vector<std::string> t;
        for (int i = 0; i < doc->GetMessages().GetNbLignes(); ++i)
            t.push_back(doc->GetMessages().GetLigne(i)->m_Texte);
        return t;
    }
    void Epreuve(std::uint32_t consolation = 0) {
        // Each event is added at the end with a code of its own, 100 for the first, 101 for the
        // next. A non-zero consolation value marks events whose entries the fee count leaves out.
        CEpreuve e(doc->GetTypes(), static_cast<std::uint16_t>(100 + doc->GetNbEpreuves()));
        e.m_Consolation = consolation;
        ASSERT_TRUE(doc->AjouterEpreuve(doc->GetNbEpreuves(), e));
    }
    // Amounts are in cents here, unlike the euros of the fake host's records. Bit n of epreuves
    // enters event n.
    void Joueur(const char* nom, std::uint32_t epreuves, std::int32_t especes,
                std::int32_t cheque, const char* naissance = "") {
        CJoueur j(doc->GetTypes(), false);
        j.m_Nom.Set(nom);
        j.m_Prenom.Set("Jean");
        j.m_Naissance.SetTexte(naissance);
        const int i = doc->AjouterJoueur(doc->GetNbJoueurs(), j, nullptr, false, false);
        ASSERT_GE(i, 0);
        // Entries and payments are written on the document's own player after the insertion, found
        // by the index it returned.
        doc->GetJoueur(i)->m_Inscriptions = epreuves;
        doc->GetJoueur(i)->m_Especes.SetCentimes(especes);
        doc->GetJoueur(i)->m_Cheque.SetCentimes(cheque);
    }

    // Declaration order matters: the host needs the folder's path and the interface needs the
    // host. Destruction runs backwards, so the document and its model go before the host they use.
    vtr::TempDir dossier{"vtrpackhote"};
    CHote hote{dossier.path(), dossier.filePath("Vantrel")};
    Interface interface{hote, std::string(VTR_SOURCE) + "/types/vtrParam.ini"};
    CInterfaceModeleFixee installe{interface};
    Fenetre fenetre;
    std::unique_ptr<CDocVantrel> doc;
    std::unique_ptr<CDocumentModele> modele;
};

} // namespace

// Follows the fees from typing to checking: the dialog stores the adults' amounts, a first check
// finds the young player's fee missing, and a second check with the full table compares the
// payments. The French locale stays on throughout, so a number read or written with the C
// library's separator would show up.
TEST_F(HoteReel, FeesTypedUnderAFrenchLocaleAndThePaymentCheck) {
    QApplication& app = Application();
    const std::string avant = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "fr_FR.UTF-8"), nullptr);
    // The help item and, on this host, the tools items.
    EXPECT_EQ(fenetre.textes.size(), 4u);
    // Items are found by their full text, with the mnemonic "&" and in code page 1252, where 0xE9
    // is the accented e.
    const std::uint32_t engagements = Commande("&Engagements ...");
    const std::uint32_t verification = Commande("&V\xE9rification r\xE8glements");
    ASSERT_NE(engagements, 0u);
    ASSERT_NE(verification, 0u);
    // The fake window answers with this selection, so the fee item is asked about while the
    // players' view is shown.
    fenetre.selection.vues = VUE_JOUEURS;
    EXPECT_TRUE(hote.Appels().IsMenuActif(*modele, engagements));

    Epreuve();
    Epreuve();
    Epreuve(1);
    // A tournament without dates; adults: one born long ago, one without a
    // birth date; a young player of 12.
    Joueur("ADULTE", 0b001, 1250, 0, "01/01/1980");
    Joueur("SANSDATE", 0b011, 0, 2000);
    Joueur("TROP", 0b001, 2000, 0);
    Joueur("JEUNE", 0b101, 500, 0, "01/06/2014");

    // The referee types the adults' fees in the dialog.
    bool vu = false;
    // Queued before the menu call, which does not return until the dialog closes; the dialog's
    // event loop runs it.
    QTimer::singleShot(0, &app, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        vu = true;
        // The two fields are the adults' fees for one and for two entries, stored at indexes 4 and
        // 5 of the table.
        auto* un = d->findChild<QLineEdit*>("1054");
        auto* deux = d->findChild<QLineEdit*>("1055");
        ASSERT_TRUE(un && deux);
        QTest::keyClicks(un, "12,50");
        // The euro sign is outside Latin-1, so it is sent as a key event that carries its text
        // instead of through keyClicks.
        QTest::sendKeyEvent(QTest::Click, un, Qt::Key_unknown, QString::fromUtf8("€"),
                            Qt::NoModifier);
        EXPECT_EQ(un->text(), QString::fromUtf8("12,50€"));
        // The letter O in place of a zero is deliberate: the amount has to be stored as 2000.
        QTest::keyClicks(deux, QString::fromUtf8("2O"));
        QTest::mouseClick(d->findChild<QPushButton*>("IDOK"), Qt::LeftButton);
    });
    hote.Appels().AppelerMenu(*modele, engagements);
    ASSERT_TRUE(vu);
    vtr::IniFile ini(dossier.filePath("vantrel.ini"));
    // Stored in cents, so no decimal separator of the locale can get into the file.
    EXPECT_EQ(ini.getString("VtrPrintPack32", "T00000000-00000000"),
              "0;0;0;0;1250;2000;0;0;0;0;0;0;");

    // The young player's fee for two counted entries is not set: told
    // once; nothing else.
    hote.Appels().AppelerMenu(*modele, verification);
    std::vector<std::string> l = Lignes();
    ASSERT_FALSE(l.empty());
    // The line speaks of one entry, since the consolation is not counted, and it must appear once.
    const auto n = std::count_if(l.begin(), l.end(), [](const std::string& s) {
        return s.find("de 1 inscription(s) pour les jeunes") != std::string::npos;
    });
    EXPECT_EQ(n, 1);
    // While a needed fee is missing, payments are not compared, so TROP's excess is not told yet.
    // A find result of 0 means that the line starts with the word.
    EXPECT_EQ(std::count_if(l.begin(), l.end(),
                            [](const std::string& s) { return s.find("Adulte") == 0; }),
              0);

    // With the young fee set: the payments too high and too low.
    ini.setString("VtrPrintPack32", "T00000000-00000000", "600;0;0;0;1250;2000;0;0;0;0;0;0;");

    // The table was changed in the file behind the pack's back, so the result also shows that the
    // check reads its fees afresh. The young player's fee for one entry is now 6.00.
    hote.Appels().AppelerMenu(*modele, verification);
    l = Lignes();
    // The host names the player after the line.
    EXPECT_NE(std::find(l.begin(), l.end(),
                        "Adulte 1 inscription   - R\xE8glement total de 20.00 euros trop important"
                        " (TROP Jean)"),
              l.end());
    EXPECT_NE(std::find(l.begin(), l.end(),
                        "Jeune 1 inscription   - R\xE8glement total de 5.00 euros insuffisant"
                        " (JEUNE Jean)"),
              l.end());
    // The search is for the player's name in capitals, so lines that begin with the category
    // "Adulte" do not match. An exact payment gives no line.
    EXPECT_EQ(std::find_if(l.begin(), l.end(),
                           [](const std::string& s) { return s.find("ADULTE") != std::string::npos; }),
              l.end());
    std::setlocale(LC_ALL, avant.c_str());
}

namespace {

// The print dialog's line of one of the pack's titles, -1 when none.
int EntreePack(const CSelectionImpression& sel, const std::string& titre) {
    // The title alone could belong to another library, so the library's path has to match too. The
    // position found is what Choisir expects.
    const auto& e = sel.GetEntrees();
    for (std::size_t i = 0; i < e.size(); ++i)
        if (e[i].titre == titre && e[i].bibliotheque.find("VtrPrintPack32") != std::string::npos)
            return static_cast<int>(i);
    return -1;
}

std::vector<std::string> TextesPage(const SurfaceEnregistree& page) {
    // Keeps the text operations in the order they were drawn and leaves out lines, rectangles and
    // the like. The strings stay in code page 1252.
    std::vector<std::string> t;
    for (const OperationSurface& o : page.operations())
        if (o.dessin.genre == GenreDessin::Texte || o.dessin.genre == GenreDessin::TexteDansRect)
            t.push_back(o.dessin.texte);
    return t;
}

} // namespace

TEST_F(HoteReel, SheetsThroughThePrintEngineToPdfAndPreview) {
    Application();
    // These dates decide the fee key: the table written below is found because its key holds the
    // same two dates.
    doc->m_Infos.m_Nom.Set("Open de Printemps");
    doc->m_Infos.m_Debut.SetTexte("05/07/2027");
    doc->m_Infos.m_Fin.SetTexte("14/07/2027");
    Epreuve();
    Joueur("MARTIN", 0b1, 1250, 0, "01/01/1980");
    Joueur("DURAND", 0b1, 0, 0, "01/01/1985");
    vtr::IniFile(dossier.filePath("vantrel.ini"))
        .setString("VtrPrintPack32", "T05072027-14072027", "0;0;0;0;1250;0;0;0;0;0;0;0;");

    CSelectionImpression sel;
    sel.ConstruireEntrees(hote.Listes());
    sel.m_Mode = IMP_MODE_TOUT;
    // The pack's sheets come after at least four other entries of the print dialog.
    ASSERT_GE(EntreePack(sel, "Informations tournoi"), 4);
    sel.Choisir(EntreePack(sel, "Informations tournoi"), true);
    sel.Choisir(EntreePack(sel, "Bilan financier"), true);
    const std::string chemin = dossier.filePath("engine.pdf");
    QPdfWriter pdf(QString::fromStdString(chemin));
    // Resolution, page size and margins are set before the metrics are taken from the writer, as
    // they decide what is measured. The 5 mm margins come back in the positions checked below.
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    const VtrMetriques m = MetriquesImpression(pdf, 1);
    CImpression job(*doc, modele.get(), &hote.Appels());
    {
        // The inner block ends this surface before the job paints on the same writer, because Qt
        // allows one active painter per device.
        SurfaceQt attributs(pdf);
        // Preparer returns the number of pages, here one for each sheet chosen.
        ASSERT_EQ(job.Preparer(sel, m, 1, attributs.table()), 2);
    }
    QString erreur;
    ASSERT_TRUE(ImprimerTravail(job, pdf, &erreur)) << erreur.toStdString();
    job.Terminer(false);

    const std::vector<factice::Mot> mots = factice::MotsPdf(chemin);
    // Finds the first word on a page that matches exactly, or null. Pages count from 0, and the
    // pointer is into mots, which must stay as it is.
    auto mot = [&](const std::string& t, int page) -> const factice::Mot* {
        for (const factice::Mot& x : mots)
            if (x.page == page && x.texte == t) return &x;
        return nullptr;
    };
    // Points per millimetre, about 2.835, since the words' positions are in points and the layout
    // is in millimetres.
    constexpr double kPt = 72.0 / 25.4;
    // The labels of the tournament sheet on its 14-point grid (6.1 mm a
    // line): "Date" on line 13, "Club" on 15, "Ligue" on 19, in one column
    // 10 mm inside the printable area.
    const factice::Mot *date = mot("Date", 0), *club = mot("Club", 0), *ligue = mot("Ligue", 0);
    ASSERT_TRUE(date && club && ligue);
    EXPECT_NEAR(club->yMin - date->yMin, 2 * 6.1 * kPt, 0.5);
    EXPECT_NEAR(ligue->yMin - date->yMin, 6 * 6.1 * kPt, 0.5);
    // 15 mm is the 5 mm page margin plus the 10 mm column offset, about 42.5 points.
    EXPECT_NEAR(date->xMin, 15 * kPt, 1.0);
    EXPECT_NEAR(club->xMin, date->xMin, 0.3);
    // The values 50 mm to the right, on their labels' lines.
    const factice::Mot* du = mot("du", 0);
    ASSERT_NE(du, nullptr);
    EXPECT_NEAR(du->xMin - date->xMin, 50 * kPt, 1.0);
    EXPECT_NEAR(du->yMax, date->yMax, 0.5);
    // The summary in euros on a French tournament.
    const factice::Mot* solde = mot("Solde", 1);
    // Makes sure the second page is the summary before a euro sign is looked for on it.
    ASSERT_NE(solde, nullptr);
    bool euro = false;
    // The words read from the PDF are UTF-8, so the euro sign is three bytes here and not the
    // single 0x80 of the pack's own strings.
    for (const factice::Mot& x : mots)
        if (x.page == 1 && x.texte.find("\xE2\x82\xAC") != std::string::npos) euro = true;
    EXPECT_TRUE(euro);

    // The preview records the same pages.
    CImpression apercu(*doc, modele.get(), &hote.Appels());
    {
        SurfaceQt attributs(pdf);
        ASSERT_EQ(apercu.Preparer(sel, m, 1, attributs.table()), 2);
    }
    // Records each page's drawing operations instead of writing a file; pdf serves as the device
    // the pages are laid out for.
    const auto pages = EnregistrerTravail(apercu, pdf);
    apercu.Terminer(false);
    ASSERT_EQ(pages.size(), 2u);
    for (int p = 0; p < 2; ++p) {
        // Both sides become UTF-8 without blanks, then their bytes are sorted. Drawing order and
        // reading order differ, so the comparison is of what the page contains and not of where it
        // stands.
        std::string enregistre, lu;
        for (const std::string& t : TextesPage(*pages[static_cast<std::size_t>(p)]))
            for (char ch : cp1252ToUtf8(t))
                if (ch != ' ' && ch != '\n') enregistre += ch;
        for (const factice::Mot& x : mots)
            if (x.page == p) lu += x.texte;
        // pdftotext reads the page's words in reading order; every word
        // recorded is there, and nothing else.
        std::string a = enregistre, b = lu;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b) << "page " << p;
    }
}

namespace {

// The same fixture with the Swiss type library; SetUp checks that the document really took that
// type.
class HoteSuisse : public HoteReel {
protected:
    const char* Type() const override { return VTR_TYPESCH_SO; }
    const char* NomType() const override { return "Swiss"; }
};

} // namespace

TEST_F(HoteSuisse, ASwissTournamentPrintsNoEuroSign) {
    Application();
    Epreuve();
    // MULLER paid 20.00 and MEIER 12.50 against a fee of 12.50, so one payment is exact and the
    // other gives a line in the check at the end.
    Joueur("MULLER", 0b1, 2000, 0, "01/01/1980");
    Joueur("MEIER", 0b1, 1250, 0, "01/01/1981");
    vtr::IniFile(dossier.filePath("vantrel.ini"))
        .setString("VtrPrintPack32", "T00000000-00000000", "0;0;0;0;1250;0;0;0;0;0;0;0;");
    CSelectionImpression sel;
    sel.ConstruireEntrees(hote.Listes());
    sel.m_Mode = IMP_MODE_TOUT;
    sel.Choisir(EntreePack(sel, "Bilan financier"), true);
    QPdfWriter pdf(QString::fromStdString(dossier.filePath("suisse.pdf")));
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    const VtrMetriques m = MetriquesImpression(pdf, 1);
    CImpression apercu(*doc, modele.get(), &hote.Appels());
    {
        SurfaceQt attributs(pdf);
        // One sheet chosen, one page. The surface is again closed before the job is recorded on
        // the same writer.
        ASSERT_EQ(apercu.Preparer(sel, m, 1, attributs.table()), 1);
    }
    const auto pages = EnregistrerTravail(apercu, pdf);
    apercu.Terminer(false);
    ASSERT_EQ(pages.size(), 1u);
    bool montant = false;
    for (const std::string& t : TextesPage(*pages[0])) {
        EXPECT_EQ(t.find('\x80'), std::string::npos) << t;
        // Two payers at 12.50, with a blank where the sign would be. Without this find, a page
        // with no amounts at all would also pass the check for the euro sign.
        if (t == "25.00 ") montant = true;
    }
    EXPECT_TRUE(montant);
    // The payment check speaks of amounts, not of euros.
    hote.Appels().AppelerMenu(*modele, Commande("&V\xE9rification r\xE8glements"));
    bool ligne = false;
    for (const std::string& l : Lignes()) {
        EXPECT_EQ(l.find("euros"), std::string::npos) << l;
        // The two blanks show where "euros" stands on a French line. Finding MULLER's line proves
        // that the check ran and did not pass by saying nothing.
        if (l.find("20.00  trop important") != std::string::npos) ligne = true;
    }
    EXPECT_TRUE(ligne);
}

TEST_F(HoteReel, EventSheetTakesItsSeriesFromTheRankingType) {
    Application();
    Epreuve();
    Joueur("MARTIN", 0b1, 0, 0, "01/01/1980");
    CSelectionImpression sel;
    sel.ConstruireEntrees(hote.Listes());
    sel.m_Mode = IMP_MODE_TOUT;
    sel.Choisir(EntreePack(sel, "Informations epreuves"), true);
    QPdfWriter pdf(QString::fromStdString(dossier.filePath("epreuves.pdf")));
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    const VtrMetriques m = MetriquesImpression(pdf, 1);
    CImpression apercu(*doc, modele.get(), &hote.Appels());
    {
        SurfaceQt attributs(pdf);
        // One event gives one page.
        ASSERT_EQ(apercu.Preparer(sel, m, 1, attributs.table()), 1);
    }
    const auto pages = EnregistrerTravail(apercu, pdf);
    apercu.Terminer(false);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> t = TextesPage(*pages[0]);
    // The French tennis type's own names, not the built-in ones.
    EXPECT_NE(std::find(t.begin(), t.end(), "  4e s\xE9rie"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "  2e s\xE9rie"), t.end());
    EXPECT_EQ(std::find(t.begin(), t.end(), "  4\xE8me s\xE9rie"), t.end());
}

TEST_F(HoteReel, ScoreSheetAndSummonsThroughTheEngineStandOnTheirGrid) {
    Application();
    // Fills the document with players and planned matches; the names and times looked up below
    // come from it.
    impressiontest::RemplirTournoi(*doc);
    CSelectionImpression sel;
    sel.ConstruireEntrees(hote.Listes());
    sel.m_Mode = IMP_MODE_TOUT;
    // The score sheet becomes page 0 and the daily summons page 1, which the word searches below
    // rely on.
    sel.Choisir(EntreePack(sel, "Feuilles de pointage"), true);
    sel.Choisir(EntreePack(sel, "Convocations journali\xE8res (t\xE9l)"), true);
    const std::string chemin = dossier.filePath("pointage_moteur.pdf");
    QPdfWriter pdf(QString::fromStdString(chemin));
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    const VtrMetriques m = MetriquesImpression(pdf, 1);
    CImpression job(*doc, modele.get(), &hote.Appels());
    {
        SurfaceQt attributs(pdf);
        // The second day only has planned matches: one page each.
        ASSERT_EQ(job.Preparer(sel, m, 1, attributs.table()), 2);
    }
    QString erreur;
    ASSERT_TRUE(ImprimerTravail(job, pdf, &erreur)) << erreur.toStdString();
    job.Terminer(false);
    const std::vector<factice::Mot> mots = factice::MotsPdf(chemin);
    constexpr double kPt = 72.0 / 25.4;
    auto mot = [&](const std::string& t, int page) -> const factice::Mot* {
        for (const factice::Mot& x : mots)
            if (x.page == page && x.texte == t) return &x;
        return nullptr;
    };
    // Score sheet: the 10:00 and 14:00 blocks five lines (22 mm) apart, in
    // the time column, their players on the block's first line.
    const factice::Mot *dix = mot("10:00", 0), *quatorze = mot("14:00", 0);
    ASSERT_TRUE(dix && quatorze);
    // Five lines of 4.4 mm are 22 mm, about 62.4 points.
    EXPECT_NEAR(quatorze->yMin - dix->yMin, 5 * 4.4 * kPt, 0.6);
    EXPECT_NEAR(quatorze->xMin, dix->xMin, 0.3);
    const factice::Mot *arnaud = mot("Arnaud", 0), *charpentier = mot("Charpentier", 0);
    ASSERT_TRUE(arnaud && charpentier);
    // The bottom edges are compared to show that the player stands on the same line as the time.
    EXPECT_NEAR(arnaud->yMax, dix->yMax, 0.6);
    EXPECT_NEAR(charpentier->xMin, arnaud->xMin, 0.3);
    EXPECT_NEAR(charpentier->yMax, quatorze->yMax, 0.6);
    // The daily summons, landscape: one line per player, 4.4 mm apart.
    const factice::Mot* a = mot("Arnaud", 1);
    const factice::Mot* b = mot("Bernard", 1);
    ASSERT_TRUE(a && b);
    // The distance is taken without its sign, so the test does not depend on which of the two
    // players is listed first. One line is 4.4 mm, about 12.5 points.
    EXPECT_NEAR(std::abs(a->yMin - b->yMin), 4.4 * kPt, 0.5);
    EXPECT_NEAR(a->xMin, b->xMin, 0.3);
}
