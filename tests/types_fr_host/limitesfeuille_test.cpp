// What a damaged tournament or an odd printer hands the results sheets:
// the largest groups and draws, paper on which no line fits, texts longer
// than their boxes, and print requests naming no job of the plug-in.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/valeurstype.h"
#include "platform/sharedlibrary.h"
#include "tests/types_fr_host/impressionfft.h"
#include "tests/types_fr_host/lecturesuite.h"

namespace {

using fft::Impression;
using fft::Tournoi;

int Defaites(const Impression& i) {
    int n = 0;
    for (std::size_t p = 1; p < i.imprimees.size(); ++p)
        for (const fft::RangLu& r : fft::LireSuite(*i.imprimees[p].surface, 50).rangs)
            for (int v : r.vainqueurs)
                if (v >= 0) ++n;
    return n;
}

TEST(FeuilleLimites, AGroupOf22KeepsEveryDefeatOverItsContinuationLines) {
    Tournoi t;
    const int e = t.epreuve();
    CTableau& g = t.poule(e, 22);
    std::vector<int> j;
    for (int k = 0; k < 22; ++k) {
        j.push_back(t.joueur("P" + std::to_string(k), "30"));
        g.GetBoite(22 * 22 + k)->m_Joueur = static_cast<std::int16_t>(j.back());
    }
    // The row's player wins every match: player 21 loses 21 of them.
    int matches = 0;
    for (int r = 0; r < 22; ++r)
        for (int c = r + 1; c < 22; ++c, ++matches) {
            CBoite& b = *g.GetBoite(r * 22 + c);
            b.m_Joueur = static_cast<std::int16_t>(j[static_cast<std::size_t>(r)]);
            b.m_Score = CScore(t.types(), "6/0 6/0", false, false, false);
        }
    const Impression i = fft::Imprimer(t, fft::A4());
    ASSERT_GE(i.pages, 2);
    EXPECT_EQ(Defaites(i), matches);
    // Player 21 (number 1): six lines of his own, the first five full.
    const fft::SuiteLue p = fft::LireSuite(*i.imprimees[1].surface, 50);
    ASSERT_GE(p.rangs.size(), 6u);
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(p.rangs[static_cast<std::size_t>(r)].numero, 1) << r;
        EXPECT_EQ(p.rangs[static_cast<std::size_t>(r)].nom, "P21") << r;
    }
    EXPECT_EQ(p.rangs[6].nom, "P20");
}

TEST(FeuilleLimites, ADrawOf511BoxesAndPaperWhereNoLineFits) {
    Tournoi t;
    const int e = t.epreuve();
    CTableau& d = t.tableau(e, TABLEAU_NORMAL, 9);
    ASSERT_EQ(d.GetNbBoites(), 511);
    std::vector<int> j;
    for (int k = 0; k < 256; ++k)
        j.push_back(t.joueur("J" + std::to_string(k), "15"));
    for (int k = 0; k < 256; ++k)
        d.GetBoite(255 + k)->m_Joueur = static_cast<std::int16_t>(j[static_cast<std::size_t>(k)]);
    // Every match to the player of the first box.
    for (int k = 254; k >= 0; --k) {
        CBoite& b = *d.GetBoite(k);
        b.m_Joueur = d.GetBoite(2 * k + 1)->m_Joueur;
        b.m_Score = CScore(t.types(), "6/4 6/4", false, false, false);
    }
    const Impression a4 = fft::Imprimer(t, fft::A4());
    EXPECT_EQ(a4.pages, 1 + (256 + 21) / 22);
    EXPECT_EQ(Defaites(a4), 255);
    // 3 cm of paper: one line a page, and every page still prints; the
    // program's job keeps its first 100.
    const Impression petit = fft::ImprimerPhases(t, fft::Papier(300, 300, 0));
    EXPECT_EQ(petit.pages, 257);
    ASSERT_EQ(petit.imprimees.size(), 257u);
    EXPECT_EQ(fft::LireSuite(*petit.imprimees[256].surface, 0).rangs.size(), 1u);
    EXPECT_EQ(fft::Imprimer(t, fft::Papier(300, 300, 0)).imprimees.size(), 100u);
}

TEST(FeuilleLimites, ARequestThatNamesNoJobOfThePluginDrawsNothing) {
    Tournoi t;
    const int e = t.epreuve();
    t.tableau(e, TABLEAU_NORMAL, 2);
    vtr::SharedLibrary* b = t.hote().Appels().ChargerPrint(t.modele(), "VtrTypesFr32.so");
    ASSERT_NE(b, nullptr);
    vtr::SurfaceEnregistree page(fft::A4());
    int leurre = 0;
    DllImpression r{};
    r.taille = kTailleDllImpression;
    r.sortie = r.attributs = page.table();
    r.travail = &leurre;
    for (const std::uint8_t phase : {IMP_FORMAT, IMP_IMPRIMER, IMP_APERCU, IMP_FIN}) {
        r.phase = phase;
        r.page = 0;
        EXPECT_EQ(t.hote().Appels().AppelerPrint(t.modele(), b, nullptr, &r), 1) << +phase;
    }
    EXPECT_TRUE(page.operations().empty());
    EXPECT_EQ(leurre, 0);
    // Pages beyond a real job's count, and a request too short.
    r.travail = nullptr;
    r.phase = IMP_COMPTER;
    ASSERT_EQ(t.hote().Appels().AppelerPrint(t.modele(), b, nullptr, &r), 1);
    ASSERT_EQ(r.page, 1);
    for (const std::int16_t n : {std::int16_t{1}, std::int16_t{-1}, std::int16_t{32767}}) {
        r.phase = IMP_IMPRIMER;
        r.page = n;
        EXPECT_EQ(t.hote().Appels().AppelerPrint(t.modele(), b, nullptr, &r), 1);
    }
    EXPECT_TRUE(page.operations().empty());
    // No options to show; the help is the print dialog's own.
    r.phase = IMP_OPTIONS;
    EXPECT_EQ(t.hote().Appels().AppelerPrint(t.modele(), b, nullptr, &r), 1);
    r.phase = IMP_AIDE;
    EXPECT_EQ(t.hote().Appels().AppelerPrint(t.modele(), b, nullptr, &r), 0);
    r.phase = IMP_FIN;
    EXPECT_EQ(t.hote().Appels().AppelerPrint(t.modele(), b, nullptr, &r), 1);
    EXPECT_EQ(r.travail, nullptr);
    r.taille = 40;
    r.phase = IMP_COMPTER;
    EXPECT_EQ(t.hote().Appels().AppelerPrint(t.modele(), b, nullptr, &r), 0);
    t.hote().Appels().LibererPrint(b);
}

} // namespace
