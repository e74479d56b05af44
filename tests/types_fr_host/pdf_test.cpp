// The results sheet printed through the program's Qt surface into a PDF
// file, read back by an independent reader (pdftotext of poppler): the
// cover's data at the form's places, and the pages' orientations.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "model/valeurstype.h"
#include "tests/types_fr_host/impressionfft.h"

namespace {

struct Mot {
    int page;
    double x, y; // top left, millimetres from the page's top left corner
    std::string texte;
};

struct Pdf {
    std::vector<std::pair<double, double>> pages; // width and height, mm
    std::vector<Mot> mots;
};

// pdftotext -bbox writes each page and word with its box in points.
Pdf Lire(const QString& chemin) {
    QProcess p;
    p.start("pdftotext", {"-bbox", "-enc", "UTF-8", chemin, "-"});
    EXPECT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    Pdf pdf;
    constexpr double mm = 25.4 / 72;
    static const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    static const QRegularExpression mot(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
    for (const QString& morceau : html.split("<page ")) {
        const auto m = page.match("<page " + morceau);
        if (!m.hasMatch()) continue;
        pdf.pages.push_back({m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm});
        auto it = mot.globalMatch(morceau);
        while (it.hasNext()) {
            const auto w = it.next();
            pdf.mots.push_back({static_cast<int>(pdf.pages.size()) - 1,
                                w.captured(1).toDouble() * mm, w.captured(2).toDouble() * mm,
                                w.captured(3).toStdString()});
        }
    }
    return pdf;
}

// The word of the page with that text nearest to (x, y).
const Mot* Trouver(const Pdf& pdf, int page, const std::string& texte, double x = 0, double y = 0) {
    const Mot* r = nullptr;
    double meilleur = 1e9;
    for (const Mot& m : pdf.mots)
        if (m.page == page && m.texte == texte) {
            const double d = std::hypot(m.x - x, m.y - y);
            if (d < meilleur) {
                meilleur = d;
                r = &m;
            }
        }
    return r;
}

// Text drawn from its top left at (x, y): the word's box starts there,
// give or take the glyph's side bearing and the font's leading.
void Place(const Pdf& pdf, const std::string& texte, double x, double y) {
    SCOPED_TRACE(texte + " at " + std::to_string(x) + ", " + std::to_string(y));
    const Mot* m = Trouver(pdf, 0, texte, x, y);
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->x, x, 0.8);
    EXPECT_NEAR(m->y, y, 1.2);
}

TEST(FeuillePdf, TheCoverPutsTheTournamentsDataOnTheForm) {
    fft::Tournoi t;
    InfosTournoi& i = t.doc().m_Infos;
    i.m_Homologation = "2024BR35000017AB";
    i.m_Ligue = "Bretagne";
    i.m_Club = "TCRennes";
    i.m_AdresseClub1 = "Stade";
    i.m_JugeArbitre = "Martin";
    i.m_AdresseJugeArbitre1 = "Hoche";
    const int e = t.epreuve();
    t.doc().GetEpreuve(e)->m_Debut = CDate(4, 5, 2024);
    t.doc().GetEpreuve(e)->m_Fin = CDate(19, 6, 2025);
    CTableau& d = t.tableau(e, TABLEAU_FINAL, 6);
    std::vector<int> j;
    for (int k = 0; k < 24; ++k)
        j.push_back(t.joueur("NOM" + std::to_string(k), k == 5 ? "N45" : "15/1", 'H',
                             "Prenom" + std::to_string(k)));
    for (int k = 0; k < 24; ++k)
        d.GetBoite(31 + k)->m_Joueur = static_cast<std::int16_t>(j[static_cast<std::size_t>(k)]);
    for (const int b : {1, 0}) {
        d.GetBoite(b)->m_Joueur = static_cast<std::int16_t>(j[0]);
        d.GetBoite(b)->m_Score = CScore(t.types(), "6/4 6/4", false, false, false);
    }
    d.GetBoite(2)->m_Joueur = static_cast<std::int16_t>(j[23]);
    d.GetBoite(2)->m_Score = CScore(t.types(), "6/3 6/3", false, false, false);

    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath("feuille.pdf");
    const std::int16_t pages = fft::ImprimerPdf(t, chemin.toStdString());
    ASSERT_EQ(pages, 3); // 25 lines at 22 lines per page
    if (const char* garder = std::getenv("VTR_FEUILLE_PDF")) QFile::copy(chemin, garder);
    const Pdf pdf = Lire(chemin);
    ASSERT_EQ(pdf.pages.size(), 3u);
    EXPECT_NEAR(pdf.pages[0].first, 210, 0.5);
    EXPECT_NEAR(pdf.pages[0].second, 297, 0.5);
    for (int p = 1; p < 3; ++p) {
        EXPECT_NEAR(pdf.pages[static_cast<std::size_t>(p)].first, 297, 0.5);
        EXPECT_NEAR(pdf.pages[static_cast<std::size_t>(p)].second, 210, 0.5);
    }

    Place(pdf, "Bretagne", 20, 28.5);
    Place(pdf, "TCRennes", 69, 71);
    Place(pdf, "Stade", 69, 77);
    Place(pdf, "Martin", 69, 92.9);
    Place(pdf, "Hoche", 69, 98.9);
    Place(pdf, "NOM0", 40, 138.5);
    Place(pdf, "P", 146, 138.5);
    // One figure per box: the dates 4.2 mm apart, the approval number
    // 5.2 mm apart.
    const std::string debut = "04052024", fin = "19062025";
    for (std::size_t k = 0; k < 8; ++k) {
        Place(pdf, std::string(1, debut[k]), 32.5 + 4.2 * k, 49.5);
        Place(pdf, std::string(1, fin[k]), 126.8 + 4.2 * k, 49.5);
    }
    const std::string homologation = "2024BR35000017AB";
    for (std::size_t k = 0; k < homologation.size(); ++k)
        Place(pdf, std::string(1, homologation[k]), 53 + 5.2 * k, 40);

    // The continuation pages list the players by name.
    EXPECT_NE(Trouver(pdf, 1, "NOM23"), nullptr);
    EXPECT_NE(Trouver(pdf, 2, "BONUS"), nullptr);
}

TEST(FeuillePdf, TextsAreCutToTheirBoxes) {
    fft::Tournoi t;
    InfosTournoi& i = t.doc().m_Infos;
    i.m_Ligue = std::string(39, 'L');
    i.m_Club = std::string(39, 'W');
    i.m_JugeArbitre = std::string(59, 'M');
    const int e = t.epreuve();
    CTableau& d = t.tableau(e, TABLEAU_NORMAL, 3);
    d.GetBoite(3)->m_Joueur = static_cast<std::int16_t>(t.joueur(std::string(19, 'W'), "15"));
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath("coupe.pdf");
    ASSERT_EQ(fft::ImprimerPdf(t, chemin.toStdString()), 2);
    constexpr double mm = 25.4 / 72;
    QProcess p;
    p.start("pdftotext", {"-bbox", "-enc", "UTF-8", chemin, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    static const QRegularExpression mot(
        R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([LWM]{5,})</word>)re");
    // League, club and referee end within their boxes of the form (119 and
    // 194 mm), shorter than they were; the name within its column.
    std::vector<std::pair<double, int>> fins;
    auto it = mot.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto w = it.next();
        fins.push_back({w.captured(2).toDouble() * mm, static_cast<int>(w.captured(3).size())});
    }
    ASSERT_EQ(fins.size(), 4u);
    EXPECT_LE(fins[0].first, 119.5);
    EXPECT_LE(fins[1].first, 194);
    EXPECT_LT(fins[1].second, 39);
    EXPECT_LE(fins[2].first, 194);
    EXPECT_LT(fins[2].second, 59);
    EXPECT_LE(fins[3].first, 93) << "the name column ends at 93 mm";
}

} // namespace
