// Knock-out draws laid out and painted on paper through the recording
// surface, at a resolution of one unit per tenth of a millimetre and at one
// finer across than down.

#include <gtest/gtest.h>

#include "model/chaines.h"
#include "tests/painter/scene.h"

namespace {

using namespace peintretest;
using vtr::GenreDessin;
using vtr::SurfaceEnregistree;

// Lays knock-out draws out and paints them on a recording surface, then compares the recorded
// lines, texts and shapes with positions computed from the style. Boxes form a binary tree: box 0
// is the winner, and boxes 2b+1 and 2b+2 feed box b. CalculerDisposition stores positions in
// tenths of a millimetre, which Rect turns into the pixels Dessiner should use; a draw painted
// without a layout is placed by level instead. The shared members hold the metrics of the current
// resolution, the style with its sizes in pixels, and the test document the painter reads.
class Eliminatoire : public ::testing::TestWithParam<VtrMetriques> {
protected:
    Types types;
    DocumentTest doc;
    // m, style and the sizes are built from one another in the order of declaration; moving style
    // above m would read metrics not yet set.
    VtrMetriques m = GetParam();
    CStyleTableau style = StylePour(m);
    int W = style.m_SizBoite.cx, H = style.m_SizBoite.cy;
    int Gx = style.m_SizInter.cx, Gy = style.m_SizInter.cy;
    int Px = style.m_SizPetit.cx, Py = style.m_SizPetit.cy;
    int E = style.m_SizEtiquette.cx;

    int dixX(int v) const { return ConvertirEnDixiemesX(&m, v); }
    int dixY(int v) const { return ConvertirEnDixiemesY(&m, v); }
    int pixX(int v) const { return ConvertirEnPixelsX(&m, v); }
    int pixY(int v) const { return ConvertirEnPixelsY(&m, v); }

    // The rectangle a box of the layout is painted in, at an origin.
    VtrRect Rect(const CTableau& t, int b, int x0, int y0) const {
        const auto& p = t.GetDisposition()->m_Boites[static_cast<std::size_t>(b)];
        // Only the position is converted from tenths and shifted by the origin. W and H are added
        // as pixels, so rounding can move a box but not change its size.
        const int l = pixX(p.x) - x0, h = pixY(p.y) - y0;
        return {l, h, l + W, h + H};
    }
};

// At 254 dpi one pixel is exactly a tenth of a millimetre, so conversions change nothing. 600 by
// 300 gives different factors across and down, which brings out a swapped axis or a forgotten
// conversion.
INSTANTIATE_TEST_SUITE_P(Resolutions, Eliminatoire,
                         ::testing::Values(Metriques(254, 254), Metriques(600, 300)),
                         [](const auto& i) {
                             return std::to_string(i.param.dpiX) + "x" +
                                    std::to_string(i.param.dpiY);
                         });

TEST_P(Eliminatoire, DrawsOfTwoTo256EntriesPlaceEveryBox) {
    for (int c = 2; c <= 9; ++c) {
        SCOPED_TRACE("columns " + std::to_string(c));
        auto t = Creer(types, TABLEAU_NORMAL, c, 1);
        RemplirEntrees(*t);
        const int D = t->GetDernierNiveau();
        const int entrees = 1 << (c - 1);
        const VtrTaille total = t->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
        // From five columns on, the winner moves one box width left, and the total width shrinks
        // by the same amount.
        const int decalage = c > 4 ? W : 0;
        // Half a row is converted once and then multiplied. Converting the full height instead
        // could round to another value.
        const int pas = dixY((H + Gy) / 2);
        EXPECT_EQ(total.cx, dixX(c * (W + Gx) + 2 * E - Gx - decalage));
        // Entry, match, entry...: every box half a row, plus half a row after the last.
        EXPECT_EQ(total.cy, 2 * entrees * pas);

        const auto& pos = t->GetDisposition()->m_Boites;
        for (int n = D; n >= 0; --n) {
            for (int b = GetPremiereBoiteNiveau(n); b <= GetDerniereBoiteNiveau(n); ++b) {
                const int x =
                    b == 0 && c > 4 ? dixX(D * (W + Gx) + E - W) : dixX((D - n) * (W + Gx) + E);
                EXPECT_EQ(pos[b].x, x) << "box " << b;
                // In the last level the highest box number is on top: with c = 2, box 2 is at 0
                // and box 1 at 2 * pas, so box 0 comes midway at pas.
                const int y = n == D ? 2 * (GetDerniereBoiteNiveau(D) - b) * pas
                                     : (pos[2 * b + 1].y + pos[2 * b + 2].y) / 2;
                EXPECT_EQ(pos[b].y, y) << "box " << b;
            }
        }

        SurfaceEnregistree s(m);
        // The origin is subtracted, so the negative x0 moves the draw 4.2 mm to the right and y0
        // moves it 300 pixels up; both signs get tested.
        const int x0 = -pixX(42), y0 = 300;
        t->Dessiner(s.surface(), style, x0, y0, doc, 0, nullptr);
        for (int b = 0; b < t->GetNbBoites(); ++b) {
            const VtrRect r = Rect(*t, b, x0, y0);
            const int milieu = (r.haut + r.bas) / 2;
            EXPECT_TRUE(LigneDe(s, {r.gauche, milieu}, {r.droite + 1, milieu})) << "box " << b;
            if (GetNiveau(b) == D) {
                const auto* o = Texte(s, "N" + std::to_string(b));
                ASSERT_NE(o, nullptr);
                // Inside the box the middle is counted down from its top.
                EXPECT_EQ(o->dessin.pointsP[0], (VtrPoint{r.gauche, r.haut + H / 2 - Py}));
                EXPECT_EQ(o->dessin.ancrage, VTR_TA_GAUCHE | VTR_TA_BASE);
            }
        }
        // One connector per pair of boxes below the final's winner.
        EXPECT_EQ(Operations(s, GenreDessin::Polyligne).size(), std::size_t(entrees - 1));
    }
}

TEST_P(Eliminatoire, SeveralOutgoingQualifiersStackTheirSubtrees) {
    // Three outgoing boxes (4, 5, 6) of four entries each.
    auto t = Creer(types, TABLEAU_NORMAL, 3, 3);
    RemplirEntrees(*t);
    const VtrTaille total = t->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
    const int pas = dixY((H + Gy) / 2);
    // Seven boxes and a gap per outgoing box; no shift of a winner.
    EXPECT_EQ(total.cy, 24 * pas);
    EXPECT_EQ(total.cx, dixX(3 * (W + Gx) + 2 * E - Gx));
    const auto& p = t->GetDisposition()->m_Boites;
    for (int k = 0; k < 3; ++k) {
        // Subtrees stack from the highest outgoing box down. For k = 0, box 6 is fed by 13 and 14,
        // these by 27 to 30; box 30 is at 0 and box 27 at 6 * pas. The next subtree, under box 5,
        // starts at 8 * pas.
        const int sortant = 6 - k, premiere = 30 - 4 * k;
        EXPECT_EQ(p[premiere].y, 8 * k * pas);
        EXPECT_EQ(p[premiere - 3].y, (8 * k + 6) * pas);
        EXPECT_EQ(p[sortant].x, dixX(2 * (W + Gx) + E));
        EXPECT_EQ(p[sortant].y, (p[2 * sortant + 1].y + p[2 * sortant + 2].y) / 2);
    }
    SurfaceEnregistree s(m);
    t->Dessiner(s.surface(), style, 0, 0, doc, 0, nullptr);
    // 21 boxes, and no connector above the outgoing boxes.
    EXPECT_EQ(Operations(s, GenreDessin::Ligne).size(), 21u);
    EXPECT_EQ(Operations(s, GenreDessin::Polyligne).size(), 9u);
}

TEST_P(Eliminatoire, WinnerStandsBesideTheFinalFromFiveColumns) {
    auto t = Creer(types, TABLEAU_NORMAL, 5, 1);
    RemplirEntrees(*t);
    t->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
    const auto& p = t->GetDisposition()->m_Boites;
    // One box width left of its own column, midway between the finalists.
    EXPECT_EQ(p[0].x, dixX(4 * (W + Gx) + E - W));
    EXPECT_EQ(p[0].y, (p[1].y + p[2].y) / 2);
    if (m.dpiX == 254) {
        // The winner overlaps the finalists' column: 1145 - 1134 = 11 is the gap Gx, so it starts
        // one gap right of their left edge.
        EXPECT_EQ(p[0].x, 1145);
        EXPECT_EQ(p[1].x, 1134);
        EXPECT_EQ(t->GetDisposition()->m_Largeur, 1552);
    }

    // Four columns keep the winner in a column of its own.
    auto u = Creer(types, TABLEAU_NORMAL, 4, 1);
    RemplirEntrees(*u);
    u->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
    EXPECT_EQ(u->GetDisposition()->m_Boites[0].x, dixX(3 * (W + Gx) + E));

    // Without a layout the level formula moves it too.
    t->CalculerDisposition(&m, nullptr, 0, 0);
    EXPECT_EQ(t->GetDisposition(), nullptr);
    SurfaceEnregistree s(m);
    t->Dessiner(s.surface(), style, 0, 0, doc, 0, nullptr);
    // Sixteen rows of H + Gy, less the last gap, are the height the winner is centred in; half of
    // what remains after its own height is its top.
    const int haut0 = (16 * (H + Gy) - Gy - H) / 2;
    EXPECT_TRUE(
        LigneDe(s, {4 * (W + Gx) + E - W, haut0 + H / 2}, {4 * (W + Gx) + E + 1, haut0 + H / 2}));
    // An entry box: its row of the last level from the top.
    EXPECT_TRUE(LigneDe(s, {E, 3 * (H + Gy) + H / 2}, {E + W + 1, 3 * (H + Gy) + H / 2}));
}

// Without STYLE_BOITES_VIDES, the empty boxes 5 and 6 are neither drawn nor given room. Five boxes
// of half a row and the half row at the end make 6 * pas, against 8 * pas for all seven.
TEST_P(Eliminatoire, EmptyBoxesBelowALateEntryTakeNoRoomWithoutTheOption) {
    // Box 2 enters in the second round; boxes 5 and 6 below it stay empty.
    auto t = Creer(types, TABLEAU_NORMAL, 3, 1);
    t->GetBoite(2)->m_Joueur = 2;
    t->GetBoite(3)->m_Joueur = 3;
    t->GetBoite(4)->m_Joueur = 4;
    const int pas = dixY((H + Gy) / 2);

    const VtrTaille serre = t->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
    EXPECT_EQ(serre.cy, 6 * pas);
    const auto& p = t->GetDisposition()->m_Boites;
    EXPECT_EQ(p[2].y, 0);
    EXPECT_EQ(p[6].y, 0);
    EXPECT_EQ(p[5].y, pas);
    EXPECT_EQ(p[4].y, 2 * pas);
    EXPECT_EQ(p[3].y, 4 * pas);
    EXPECT_EQ(p[1].y, 3 * pas);
    EXPECT_EQ(p[0].y, (3 * pas) / 2);
    SurfaceEnregistree s(m);
    t->Dessiner(s.surface(), style, 0, 0, doc, 0, nullptr);
    EXPECT_EQ(Operations(s, GenreDessin::Ligne).size(), 5u);
    EXPECT_EQ(Operations(s, GenreDessin::Polyligne).size(), 2u);

    const CStyleTableau tous = StylePour(m, STYLE_BOITES_VIDES);
    // A layout once computed is kept, whatever style is passed next, so it has to be dropped
    // before the option can take effect.
    t->CalculerDisposition(&m, nullptr, 0, 0);
    EXPECT_EQ(t->CalculerDisposition(&m, &tous, m.largeur, m.hauteur).cy, 8 * pas);
    SurfaceEnregistree s2(m);
    t->Dessiner(s2.surface(), tous, 0, 0, doc, 0, nullptr);
    EXPECT_EQ(Operations(s2, GenreDessin::Ligne).size(), 7u);
    EXPECT_EQ(Operations(s2, GenreDessin::Polyligne).size(), 3u);
}

TEST_P(Eliminatoire, FinalDrawWithQualifiersHidesThePairsBelowThem) {
    auto t = Creer(types, TABLEAU_FINAL, 3, 1);
    ASSERT_TRUE(t->GetBoite(2)->SetQualifieEntrant(3));
    // -1 stands for a qualifier without a number, drawn as a bare Q, where 3 gives Q3.
    ASSERT_TRUE(t->GetBoite(1)->SetQualifieEntrant(-1));
    t->GetBoite(1)->m_Joueur = 7;
    for (int b = 3; b <= 6; ++b)
        t->GetBoite(b)->m_Flags |= BOITE_CACHEE;
    t->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
    SurfaceEnregistree s(m);
    t->Dessiner(s.surface(), style, 0, 0, doc, 0, nullptr);

    // Boxes 0, 1 and 2 only, joined by one connector.
    EXPECT_EQ(Operations(s, GenreDessin::Ligne).size(), 3u);
    EXPECT_EQ(Operations(s, GenreDessin::Polyligne).size(), 1u);
    for (const auto& [b, texte] :
         {std::pair{2, std::string("Q3")}, std::pair{1, std::string("Q")}}) {
        const VtrRect r = Rect(*t, b, 0, 0);
        const auto* o = Texte(s, texte);
        ASSERT_NE(o, nullptr);
        // The label fills the margin E left of the box, in its upper half and pushed to the right
        // and bottom, so it ends just before the box's line.
        EXPECT_EQ(o->dessin.rectP, (VtrRect{r.gauche - E, r.haut, r.gauche - 1, r.haut + H / 2}));
        EXPECT_EQ(o->dessin.format & (VTR_DT_DROITE | VTR_DT_BAS), VTR_DT_DROITE | VTR_DT_BAS);
        EXPECT_EQ(o->etat.couleurTexte, style.m_ColQualifieEntrant);
    }
    EXPECT_EQ(Texte(s, "N7")->etat.couleurTexte, style.m_ColJoueur);
}

TEST_P(Eliminatoire, DefaultedWinnerShowsTheLoserGoingOn) {
    auto t = Creer(types, TABLEAU_NORMAL, 2, 1);
    t->GetBoite(1)->m_Joueur = 1;
    t->GetBoite(2)->m_Joueur = 2;
    t->GetBoite(0)->m_Joueur = 1;
    // The last argument, 1, marks the default: player 1, held by box 0, is the loser who goes on,
    // and player 2 withdraws. Both names are then written out at box 0, with a bracket beside
    // them.
    t->GetBoite(0)->m_Score->SetTexte("6/1 6/2", 0, 0, 1);
    t->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
    SurfaceEnregistree s(m);
    t->Dessiner(s.surface(), style, 0, 0, doc, 0, nullptr);

    const VtrRect r = Rect(*t, 0, 0, 0);
    const auto* requalifie = Texte(s, " N1" + Chaine(5086));
    ASSERT_NE(requalifie, nullptr);
    // Fixes the text behind 5086 itself, as the search above could also succeed with an empty
    // string there.
    EXPECT_EQ(Chaine(5086), " requalifi\xE9");
    EXPECT_EQ(requalifie->dessin.pointsP[0], (VtrPoint{r.gauche, r.haut}));
    EXPECT_EQ(requalifie->dessin.ancrage, VTR_TA_GAUCHE | VTR_TA_BAS);
    const auto* retire = Texte(s, " N2 se retire");
    ASSERT_NE(retire, nullptr);
    EXPECT_EQ(retire->dessin.pointsP[0], (VtrPoint{r.gauche, (r.haut + r.bas) / 2 - Py}));
    // The bracket opens to the right: from the box's bottom edge up to half a box above its top,
    // with arms of length Gx. The final's ordinary connector may be a polyline too, so all are
    // searched.
    const int crochet = r.haut - H / 2;
    bool trouve = false;
    for (const auto* o : Operations(s, GenreDessin::Polyligne))
        trouve = trouve || o->dessin.pointsP == std::vector<VtrPoint>{{r.gauche + Gx, r.bas},
                                                                      {r.gauche, r.bas},
                                                                      {r.gauche, crochet},
                                                                      {r.gauche + Gx, crochet}};
    EXPECT_TRUE(trouve);
    // The score stays right-aligned under the line.
    const auto* score = Texte(s, "6/1 6/2");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->dessin.rectP, (VtrRect{r.gauche, r.haut + H / 2 + Py, r.droite + 1, r.bas}));
    EXPECT_EQ(score->etat.couleurTexte, style.m_ColScore);
}

TEST_P(Eliminatoire, EntriesShowOrderNumbersInformationAndMarks) {
    auto t = Creer(types, TABLEAU_NORMAL, 2, 1);
    CBoite& entrant = *t->GetBoite(2);
    entrant.m_Joueur = 5;
    entrant.m_NumeroEntree = 5;
    ASSERT_TRUE(entrant.SetTeteSerie(4));
    CBoite& revenant = *t->GetBoite(1);
    revenant.m_Joueur = 6;
    // A negative number marks a re-entering player; it is shown without the sign, as 3, and needs
    // CHAMP_NUMERO_ORDRE, added for the second painting at the end.
    revenant.m_NumeroEntree = -3;
    CBoite& vainqueur = *t->GetBoite(0);
    ASSERT_TRUE(vainqueur.SetQualifieSortant(2));
    t->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
    SurfaceEnregistree s(m);
    t->Dessiner(s.surface(), style, 0, 0, doc, 0, nullptr);

    // "bfJoueurEntrant" 0x40000027: name, first name, ranking; "bfInfoEntrant": club.
    const VtrRect r = Rect(*t, 2, 0, 0);
    const auto* principal = Texte(s, "N5 P 15/1");
    ASSERT_NE(principal, nullptr);
    EXPECT_EQ(principal->etat.couleurTexte, style.m_ColJoueurEntrant);
    const auto* info = Texte(s, "C5");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->dessin.rectP, (VtrRect{r.gauche, r.haut + H / 2 + Py, r.droite + 1, r.bas}));
    EXPECT_EQ(info->etat.couleurTexte, style.m_ColInfoEntrant);
    const auto* ordre = Texte(s, "5");
    ASSERT_NE(ordre, nullptr);
    EXPECT_EQ(ordre->dessin.pointsP[0], (VtrPoint{r.gauche - Px, r.haut + H / 2}));
    EXPECT_EQ(ordre->dessin.ancrage, VTR_TA_DROITE | VTR_TA_BAS);
    // A re-entering player shows his number only with bit 0x1 of "bfJoueur".
    EXPECT_TRUE(Textes(s, "3").empty());

    // The seed's circle starts right of the box, as high as wide; the upper
    // box of a pair has it above its middle, clear of the final's name.
    const auto* tete = Texte(s, "4");
    ASSERT_NE(tete, nullptr);
    const VtrRect c = tete->dessin.rectP;
    EXPECT_EQ(c.gauche, r.droite + 1 + Px);
    EXPECT_EQ(c.bas, r.haut + H / 2 + 1);
    EXPECT_EQ(c.droite - c.gauche, c.bas - c.haut);
    EXPECT_EQ(tete->etat.couleurTexte, style.m_ColTeteSerie);
    const auto ellipses = Operations(s, GenreDessin::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0]->dessin.rectP, c);
    EXPECT_EQ(ellipses[0]->etat.stylo.couleur, style.m_ColTeteSerie);
    EXPECT_EQ(ellipses[0]->etat.brosse.couleur, 0xFFFFFFu);

    const VtrRect r0 = Rect(*t, 0, 0, 0);
    const auto* sortant = Texte(s, "Q2");
    ASSERT_NE(sortant, nullptr);
    EXPECT_EQ(sortant->dessin.rectP,
              (VtrRect{r0.droite + 1, r0.haut, r0.droite + E, r0.haut + H / 2}));
    EXPECT_EQ(sortant->etat.couleurTexte, style.m_ColQualifieSortant);

    style.m_bfJoueur |= CHAMP_NUMERO_ORDRE;
    SurfaceEnregistree s2(m);
    t->Dessiner(s2.surface(), style, 0, 0, doc, 0, nullptr);
    EXPECT_EQ(Textes(s2, "3").size(), 1u);
}

TEST_P(Eliminatoire, FitToThePageSpreadsTheBoxesOverWholePages) {
    CStyleTableau ajuste = StylePour(m, STYLE_AJUSTER_PAGE);
    auto t = Creer(types, TABLEAU_NORMAL, 5, 1);
    RemplirEntrees(*t);
    auto u = Creer(types, TABLEAU_NORMAL, 5, 1);
    RemplirEntrees(*u);
    const VtrTaille naturel = u->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
    // A page two thirds of the draw: the draw is a page and a half.
    const int page = pixY(naturel.cy) * 2 / 3;
    const VtrTaille total = t->CalculerDisposition(&m, &ajuste, m.largeur, page);
    // With a natural height of 900 at 254 dpi, the page is 600 and the draw one and a half pages
    // long. It is stretched to two whole pages less one unit: 2 * 600 - 1 = 1199.
    EXPECT_EQ(total.cy, 2 * dixY(page) - 1);
    EXPECT_EQ(total.cx, naturel.cx);
    for (int b = 0; b < t->GetNbBoites(); ++b)
        EXPECT_EQ(t->GetDisposition()->m_Boites[b].y,
                  vtr::MulDiv(u->GetDisposition()->m_Boites[b].y, total.cy, naturel.cy));
    // The layout is kept: a second call answers the same totals.
    EXPECT_EQ(t->CalculerDisposition(&m, &style, m.largeur, 1).cy, total.cy);
}

TEST_P(Eliminatoire, PaperUsesTheLockedPenAndTheScreenTheOtherUntilLocked) {
    auto t = Creer(types, TABLEAU_NORMAL, 2, 1);
    RemplirEntrees(*t);
    VueTest vue(*t, style);
    // Paints afresh and returns the pen style of the first line. A null view means paper, which
    // gets the solid pen even while the draw is unlocked; with a view the pen is dotted until
    // m_Verrouille is set.
    const auto stylo = [&](const IVueTableau* v) {
        SurfaceEnregistree s(m);
        t->Dessiner(s.surface(), style, 0, 0, doc, 0, v);
        return Operations(s, GenreDessin::Ligne).at(0)->etat.stylo.style;
    };
    EXPECT_EQ(stylo(nullptr), VTR_STYLO_PLEIN);
    EXPECT_EQ(stylo(&vue), VTR_STYLO_POINTILLE);
    t->m_Verrouille = true;
    EXPECT_EQ(stylo(&vue), VTR_STYLO_PLEIN);
}

TEST_P(Eliminatoire, SelectedBoxKeepsTheSelectionTextButItsMarksTheirColours) {
    auto t = Creer(types, TABLEAU_NORMAL, 2, 1);
    CBoite& b = *t->GetBoite(2);
    b.m_Joueur = 5;
    b.m_NumeroEntree = 5;
    b.SetTeteSerie(1);
    b.m_Score->SetTexte("6/0", 0, 0, 0);
    VueTest vue(*t, style);
    vue.selection = 2;
    SurfaceEnregistree s(m);
    t->Dessiner(s.surface(), style, 0, 0, doc, 0, &vue);

    // No layout has been computed, so the rectangle comes from the view and not from Rect, which
    // would read a null layout.
    const VtrRect r = vue.GetRectBoite(2);
    const auto fonds = Operations(s, GenreDessin::RemplirRect);
    ASSERT_EQ(fonds.size(), 1u);
    // The highlight runs from gauche - Px + 1 to droite + Px. The order number ends left of it and
    // the seed's circle starts right of it, at droite + 1 + Px, so both keep their own colours,
    // while name, club and score lie on the highlight and change.
    EXPECT_EQ(fonds[0]->dessin.rectP,
              (VtrRect{r.gauche - Px + 1, r.haut - Py + 1, r.droite + Px, r.bas + Py}));
    EXPECT_EQ(fonds[0]->dessin.couleur, style.m_ColHighLight);
    for (const char* texte : {"N5 P 15/1", "C5", "6/0"})
        EXPECT_EQ(Texte(s, texte)->etat.couleurTexte, style.m_ColHighLightText) << texte;
    EXPECT_EQ(Texte(s, "5")->etat.couleurTexte, style.m_ColJoueurEntrant);
    EXPECT_EQ(Texte(s, "1")->etat.couleurTexte, style.m_ColTeteSerie);
    // The other boxes keep the player colour.
    EXPECT_EQ(Operations(s, GenreDessin::Ligne).size(), 3u);
}

TEST_P(Eliminatoire, IconsOfNotifiedAndReceivingPlayers) {
    auto t = Creer(types, TABLEAU_NORMAL, 2, 1);
    RemplirEntrees(*t);
    // The states sit on the match and not on the players' own boxes; index 1 stands for box 1 and
    // index 0 for box 2.
    t->GetBoite(0)->SetPrevenu(1, PREVENU_OUI);       // box 1's player was told
    t->GetBoite(0)->SetPrevenu(0, PREVENU_REPONDEUR); // box 2's, a message left
    t->GetBoite(0)->SetRecoit(1, true);
    style.m_bfJoueur |= CHAMP_RECOIT | CHAMP_PREVENU;
    t->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
    SurfaceEnregistree s(m);
    t->Dessiner(s.surface(), style, 0, 0, doc, 0, nullptr);

    // Everything drawn right of a box, within the pictures' places.
    const auto aDroite = [&](int b) {
        const VtrRect r = Rect(*t, b, 0, 0);
        std::vector<std::uint32_t> couleurs;
        for (const auto& o : s.operations()) {
            const auto& d = o.dessin;
            const int x = d.pointsP.empty() ? d.rectP.gauche : d.pointsP[0].x;
            if (d.genre != GenreDessin::Texte && x >= r.droite &&
                x < r.droite + 2 * pixX(ICONE_PAS) &&
                (d.pointsP.empty() ? d.rectP.haut : d.pointsP[0].y) < r.bas)
                couleurs.push_back(o.etat.stylo.couleur);
        }
        return couleurs;
    };
    const auto un = aDroite(1), deux = aDroite(2);
    // Box 1: told (green tick) and receives (the house's brown).
    EXPECT_NE(std::find(un.begin(), un.end(), vtrRgb(0, 128, 0)), un.end());
    EXPECT_NE(std::find(un.begin(), un.end(), vtrRgb(128, 64, 0)), un.end());
    EXPECT_NE(std::find(deux.begin(), deux.end(), vtrRgb(0, 0, 128)), deux.end());
    EXPECT_EQ(std::find(deux.begin(), deux.end(), vtrRgb(128, 64, 0)), deux.end());

    // Without the mask bits no picture is drawn.
    CStyleTableau sans = StylePour(m);
    SurfaceEnregistree s2(m);
    t->Dessiner(s2.surface(), sans, 0, 0, doc, 0, nullptr);
    for (const auto& o : s2.operations())
        EXPECT_NE(o.dessin.genre, GenreDessin::Ellipse);
}

TEST_P(Eliminatoire, PlanningOfAnUnplayedMatchAndItsMarksOnTheScreen) {
    auto t = Creer(types, TABLEAU_NORMAL, 2, 1);
    RemplirEntrees(*t);
    CBoite& match = *t->GetBoite(0);
    match.m_Court = 0;
    match.m_Note = "Balles neuves";
    // Assigned, not added to: the mask holds these three bits alone, so the score bits set by
    // StylePour play no part here.
    style.m_bfScore = CHAMP_BOITE_COURT | CHAMP_NON_PLANIFIE | CHAMP_NOTE;
    doc.jours = 2;
    VueTest vue(*t, style);
    SurfaceEnregistree s(m);
    t->Dessiner(s.surface(), style, 0, 0, doc, 0, &vue);
    const VtrRect r = vue.GetRectBoite(0);
    // The note and the not-planned pictures each take 3.6 mm off the text's right.
    const auto* court = Texte(s, "Central");
    ASSERT_NE(court, nullptr);
    EXPECT_EQ(court->dessin.rectP,
              (VtrRect{r.gauche, r.haut + H / 2 + Py, r.droite + 1 - 2 * pixX(ICONE_PAS), r.bas}));
    // Not on paper.
    SurfaceEnregistree s2(m);
    t->Dessiner(s2.surface(), style, 0, 0, doc, 0, nullptr);
    // Compared by width: W + 1 is the full line, from gauche to droite + 1, so on paper neither
    // picture has taken room.
    EXPECT_EQ(Texte(s2, "Central")->dessin.rectP.droite - Texte(s2, "Central")->dessin.rectP.gauche,
              W + 1);
}

} // namespace
