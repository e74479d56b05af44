/*
 * Loads the label and card print libraries and calls their exported Print against a fake host.
 * Players and teams are entered in the fake host first; printing then gives either drawing
 * operations recorded by page or a PDF whose words are read back with their positions. Label
 * settings travel through vantrel.ini in a temporary folder that an environment variable names, so
 * it has to be set before Print runs. Further tests call the settings and centimetre functions
 * directly, or operate the options dialog while Print waits in it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/inifile.h"
#include "platform/sharedlibrary.h"
#include "platform/tempdir.h"
#include "print/labels/noyau/etiquettes.h"
#include "tests/printpack/hotefactice.h"
#include "tests/printpack/pdf.h"
#include "tests/printpack/travail.h"
#include "tests/common/fuitesqt.h"
#include "tests/printpack/application.h"

using namespace factice;
using namespace vtr::etiquettes;

namespace {

// Fixture with a fresh fake host, a private settings folder and an opened label library. The print
// pointer belongs to the library in bib, so opening another one there means fetching it again.
class Etiquettes : public ::testing::Test {
protected:
    void SetUp() override {
        // The players, events and teams live outside the fixture, so without this reset those of
        // an earlier test would be printed too.
        Reinitialiser();
        ::setenv("VTR_PROGRAM_DIR", dossier.path().c_str(), 1);
        hote = Table();
        ASSERT_TRUE(bib.open(VTR_LABELS_SO)) << bib.message();
        print = bib.function<FonctionPrint>("Print");
        ASSERT_NE(print, nullptr);
    }
    // The folder disappears with the fixture, so the variable must not go on naming it for later
    // tests of the process.
    void TearDown() override { ::unsetenv("VTR_PROGRAM_DIR"); }
    // Returns a new object on each call, so that a check does not rest on the one used for
    // writing.
    vtr::IniFile Ini() const { return vtr::IniFile(dossier.filePath("vantrel.ini")); }

    vtr::TempDir dossier{"vtrlabels"};
    FonctionsHote hote{};
    vtr::SharedLibrary bib;
    FonctionPrint print = nullptr;
};

// The labels of a page: their name texts with their rectangles.
std::vector<const vtr::OperationSurface*> Noms(const Resultat& r, int page) {
    // The pointers lead into r.operations, so the result has to outlive the returned vector. The
    // rfind call with position 0 is a test for the prefix.
    std::vector<const vtr::OperationSurface*> out;
    for (const vtr::OperationSurface& o : r.operations[static_cast<std::size_t>(page)])
        if (o.dessin.genre == vtr::GenreDessin::TexteDansRect &&
            o.dessin.texte.rfind("JOUEUR", 0) == 0)
            out.push_back(&o);
    return out;
}

} // namespace

TEST_F(Etiquettes, FortyFiveIndividualsOnTheDefaultGridGiveThreePages) {
    // The default grid has 3 columns and 7 rows, 21 labels: 45 players fill two pages and leave 3
    // for the third.
    for (int i = 0; i < 45; ++i) {
        DllJoueur& j = Joueur(("JOUEUR" + std::to_string(i)).c_str(), "Jean");
        Ecrire(j.adresse1, "1 rue des Lilas");
        // Even-numbered players get no second address line, among them player 0, whose label is
        // examined below.
        if (i % 2) Ecrire(j.adresse2, "Batiment B");
        Ecrire(j.codePostal, "75001");
        Ecrire(j.ville, "Paris");
        // One team is added in the middle of the players and one at the end; neither may appear or
        // change the count of 45.
        if (i == 10) Equipe("EQUIPE A", {0, 1});
    }
    Equipe("EQUIPE B", {2, 3});
    const Resultat r = Imprimer(print, hote, 0, IMP_MODE_TOUT);
    ASSERT_EQ(r.pages, 3);
    EXPECT_EQ(r.orientation, 1);
    EXPECT_EQ(Noms(r, 0).size(), 21u);
    EXPECT_EQ(Noms(r, 1).size(), 21u);
    ASSERT_EQ(Noms(r, 2).size(), 3u);
    for (int p = 0; p < 3; ++p)
        EXPECT_FALSE(std::any_of(r.operations[static_cast<std::size_t>(p)].begin(),
                                 r.operations[static_cast<std::size_t>(p)].end(),
                                 [](const vtr::OperationSurface& o) {
                                     return o.dessin.texte.find("EQUIPE") != std::string::npos;
                                 }));
    // At 254 dpi one unit is 0.1 mm, measured from the printable area that
    // starts 5 mm inside the sheet: the first label at 10 mm, 60 x 35 mm,
    // the second 65 mm right of it, the second row 40 mm lower.
    const std::vector<const vtr::OperationSurface*> n = Noms(r, 0);
    // 10 mm on the sheet less the 5 mm outside the printable area leaves 5 mm, or 50 units. Adding
    // 600 and 350 units gives the right and bottom edges 650 and 400.
    EXPECT_EQ(n[0]->dessin.rectP, (VtrRect{50, 50, 650, 400}));
    EXPECT_EQ(n[1]->dessin.rectP, (VtrRect{700, 50, 1300, 400}));
    // Index 3 opens the second row, as a row holds three labels; its top is 50 + 400 = 450.
    EXPECT_EQ(n[3]->dessin.rectP, (VtrRect{50, 450, 650, 800}));
    // A player without a second address line gets three lines.
    int lignes = 0;
    // Counts the texts whose rectangle starts at the left edge and within the height of the first
    // label: the name, the street, and postal code with town on one line.
    for (const vtr::OperationSurface& o : r.operations[0])
        if (o.dessin.genre == vtr::GenreDessin::TexteDansRect && o.dessin.rectP.gauche == 50 &&
            o.dessin.rectP.haut >= 50 && o.dessin.rectP.haut < 400)
            ++lignes;
    EXPECT_EQ(lignes, 3);
    // Mode 2: one blank page.
    const Resultat v = Imprimer(print, hote, 0, IMP_MODE_VIERGE);
    EXPECT_EQ(v.pages, 1);
    EXPECT_TRUE(Noms(v, 0).empty());
}


TEST_F(Etiquettes, SettingsOfAnyContentAreBroughtInRange) {
    vtr::IniFile ini = Ini();
    // Numbers are stored in hexadecimal. FF is 255 and is brought down to the maximum of 5
    // columns, while the 0 rows below are raised to 1.
    ini.setString(kSection, "nX", "FF");
    ini.setString(kSection, "nY", "0");
    ini.setString(kSection, "Taille", "7FFFFFFF;zz");
    // Not a complete pair, so the left margin comes back as its default of 100, which is 10 mm.
    ini.setString(kSection, "Marge", "-5");
    ini.setString(kSection, "FontNom", "broken");
    // The first field is the size in points. It is far too large here, and the size read back is
    // the default of 14.
    ini.setString(kSection, "FontAdr", "FFFFFF;1;0;0;0;");
    ini.setString(kSection, "Orientation", "9");
    const CEtiquettes e = LireReglages(dossier.filePath("vantrel.ini"));
    EXPECT_EQ(e.nX, 5);
    EXPECT_EQ(e.nY, 1);
    EXPECT_EQ(e.largeur, 600); // unreadable pair: the default
    EXPECT_EQ(e.margeGauche, 100);
    EXPECT_EQ(e.nom.points, 14);
    EXPECT_EQ(e.adresse.points, 14);
    EXPECT_EQ(e.orientation, 1);
    EXPECT_TRUE(e.Valide());
    // What is written reads back.
    CEtiquettes f;
    f.nX = 2;
    f.largeur = 650;
    f.nom.nom = "Liberation Serif";
    ASSERT_TRUE(EcrireReglages(dossier.filePath("vantrel.ini"), f));
    // 650 is 28A in hexadecimal (2 x 256 + 8 x 16 + 10), and the default height of 350 is 15E.
    EXPECT_EQ(Ini().getString(kSection, "Taille"), "28A;15E");
    EXPECT_EQ(Ini().getString(kSection, "nX"), "02");
    const CEtiquettes g = LireReglages(dossier.filePath("vantrel.ini"));
    EXPECT_EQ(g.nX, 2);
    EXPECT_EQ(g.largeur, 650);
    // The first field E is 14 points and the second, 2BC, is the weight 700 checked below.
    EXPECT_EQ(Ini().getString(kSection, "FontNom"), "E;2BC;0;0;20;Liberation Serif");
    EXPECT_EQ(g.nom.nom, "Liberation Serif");
    EXPECT_EQ(g.nom.graisse, 700);
}

TEST(ValeurCm, CentimetresShownAndRead) {
    // The integer counts tenths of a millimetre, so 100 of them make a centimetre and 650 reads
    // 6,50.
    EXPECT_EQ(FormaterCm(650, ','), "6,50");
    // Zero is shown as an empty field, and LireCm turns an empty text back into 0.
    EXPECT_EQ(FormaterCm(0, ','), "");
    // The whole part of -50 / 100 is 0 and carries no sign, so the minus has to be written
    // separately.
    EXPECT_EQ(FormaterCm(-50, ','), "-0,50");
    EXPECT_EQ(FormaterCm(5, '.'), "0.05");
    // Fewer decimals are filled up, a third one is cut off and not rounded, and text that is no
    // number or is too large gives 0.
    const std::pair<const char*, int> cas[] = {{"6,5", 650}, {"0,05", 5}, {"", 0},  {"3", 300},
                                               {"-0,5", -50}, {"12,345", 1234}, {"99999999999", 0},
                                               {"abc", 0}};
    for (auto [texte, valeur] : cas)
        EXPECT_EQ(LireCm(texte, ','), valeur) << texte;
}

TEST_F(Etiquettes, DialogKeepsOutOfRangeValuesOpenAndStoresWhatIsTyped) {
    QApplication& app = Application();
    // The dialog shows and reads the decimal sign of the default locale. The C locale is put back
    // at the end so that later tests do not inherit the comma.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    vtr::SurfaceEnregistree reference(A4());
    DllImpression req{};
    req.taille = kTailleDllImpression;
    // This phase opens the options dialog instead of printing.
    req.phase = IMP_OPTIONS;
    req.attributs = reference.table();
    bool restaOuvert = false;
    QString total, droite;
    // Print does not return while its dialog is open, so the input is queued beforehand. The timer
    // fires in the dialog's own event loop, and the captured locals are still alive because Print
    // has not returned.
    QTimer::singleShot(0, &app, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        // Setting the variable to a folder saves a picture of the dialog; without it nothing is
        // written.
        if (const char* images = std::getenv("VTR_APERCUS"))
            d->grab().save(QString(images) + "/dialogue1073.png");
        auto* nX = d->findChild<QLineEdit*>("1008");
        auto* largeur = d->findChild<QLineEdit*>("1011");
        auto* ok = d->findChild<QPushButton*>("IDOK");
        ASSERT_TRUE(nX && largeur && ok);
        EXPECT_EQ(largeur->text(), "6,00");
        // Selecting the old text first makes the typed digit replace it instead of being added to
        // it.
        nX->selectAll();
        QTest::keyClicks(nX, "6");
        QTest::mouseClick(ok, Qt::LeftButton);
        // 6 columns exceed the maximum of 5, so OK must leave the dialog open for a correction.
        restaOuvert = d->isVisible();
        nX->selectAll();
        QTest::keyClicks(nX, "2");
        largeur->selectAll();
        QTest::keyClicks(largeur, "6,5");
        // Read before the final click, while the dialog and its labels still exist. Two columns of
        // seven rows give 14.
        total = d->findChild<QLabel*>("1010")->text();
        // 210 mm - (2 x 65 + 5 + 10) mm of the sheet.
        droite = d->findChild<QLabel*>("1012")->text();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(print(M().jeton, nullptr, &hote, &req), 1);
    EXPECT_TRUE(restaOuvert);
    EXPECT_EQ(total, "14");
    // 210 - 145 leaves 65 mm, shown in centimetres.
    EXPECT_EQ(droite, "6,50");
    EXPECT_EQ(Ini().getString(kSection, "nX"), "02");
    EXPECT_EQ(Ini().getString(kSection, "Taille"), "28A;15E");
    QLocale::setDefault(QLocale::c());
}

TEST_F(Etiquettes, LabelsInPdfStandAtTheirMillimetres) {
    // Five labels fill the first row of three and begin a second, so both the column and the row
    // distance can be measured.
    for (int i = 0; i < 5; ++i) {
        DllJoueur& j = Joueur(("JOUEUR" + std::to_string(i)).c_str(), "Jean");
        Ecrire(j.adresse1, "1 rue des Lilas");
        Ecrire(j.codePostal, "75001");
        Ecrire(j.ville, "Paris");
    }
    const std::string pdf = dossier.filePath("etiquettes.pdf");
    ASSERT_EQ(ImprimerPdf(print, hote, 0, IMP_MODE_TOUT, pdf), 1);
    const std::vector<Mot> mots = MotsPdf(pdf);
    // A PDF point is 1/72 inch and an inch is 25.4 mm, so 10 mm are about 28.3 points.
    constexpr double kPt = 72.0 / 25.4;
    std::vector<const Mot*> noms;
    for (const Mot& m : mots)
        if (m.texte.rfind("JOUEUR", 0) == 0) noms.push_back(&m);
    ASSERT_EQ(noms.size(), 5u);
    // 10 mm from the sheet's left and top edges, 65 mm across, 40 mm down.
    EXPECT_NEAR(noms[0]->xMin, 10 * kPt, 1.5);
    EXPECT_NEAR(noms[0]->yMin, 10 * kPt, 1.5);
    // Distances between two names get a tighter tolerance than absolute positions, because the gap
    // between a rectangle's edge and its glyphs is the same for both and cancels out.
    EXPECT_NEAR(noms[1]->xMin - noms[0]->xMin, 65 * kPt, 0.5);
    EXPECT_NEAR(noms[3]->yMin - noms[0]->yMin, 40 * kPt, 0.5);
    EXPECT_NEAR(noms[3]->xMin, noms[0]->xMin, 0.3);
    // The address a quarter of the label (8.75 mm) lower, the town below it.
    for (const Mot& m : mots) {
        // The postal code stands on all five labels; the two limits single out the one left of the
        // second column and above the second row.
        if (m.texte == "75001" && m.xMin < noms[1]->xMin && m.yMin < noms[3]->yMin) {
            // The 35 mm label is divided into quarters of 8.75 mm. The town line is the third, two
            // quarters or 17.5 mm below the name.
            EXPECT_NEAR(m.yMin - noms[0]->yMin, 2 * 8.75 * kPt, 1.0);
        }
    }
}

TEST_F(Etiquettes, CardsInPdf) {
    // Replaces the label library in bib, so the old print pointer must not be used any more and is
    // fetched again from the new one.
    ASSERT_TRUE(bib.open(VTR_CARDS_SO));
    print = bib.function<FonctionPrint>("Print");
    for (int i = 0; i < 3; ++i) Epreuve(("Simple " + std::to_string(i)).c_str());
    DllJoueur& j = Joueur("MARTIN", "Luc", "15/2");
    // Bit n stands for event n: the player is entered in the first and third of the three events.
    j.epreuves = 0b101;
    Ecrire(j.commentaire, "Arrive samedi apres 14h, prevenir le juge arbitre");
    const std::string pdf = dossier.filePath("fiches.pdf");
    ASSERT_EQ(ImprimerPdf(print, hote, 0, IMP_MODE_TOUT, pdf), 1);
    const std::vector<Mot> mots = MotsPdf(pdf);
    int nom = 0;
    for (const Mot& m : mots)
        if (m.texte == "Nom:") ++nom;
    // A page holds four cards, so one player's card is joined by three blank forms, which carry
    // the caption as well.
    EXPECT_EQ(nom, 4);
}
