// Draws that are empty, hidden, as large as a draw can be, damaged, or
// painted with a style whose sizes were clamped: the painter draws them
// without fault, at both resolutions, on paper and on the screen.

#include <gtest/gtest.h>

#include "tests/painter/scene.h"

namespace {

using namespace peintretest;
using vtr::SurfaceEnregistree;

// A function pointer rather than a ready draw lets the loop in the test build a fresh one for each
// style, so no layout carries over from one round to the next.
struct Cas {
    const char* nom;
    std::unique_ptr<CTableau> (*creer)(Types&);
};

std::unique_ptr<CTableau> Vide(Types& t) {
    return Creer(t, TABLEAU_NORMAL, 6, 1);
}
std::unique_ptr<CTableau> SansBoite(Types& t) {
    return std::make_unique<CTableau>(&t, 1);
}
// Nine columns and one qualifier give 256 + 128 + ... + 1 = 511 boxes. The count is checked with
// EXPECT because ASSERT can't be used in a function that returns a value; the loop runs to 511
// either way.
std::unique_ptr<CTableau> Maximum(Types& t) {
    auto d = Creer(t, TABLEAU_NORMAL, 9, 1);
    EXPECT_EQ(d->GetNbBoites(), 511);
    for (int b = 0; b < 511; ++b) {
        CBoite& boite = *d->GetBoite(b);
        boite.m_Joueur = static_cast<std::int16_t>(b);
        // Cycles of different lengths make the values meet in many combinations: entry numbers run
        // from -3 to 3, seeds from 0 to 31, and every fifth box has no score text. Box 55 has both
        // the empty text and the last argument set.
        boite.m_NumeroEntree = static_cast<std::int16_t>(b % 7 - 3);
        boite.SetTeteSerie(b % 32);
        boite.SetPrevenu(b & 1, b % 3);
        boite.m_Score->SetTexte(b % 5 ? "6/4 6/4" : "", 0, 0, b % 11 == 0);
    }
    return d;
}
std::unique_ptr<CTableau> ToutCache(Types& t) {
    auto d = Creer(t, TABLEAU_NORMAL, 9, 1);
    for (int b = 0; b < d->GetNbBoites(); ++b)
        d->GetBoite(b)->m_Flags |= BOITE_CACHEE;
    return d;
}
std::unique_ptr<CTableau> PlusieursSortants(Types& t) {
    auto d = Creer(t, TABLEAU_NORMAL, 1, 255);
    RemplirEntrees(*d);
    auto e = Creer(t, TABLEAU_NORMAL, 3, 3);
    RemplirEntrees(*e);
    // Both draws are filled first; the 1, 255 one is kept if it has 511 boxes, otherwise the 3, 3
    // one is returned. The moves are needed because a conditional expression isn't moved
    // implicitly and a unique_ptr can't be copied.
    return d->GetNbBoites() == 511 ? std::move(d) : std::move(e);
}
// Dimensions that promise more boxes than the draw holds, as a damaged file
// could give.
std::unique_ptr<CTableau> Abime(Types& t) {
    auto d = std::make_unique<CTableau>(&t, 1);
    d->SetDimensions(7, 3);
    d->AllouerBoites(100, CFormatMatch(&t, 1));
    for (int b = 0; b < 100; ++b)
        d->GetBoite(b)->m_Joueur = static_cast<std::int16_t>(b % 9);
    return d;
}
std::unique_ptr<CTableau> PouleMaximum(Types& t) {
    auto d = Poule(t, 22, POULE_ALLER_RETOUR);
    // Writes the 484 grid cells, 0 to 483, and leaves the player boxes that follow them alone.
    // Cell 45 gets player 45 % 22 = 1.
    for (int b = 0; b < 22 * 22; ++b) {
        d->GetBoite(b)->m_Joueur = static_cast<std::int16_t>(b % 22);
        d->GetBoite(b)->SetTeteSerie(b % 31);
    }
    d->CreerPointsPoule();
    return d;
}
std::unique_ptr<CTableau> PouleAbimee(Types& t) {
    auto d = std::make_unique<CTableau>(&t, 1);
    d->SetType(POULE_SIMPLE);
    // A group of 22 uses 22 * 22 cells and then 22 player boxes, 506 in all. With 30 boxes the
    // grid stops eight cells into its second run of 22, and no player box exists.
    d->SetDimensions(22, 2);
    d->AllouerBoites(30, CFormatMatch(&t, 1));
    return d;
}
std::unique_ptr<CTableau> PouleVide(Types& t) {
    auto d = Creer(t, POULE_SIMPLE, 3, 1);
    for (int b = 0; b < d->GetNbBoites(); ++b)
        d->GetBoite(b)->m_Flags |= BOITE_CACHEE;
    return d;
}

class Entrees : public ::testing::TestWithParam<VtrMetriques> {};

INSTANTIATE_TEST_SUITE_P(Resolutions, Entrees,
                         ::testing::Values(Metriques(254, 254), Metriques(600, 300)),
                         [](const auto& i) {
                             return std::to_string(i.param.dpiX) + "x" +
                                    std::to_string(i.param.dpiY);
                         });

TEST_P(Entrees, EveryDrawPaintsWithoutFault) {
    const VtrMetriques m = GetParam();
    Types types;
    DocumentTest doc;
    doc.jours = 3;
    // Names longer than any buffer.
    for (int j = 0; j < 511; ++j)
        doc.noms.push_back(std::string(300 + j, static_cast<char>('A' + j % 26)));
    CStyleTableau style = StylePour(m, STYLE_AJUSTER_PAGE);
    style.m_bfJoueur |= CHAMP_RECOIT | CHAMP_PREVENU | CHAMP_NUMERO_ORDRE;
    style.m_bfScore |= CHAMP_NOTE | CHAMP_NON_PLANIFIE;
    CStyleTableau minuscule = style;
    minuscule.m_SizBoite = {1, 1};
    minuscule.m_SizMatch = {1, 2};
    minuscule.m_SizInter = minuscule.m_SizPetit = minuscule.m_SizEtiquette = {0, 0};

    const Cas cas[] = {{"empty", Vide},
                       {"no boxes", SansBoite},
                       {"511 boxes", Maximum},
                       {"all hidden", ToutCache},
                       {"255 outgoing", PlusieursSortants},
                       {"damaged", Abime},
                       {"group of 22", PouleMaximum},
                       {"damaged group", PouleAbimee},
                       {"hidden group", PouleVide}};
    for (const Cas& c : cas) {
        for (const CStyleTableau* s : {&style, &minuscule}) {
            SCOPED_TRACE(c.nom);
            auto t = c.creer(types);
            const VtrTaille total = t->CalculerDisposition(&m, s, m.largeur, 0);
            EXPECT_GE(total.cx, 0);
            EXPECT_GE(total.cy, 0);
            SurfaceEnregistree papier(m);
            t->Dessiner(papier.surface(), *s, 0, 0, doc, 0, nullptr);
            for (const auto& o : papier.operations())
                EXPECT_LE(o.dessin.texte.size(), TEXTE_PEINTRE_MAX);
            // Lays out again with no style and no room, and leaves the draw in that state for the
            // screen pass, which must still paint with the real style.
            t->CalculerDisposition(&m, nullptr, 0, 0);
            VueTest vue(*t, *s);
            // Selection 3 points past the end of the draw that has no boxes. Zoom scales the
            // scroll position down, 200 at zoom 200 counting as 100, so 0 is the value a plain
            // division would fail on.
            vue.selection = 3;
            vue.zoom = 0;
            SurfaceEnregistree ecran(m);
            t->Dessiner(ecran.surface(), *s, 0, 0, doc, 0, &vue);
            // The surface's state is given back as it was.
            EXPECT_EQ(ecran.etat().modeFond, VTR_FOND_OPAQUE);
        }
    }
}

// Paints before any layout has been computed, then checks that a 100 by 100 area doesn't give an
// empty draw a size.
TEST(EntreesTableau, NoColumnPaintsNothing) {
    Types types;
    DocumentTest doc;
    const VtrMetriques m = Metriques(254, 254);
    const CStyleTableau style = StylePour(m);
    CTableau t(&types, 1);
    SurfaceEnregistree s(m);
    t.Dessiner(s.surface(), style, 0, 0, doc, 0, nullptr);
    EXPECT_TRUE(s.operations().empty());
    EXPECT_EQ(t.CalculerDisposition(&m, &style, 100, 100), (VtrTaille{0, 0}));
}

} // namespace
