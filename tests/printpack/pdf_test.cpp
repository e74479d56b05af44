// Sheets written to PDF and read back by poppler's pdftotext: texts stand
// on the line grid and in their columns.
#include <algorithm>
#include <cmath>

#include "tests/printpack/fixture.h"
#include "tests/printpack/pdf.h"

using namespace factice;
using namespace vtr::printpack;

namespace {

void Journee() {
    Epreuve("Simple Messieurs");
    Tableau(0, 0, 0, 5, 1);
    for (int i = 0; i < 16; ++i) {
        DllJoueur& j = Joueur(("JOUEUR" + std::string(1, char('A' + i))).c_str(), "Jean", "15/2");
        j.epreuves = 1;
        Ecrire(j.telephone1, "0102030405");
        Boite(0, 0, 15 + i, i).ordre = static_cast<std::int16_t>(i + 1);
    }
    for (int b = 0; b < 15; ++b)
        Boite(0, 0, b);
    M().courts = 2;
    const char* heures[8] = {"9h", "9h", "10h", "10h", "11h", "11h", "12h", "12h"};
    for (int b = 7; b < 15; ++b)
        Planifier(0, b % 2, 0, 0, b, "05/07/2027", heures[b - 7]);
}

std::vector<const Mot*> Chercher(const std::vector<Mot>& mots, const std::string& t, int page = 0) {
    std::vector<const Mot*> out;
    for (const Mot& m : mots)
        if (m.page == page && m.texte == t) out.push_back(&m);
    return out;
}

constexpr double kPointParMm = 72.0 / 25.4;

} // namespace

TEST_F(Pack, ScoreSheetInPdfStandsOnItsGrid) {
    Journee();
    const std::string pdf = dossier.filePath("pointage.pdf");
    ASSERT_EQ(ImprimerPdf(ImprimerPack, hote, ENTREE_POINTAGE, IMP_MODE_TOUT, pdf), 1);
    const std::vector<Mot> mots = MotsPdf(pdf);
    ASSERT_FALSE(mots.empty());
    // The times of the blocks: one column, five lines of 4.4 mm apart.
    std::vector<const Mot*> heures;
    for (const Mot& m : mots)
        if (m.texte.size() == 5 && m.texte[2] == ':' && m.yMin > 40 * kPointParMm) heures.push_back(&m);
    ASSERT_EQ(heures.size(), 8u);
    std::sort(heures.begin(), heures.end(),
              [](const Mot* a, const Mot* b) { return a->yMin < b->yMin; });
    for (std::size_t i = 1; i < heures.size(); ++i) {
        EXPECT_NEAR(heures[i]->xMin, heures[0]->xMin, 0.5);
        EXPECT_NEAR(heures[i]->yMin - heures[i - 1]->yMin, 5 * 4.4 * kPointParMm, 0.6) << i;
    }
    // "Heure" heads that column, on line 6 of the grid: two lines above
    // the first block's line 8.
    const auto titre = Chercher(mots, "Heure");
    ASSERT_EQ(titre.size(), 1u);
    EXPECT_NEAR(titre[0]->xMin, heures[0]->xMin, 0.5);
    EXPECT_NEAR(heures[0]->yMin - titre[0]->yMin, 2 * 4.4 * kPointParMm, 0.6);
    // The text area starts 10 mm from the printable area's left edge,
    // itself 5 mm inside the sheet; "Heure" heads the first column.
    const auto feuille = Chercher(mots, "Feuille");
    ASSERT_EQ(feuille.size(), 1u);
    EXPECT_NEAR(feuille[0]->xMin, 15 * kPointParMm, 1.0);
    EXPECT_NEAR(titre[0]->xMin, 15 * kPointParMm, 1.0);
    const auto cat = Chercher(mots, "Cat.");
    ASSERT_EQ(cat.size(), 1u);
    EXPECT_NEAR(cat[0]->xMin, 26 * kPointParMm, 1.0);
    // The two players of a block on one line, 57 mm apart (the first
    // round's second entry stands under "Joueur A").
    const auto a = Chercher(mots, "JOUEURA"), b = Chercher(mots, "JOUEURB");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(a[0]->yMin, b[0]->yMin, 0.3);
    EXPECT_NEAR(a[0]->xMin - b[0]->xMin, 57 * kPointParMm, 1.0);
    // The footer's page number.
    EXPECT_EQ(Chercher(mots, "1").size() + Chercher(mots, "/").size() >= 2, true);
}

TEST_F(Pack, DailySummonsInPdfKeepsItsColumns) {
    Journee();
    const std::string pdf = dossier.filePath("convocations.pdf");
    ASSERT_EQ(ImprimerPdf(ImprimerPack, hote, ENTREE_CONVOC_TEL, IMP_MODE_TOUT, pdf), 1);
    const std::vector<Mot> mots = MotsPdf(pdf);
    // 16 players, one line each, in the "Nom" column, 4.4 mm apart at 10 pt.
    std::vector<const Mot*> noms;
    for (const Mot& m : mots)
        if (m.texte.rfind("JOUEUR", 0) == 0) noms.push_back(&m);
    ASSERT_EQ(noms.size(), 16u);
    std::sort(noms.begin(), noms.end(), [](const Mot* x, const Mot* y) { return x->yMin < y->yMin; });
    const auto nom = Chercher(mots, "Nom");
    ASSERT_EQ(nom.size(), 1u);
    for (std::size_t i = 0; i < noms.size(); ++i) {
        EXPECT_NEAR(noms[i]->xMin, nom[0]->xMin, 0.5);
        if (i) {
            EXPECT_NEAR(noms[i]->yMin - noms[i - 1]->yMin, 4.4 * kPointParMm, 0.5);
        }
    }
    // Phones grouped in pairs under "Téléphone (1)".
    const auto tel = Chercher(mots, "01");
    ASSERT_EQ(tel.size(), 16u);
    const auto entete = Chercher(mots, "T\xC3\xA9l\xC3\xA9phone");
    ASSERT_GE(entete.size(), 1u);
    EXPECT_NEAR(tel[0]->xMin, entete[0]->xMin, 0.5);
}

TEST_F(Pack, EverySheetPrintsToPdfWithItsTitles) {
    Journee();
    // A finished first round in the final draw of a second event.
    Epreuve("Simple Dames", 'F');
    Tableau(1, 0, 1, 3, 1);
    for (int i = 0; i < 4; ++i) {
        DllJoueur& j = Joueur(("DAME" + std::string(1, char('A' + i))).c_str(), "Anne", "30/1", 'F');
        j.epreuves = 2;
        Ecrire(j.licenceLongue, "7654321B");
        Boite(1, 0, 3 + i, static_cast<int>(M().joueurs.size()) - 1).ordre =
            static_cast<std::int16_t>(i + 1);
    }
    Ecrire(Boite(1, 0, 1, 16).score, "6/1 6/2");
    Ecrire(Boite(1, 0, 2, 19).score, "7/5 6/4");
    Boite(1, 0, 0);
    M().selection.vues = VUE_JOUEURS;
    M().selection.joueur = 16;
    struct Cas {
        int entree, mode;
        const char* titre;
    };
    const Cas cas[] = {{ENTREE_TOURNOI, IMP_MODE_TOUT, "Open"},
                       {ENTREE_EPREUVES, IMP_MODE_TOUT, "PALMARES"},
                       {ENTREE_CONVOC_ADR, IMP_MODE_TOUT, "Adresse"},
                       {ENTREE_CONVOC_JOUEURS, IMP_MODE_TOUT, "Convocations"},
                       {ENTREE_PALMARES, IMP_MODE_SELECTION, "Victoire"},
                       {ENTREE_BILAN, IMP_MODE_TOUT, "BILAN"}};
    for (const Cas& c : cas) {
        const std::string pdf = dossier.filePath("feuille" + std::to_string(c.entree) + ".pdf");
        EXPECT_GE(ImprimerPdf(ImprimerPack, hote, c.entree, c.mode, pdf), 1) << c.entree;
        const std::vector<Mot> mots = MotsPdf(pdf);
        EXPECT_FALSE(Chercher(mots, c.titre).empty()) << c.entree;
        // Nothing runs off the sheet.
        for (const Mot& m : mots) {
            EXPECT_GE(m.xMin, 0) << m.texte;
            EXPECT_LE(m.xMax, 842) << m.texte;
            EXPECT_LE(m.yMax, 842) << m.texte;
        }
    }
}
