// The same draws painted through the QPainter surface: to a picture saved
// as PNG and to a PDF whose text pdftotext reads back.

#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>

#include "shell/surfaceqt.h"
#include "shell/texteqt.h"
#include "tests/painter/scene.h"

namespace {

using namespace peintretest;

// The names are Windows-1252 bytes, so the PDF test converts them with depuis1252 before searching
// the UTF-8 text. A hex escape swallows the hex digits that follow it: \xE8 before v and \xE9
// before r end where they should, but an accent before a letter from a to f would need the literal
// split.
const std::vector<std::string> kNoms = {
    "Martin",   "Bernard", "Thomas",   "Petit",  "Robert",     "Richard", "Durand",  "Dubois",
    "Moreau",   "Laurent", "Simon",    "Michel", "Lef\xE8vre", "Leroy",   "Roux",    "David",
    "Bertrand", "Morel",   "Fournier", "Girard", "Bonnet",     "Dupont",  "Lambert", "Fontaine",
    "Rousseau", "Vincent", "Muller",   "Faure",  "Andr\xE9",   "Mercier", "Blanc",   "Gu\xE9rin"};

// A 32-entry draw whose entries are the 32 names, and a group of 6.
struct Tournoi {
    // Declared before the two draws, whose initialisers use it: members are built in declaration
    // order and destroyed in reverse, so the factory outlives them.
    Types types;
    DocumentTest doc;
    std::unique_ptr<CTableau> tableau = Creer(types, TABLEAU_NORMAL, 6, 1);
    std::unique_ptr<CTableau> poule = Poule(types, 6);
    Tournoi() {
        for (int k = 0; k < 32; ++k) {
            doc.noms.push_back(kNoms[static_cast<std::size_t>(k)]);
            // Player k sits in box 31 + k, and k is also his index in doc.noms.
            tableau->GetBoite(31 + k)->m_Joueur = static_cast<std::int16_t>(k);
        }
        // Box 15 is fed by boxes 31 and 32, so player 0 moves on from box 31, with a score the PDF
        // test looks for.
        tableau->GetBoite(15)->m_Joueur = 0;
        tableau->GetBoite(15)->m_Score->SetTexte("6/3 7/5", 0, 0, 0);
        tableau->GetBoite(31)->SetTeteSerie(1);
        // A group of 6 has its 6 x 6 cells in boxes 0 to 35 and its players from box 36, so 36 + 2
        // is player 2.
        poule->GetBoite(36 + 2)->SetRangPoule(1);
        poule->CreerPointsPoule();
    }
};

// Gives an empty string when the tool cannot start or takes over 30 seconds; the caller asserts on
// that. The last argument sends the text to standard output.
std::string Pdftotext(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    if (!p.waitForFinished(30000)) return {};
    return p.readAllStandardOutput().toStdString();
}

TEST(Rendu, PictureShowsTheBoxesWhereTheLayoutPutsThem) {
    Tournoi t;
    IniTemporaire dossier;
    QImage image(2000, 3000, QImage::Format_RGB32);
    image.setDotsPerMeterX(5906); // 150 dpi
    image.setDotsPerMeterY(5906);
    image.fill(Qt::white);
    const VtrMetriques m = vtr::SurfaceQt::metriquesDe(image);
    ASSERT_EQ(m.dpiX, 150);
    const CStyleTableau style = StylePour(m);
    const VtrTaille total = t.tableau->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
    {
        // The block ends the painter before the image is saved.
        QPainter painter(&image);
        vtr::SurfaceQt surface(painter, m);
        t.tableau->Dessiner(surface.surface(), style, 0, 0, t.doc, 0, nullptr);
        // Offsets are subtracted from positions, so minus the draw's height puts the group right
        // under it.
        t.poule->Dessiner(surface.surface(), style, 0, -ConvertirEnPixelsY(&m, total.cy), t.doc, 0,
                          nullptr);
    }
    const QString png = QString::fromStdString(dossier.dossier() + "/tableau.png");
    ASSERT_TRUE(image.save(png, "PNG"));
    QImage relue(png);
    ASSERT_FALSE(relue.isNull());

    // The line of every entry box is drawn in the locked pen (black) under its name.
    const auto& pos = t.tableau->GetDisposition()->m_Boites;
    const int W = style.m_SizBoite.cx, H = style.m_SizBoite.cy;
    for (int b = 31; b <= 62; ++b) {
        const int x = ConvertirEnPixelsX(&m, pos[b].x), y = ConvertirEnPixelsY(&m, pos[b].y);
        EXPECT_EQ(qGray(relue.pixel(x + W / 2, y + H / 2)), 0) << "box " << b;
        // Some ink of the name above the line.
        bool encre = false;
        // The scan stops above row y + H / 2, so the line itself cannot pass for ink.
        for (int yy = y; yy < y + H / 2 && !encre; ++yy)
            for (int xx = x; xx < x + W / 2 && !encre; ++xx)
                encre = qGray(relue.pixel(xx, yy)) < 128;
        EXPECT_TRUE(encre) << "box " << b;
    }
    // The group's grid below the draw.
    const int haut = ConvertirEnPixelsY(&m, total.cy) + H;
    EXPECT_LT(qGray(relue.pixel(style.m_SizEtiquette.cx + W, haut + 5)), 128);
}

TEST(Rendu, PdfHoldsThePlayersNames) {
    Tournoi t;
    IniTemporaire dossier;
    const QString pdf = QString::fromStdString(dossier.dossier() + "/tableau.pdf");
    {
        // The block destroys the painter, then the writer, so the PDF is complete before pdftotext
        // opens it.
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        const VtrMetriques m = vtr::SurfaceQt::metriquesDe(writer);
        ASSERT_EQ(m.papier, 1);
        const CStyleTableau style = StylePour(m);
        const VtrTaille total = t.tableau->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
        // Division rounded up: 3000 pixels on pages of 1000 give 2999 / 1000 + 1 = 3 pages, and
        // 3001 give 4.
        const int pages = (ConvertirEnPixelsY(&m, total.cy) - 1) / m.hauteur + 1;
        QPainter painter(&writer);
        for (int p = 0; p < pages; ++p) {
            // The writer starts on a first page of its own, so a new one is asked for only between
            // slices; page p shows the draw shifted up by p page heights.
            if (p > 0) writer.newPage();
            vtr::SurfaceQt surface(painter, m);
            t.tableau->Dessiner(surface.surface(), style, 0, p * m.hauteur, t.doc, 0, nullptr);
        }
        writer.newPage();
        vtr::SurfaceQt surface(painter, m);
        t.poule->Dessiner(surface.surface(), style, 0, 0, t.doc, 0, nullptr);
    }
    const std::string texte = Pdftotext(pdf);
    ASSERT_FALSE(texte.empty()) << "pdftotext gave nothing";
    for (const std::string& nom : kNoms) {
        const std::string utf8 = vtr::depuis1252(nom).toStdString();
        EXPECT_NE(texte.find(utf8), std::string::npos) << utf8;
    }
    EXPECT_NE(texte.find("6/3 7/5"), std::string::npos);
    EXPECT_NE(texte.find("Classement:"), std::string::npos);
}

} // namespace
