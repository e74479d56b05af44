// Seed circles stand beside their box without hiding any name, the next
// round's included, at every resolution, on paper and on the screen.

#include <gtest/gtest.h>

#include "painter/stylecommun.h"
#include "tests/painter/scene.h"

namespace {

using namespace peintretest;
using vtr::GenreDessin;
using vtr::SurfaceEnregistree;

bool Chevauchent(const VtrRect& a, const VtrRect& b) {
    return a.gauche < b.droite && b.gauche < a.droite && a.haut < b.bas && b.haut < a.bas;
}

std::string Texte(const VtrRect& r) {
    return "(" + std::to_string(r.gauche) + ", " + std::to_string(r.haut) + ", " +
           std::to_string(r.droite) + ", " + std::to_string(r.bas) + ")";
}

// Every circle against the cell of every name (the main text of a box).
void AucunNomCache(const SurfaceEnregistree& s) {
    const auto cercles = Operations(s, GenreDessin::Ellipse);
    ASSERT_FALSE(cercles.empty());
    int noms = 0;
    for (const auto* o : Operations(s, GenreDessin::Texte)) {
        if (o->dessin.ancrage != (VTR_TA_GAUCHE | VTR_TA_BASE)) continue;
        for (const auto& ligne : o->dessin.lignes) {
            ++noms;
            for (const auto* c : cercles)
                EXPECT_FALSE(Chevauchent(c->dessin.rectP, ligne.boite))
                    << "circle " << Texte(c->dessin.rectP) << " over \"" << ligne.texte << "\" "
                    << Texte(ligne.boite);
        }
    }
    EXPECT_GT(noms, 0);
}

class TetesSerie : public ::testing::TestWithParam<int> {
protected:
    Types types;
    DocumentTest doc;
    VtrMetriques m = Metriques(GetParam(), GetParam());
    CStyleTableau style = StylePour(m);

    // 32 entries, every box of every round holding a seeded player, as a
    // draw looks once played with seeds entering at every level.
    std::unique_ptr<CTableau> Tableau() {
        auto t = Creer(types, TABLEAU_NORMAL, 6, 1);
        for (int b = 0; b < t->GetNbBoites(); ++b) {
            t->GetBoite(b)->m_Joueur = static_cast<std::int16_t>(b);
            EXPECT_TRUE(t->GetBoite(b)->SetTeteSerie(1 + b % 16));
            doc.noms.push_back("Blanc H");
        }
        return t;
    }
};

INSTANTIATE_TEST_SUITE_P(Resolutions, TetesSerie, ::testing::Values(72, 96, 150, 254, 300, 600),
                         [](const auto& i) { return std::to_string(i.param) + "dpi"; });

TEST_P(TetesSerie, NoCircleCoversANameOnPaper) {
    auto t = Tableau();
    t->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
    SurfaceEnregistree s(m);
    t->Dessiner(s.surface(), style, 0, 0, doc, 0, nullptr);
    AucunNomCache(s);
}

TEST_P(TetesSerie, NoCircleCoversANameOnTheScreen) {
    m.papier = 0;
    auto t = Tableau();
    VueTest vue(*t, style);
    SurfaceEnregistree s(m);
    t->Dessiner(s.surface(), style, -style.m_SizMarge.cx, -style.m_SizMarge.cy, doc, 0, &vue);
    AucunNomCache(s);
}

TEST_P(TetesSerie, ACircleKeepsItsSizeAndTouchesItsBox) {
    auto t = Tableau();
    t->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
    SurfaceEnregistree s(m);
    t->Dessiner(s.surface(), style, 0, 0, doc, 0, nullptr);
    const int H = style.m_SizBoite.cy, Px = style.m_SizPetit.cx;
    const auto& pos = t->GetDisposition()->m_Boites;
    for (const int b : {31, 32, 15, 16, 1, 2}) {
        SCOPED_TRACE("box " + std::to_string(b));
        const int gauche = ConvertirEnPixelsX(&m, pos[static_cast<std::size_t>(b)].x);
        const int haut = ConvertirEnPixelsY(&m, pos[static_cast<std::size_t>(b)].y);
        const int droite = gauche + style.m_SizBoite.cx;
        const std::string numero = std::to_string(1 + b % 16);
        const vtr::OperationSurface* cercle = nullptr;
        for (const auto* o : Operations(s, GenreDessin::Ellipse))
            if (o->dessin.rectP.gauche == droite + 1 + Px &&
                o->dessin.rectP.haut < haut + H && o->dessin.rectP.bas > haut)
                cercle = o;
        ASSERT_NE(cercle, nullptr);
        const VtrRect c = cercle->dessin.rectP;
        // As high as the number's text, and square.
        const VtrMetriquesPolice police =
            SurfaceEnregistree::metriquesModele(style::versSurface(style.m_FontQualifie), m);
        EXPECT_EQ(c.bas - c.haut, police.hauteur);
        EXPECT_EQ(c.droite - c.gauche, c.bas - c.haut);
        // It reaches the box's middle from one side or the other.
        EXPECT_TRUE(c.haut == haut + H / 2 - 1 || c.bas == haut + H / 2 + 1) << Texte(c);
    }
}

} // namespace
