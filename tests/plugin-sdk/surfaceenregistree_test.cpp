/*
 * Checks the recording surface, which keeps drawing calls as operations together with the state
 * they were drawn with, and the Surface wrapper that reaches it through a VtrSurface table. The
 * recorder maps logical coordinates to device pixels, lays out text and stores the result; the
 * tests read it back through operations(), etat() and couleurEn(). Setters change only the current
 * state, so a drawing call must follow before a change shows in an operation. The later tests
 * replay a recording onto a second surface and try the table itself with exceptions, null
 * arguments, a shorter size and odd text lengths.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "plugin-sdk/surfaceenregistree.h"

namespace {

using vtr::GenreDessin;
using vtr::OperationSurface;
using vtr::Surface;
using vtr::SurfaceEnregistree;

// At the default 254 dpi ten pixels make a millimetre. Unequal values describe a printer that is
// finer in one direction than in the other.
VtrMetriques metriquesPapier(std::int32_t dpiX = 254, std::int32_t dpiY = 254) {
    VtrMetriques m;
    m.dpiX = dpiX;
    m.dpiY = dpiY;
    m.largeur = 2000;
    m.hauteur = 2800;
    m.papier = 1;
    return m;
}

// A character height of 40 rows: lines 48 high (ascent 40), 20 per character.
const VtrPolice kPolice40 = vtr::police("Arial", -40);

struct Fixture : ::testing::Test {
    // Must come before s, which is built on its table and must not outlive it.
    SurfaceEnregistree enr{metriquesPapier()};
    Surface s{enr.table()};
    // Needs at least one recorded operation, as there is no last element in an empty list.
    const OperationSurface& derniere() const { return enr.operations().back(); }
};

using SurfaceRecording = Fixture;

TEST_F(SurfaceRecording, KeepsEachOperationWithTheStateItWasDrawnWith) {
    const VtrStylo stylo{VTR_STYLO_POINTILLE, 3, vtrRgb(1, 2, 3)};
    const VtrBrosse brosse{VTR_BROSSE_HACHUREE, VTR_HACHURE_VERTICALE, 0};
    s.stylo(stylo);
    s.brosse(brosse);
    s.police(kPolice40);
    // These three setters answer the value they replace, here the defaults: black text on a white,
    // opaque background.
    EXPECT_EQ(s.couleurTexte(0x0000FF), 0u);
    EXPECT_EQ(s.couleurFond(0x00FF00), 0xFFFFFFu);
    EXPECT_EQ(s.modeFond(VTR_FOND_TRANSPARENT), VTR_FOND_OPAQUE);
    s.rectangle({10, 20, 110, 70});
    // Later changes do not reach what was drawn.
    s.stylo({});
    s.couleurTexte(0);

    ASSERT_EQ(enr.operations().size(), 1u);
    const OperationSurface& op = derniere();
    EXPECT_EQ(op.dessin.genre, GenreDessin::Rectangle);
    EXPECT_EQ(op.dessin.rectP, (VtrRect{10, 20, 110, 70}));
    EXPECT_EQ(op.etat.stylo, stylo);
    EXPECT_EQ(op.etat.brosse, brosse);
    EXPECT_EQ(op.etat.police, kPolice40);
    EXPECT_EQ(op.etat.couleurTexte, 0x0000FFu);
    EXPECT_EQ(op.etat.couleurFond, 0x00FF00u);
    EXPECT_EQ(op.etat.modeFond, VTR_FOND_TRANSPARENT);
    EXPECT_EQ(op.dessin.largeurStyloP, 3);
}

TEST_F(SurfaceRecording, StartsAsANewDeviceContext) {
    s.texte(0, 0, "x");
    const vtr::EtatSurface& e = derniere().etat;
    EXPECT_EQ(e.stylo, (VtrStylo{VTR_STYLO_PLEIN, 0, 0}));
    EXPECT_EQ(e.brosse, (VtrBrosse{VTR_BROSSE_PLEINE, 0, 0xFFFFFF}));
    EXPECT_EQ(e.couleurTexte, 0u);
    EXPECT_EQ(e.modeFond, VTR_FOND_OPAQUE);
    EXPECT_FALSE(e.clipActif);
    // The default font is 10 points: 35 rows at 254 dpi.
    EXPECT_EQ(derniere().dessin.policeP.hauteur, -35);
}

TEST_F(SurfaceRecording, RestoreBringsBackEverySavedPartOfTheState) {
    s.police(kPolice40);
    s.couleurTexte(0x123456);
    // The answer is the depth after saving, counted from 1.
    EXPECT_EQ(s.sauver(), 1);
    s.stylo({VTR_STYLO_NUL, 0, 0});
    s.brosse({VTR_BROSSE_NULLE, 0, 0});
    s.police(vtr::police("Times New Roman", 12));
    s.couleurTexte(0xFF);
    s.couleurFond(0);
    s.modeFond(VTR_FOND_TRANSPARENT);
    s.intersecterClip({0, 0, 5, 5});
    s.translater(100, 100);
    s.echelle(2, 1, 2, 1);
    // One call takes back the nine changes made since sauver, the clip and the transformation
    // included.
    EXPECT_TRUE(s.restaurer());
    EXPECT_FALSE(s.restaurer()); // nothing left to restore

    // The restored state is read through a new operation. Its end points come out unmoved, which
    // shows that the translation and the scale are gone too.
    s.ligne(1, 1, 50, 1);
    const vtr::EtatSurface& e = derniere().etat;
    EXPECT_EQ(e.police, kPolice40);
    EXPECT_EQ(e.couleurTexte, 0x123456u);
    EXPECT_EQ(e.stylo.style, VTR_STYLO_PLEIN);
    EXPECT_EQ(e.brosse.style, VTR_BROSSE_PLEINE);
    EXPECT_EQ(e.modeFond, VTR_FOND_OPAQUE);
    EXPECT_FALSE(e.clipActif);
    EXPECT_EQ(derniere().dessin.pointsP, (std::vector<VtrPoint>{{1, 1}, {50, 1}}));
}

TEST_F(SurfaceRecording, SavesNoDeeperThanItsLimit) {
    for (int i = 1; i <= vtr::SurfaceBase::kProfondeurMax; ++i)
        ASSERT_EQ(s.sauver(), i);
    // 0 means that nothing was saved, so this call must not be paired with restaurer.
    EXPECT_EQ(s.sauver(), 0);
    {
        // The guard restores only what it saved.
        vtr::EtatSauve garde(s);
        s.couleurTexte(7);
    }
    // Had the guard restored after its failed save, it would have popped an outer level and
    // brought the colour back to 0.
    EXPECT_EQ(enr.etat().couleurTexte, 7u);
}

TEST_F(SurfaceRecording, GuardRestoresWhenItGoes) {
    {
        vtr::EtatSauve garde(s);
        s.couleurTexte(7);
        s.translater(10, 10);
    }
    EXPECT_EQ(enr.etat().couleurTexte, 0u);
    EXPECT_EQ(enr.etat().transformation, vtr::Transformation{});
}

TEST_F(SurfaceRecording, ClipIntersectsInDeviceUnitsAndHidesWhatFallsOutside) {
    s.translater(10, 0);
    s.intersecterClip({0, 0, 100, 100}); // device 10..110
    s.translater(-10, 0);
    s.intersecterClip({50, 50, 200, 200}); // device 50..200
    s.remplirRect({0, 0, 300, 300}, 0xFF);
    const OperationSurface& op = derniere();
    EXPECT_TRUE(op.dessin.clipActif);
    // Left is max(10, 50), top max(0, 50), right min(110, 200) and bottom min(100, 200).
    EXPECT_EQ(op.dessin.clip, (VtrRect{50, 50, 110, 100}));
    EXPECT_EQ(op.couleurEn(50, 50), 0xFFu);
    EXPECT_EQ(op.couleurEn(109, 99), 0xFFu);
    EXPECT_FALSE(op.couvre(110, 60)); // the clip's right edge is outside
    EXPECT_FALSE(op.couvre(49, 60));

    s.intersecterClip({500, 500, 600, 600}); // nothing in common
    s.remplirRect({0, 0, 1000, 1000}, 0xFF);
    // An empty intersection stays in force as a clip without width and hides the whole fill; it
    // must not be taken for having no clip.
    EXPECT_EQ(derniere().dessin.clip.droite - derniere().dessin.clip.gauche, 0);
    EXPECT_FALSE(derniere().couvre(550, 550));
}

TEST_F(SurfaceRecording, TransformationMapsPointsPensAndFonts) {
    s.translater(-100, -50); // the painter's page origin
    // The arguments are numerator and denominator for x, then for y: 3/2 across and 1/2 down.
    EXPECT_TRUE(s.echelle(3, 2, 1, 2));
    s.stylo({VTR_STYLO_PLEIN, 4, 0});
    s.police(vtr::police("Arial", -40));
    s.ligne(100, 50, 300, 250);
    const OperationSurface& op = derniere();
    EXPECT_EQ(op.dessin.points, (std::vector<VtrPoint>{{100, 50}, {300, 250}}));
    // The scale works inside the moved origin: x * 1.5 - 100, y * 0.5 - 50.
    EXPECT_EQ(op.dessin.pointsP, (std::vector<VtrPoint>{{50, -25}, {350, 75}}));
    // The pen follows the horizontal scale, 4 * 1.5 = 6, and the font height the vertical one, 40
    // * 0.5 = 20.
    EXPECT_EQ(op.dessin.largeurStyloP, 6);
    EXPECT_EQ(op.dessin.policeP.hauteur, -20);
    // Measures come back in logical units: on the device 30 wide and 24
    // high, that is 30 / 1.5 and 24 / 0.5.
    const VtrTaille t = s.mesurerTexte("abc");
    EXPECT_EQ(t, (VtrTaille{20, 48}));
}

TEST_F(SurfaceRecording, RefusesScalesThatAreNotPositiveOrBeyondReason) {
    EXPECT_FALSE(s.echelle(0, 1, 1, 1));
    EXPECT_FALSE(s.echelle(1, 0, 1, 1));
    EXPECT_FALSE(s.echelle(1, 1, -2, 1));
    EXPECT_FALSE(s.echelle(1000000, 1, 1, 1));
    // The limit applies to the accumulated scale: two factors of 100 give 10000, and a third would
    // give 1000000, which was also refused in one step above. A refused call leaves the scale as
    // it was.
    EXPECT_TRUE(s.echelle(100, 1, 1, 1));
    EXPECT_TRUE(s.echelle(100, 1, 1, 1));
    EXPECT_FALSE(s.echelle(100, 1, 1, 1));
    EXPECT_EQ(enr.etat().transformation.sx, 10000);
}

TEST_F(SurfaceRecording, PenOfWidthZeroStaysOnePixelAtAnyScale) {
    s.echelle(5, 1, 5, 1);
    s.ligne(0, 0, 10, 0);
    EXPECT_EQ(derniere().dessin.largeurStyloP, 0);
    s.stylo({VTR_STYLO_PLEIN, 1, 0});
    // Scales multiply, 5 * 1/50 = 0.1. Only a pen asked for with width 0 is recorded as 0; one
    // that shrinks below a pixel is raised to 1.
    s.echelle(1, 50, 1, 50); // a tenth
    s.ligne(0, 0, 10, 0);
    EXPECT_EQ(derniere().dessin.largeurStyloP, 1); // never thinner than a pixel
}

TEST_F(SurfaceRecording, LinesLeaveOutTheirLastPoint) {
    s.ligne(0, 5, 10, 5);
    EXPECT_TRUE(derniere().couvre(0, 5));
    EXPECT_TRUE(derniere().couvre(9, 5));
    EXPECT_FALSE(derniere().couvre(10, 5));
    // The painter's box line drawn to right + 1 reaches right.
    s.ligne(0, 7, 10 + 1, 7);
    EXPECT_TRUE(derniere().couvre(10, 7));

    // A polyline keeps its corners and leaves out only its very last point.
    const VtrPoint connecteur[] = {{20, 0}, {30, 10}, {20, 20}};
    s.polyligne(connecteur);
    EXPECT_TRUE(derniere().couvre(20, 0));
    // This corner ends the first segment but begins the second, which is why it is covered.
    EXPECT_TRUE(derniere().couvre(30, 10));
    EXPECT_TRUE(derniere().couvre(21, 19));
    EXPECT_FALSE(derniere().couvre(20, 20));

    s.stylo({VTR_STYLO_NUL, 0, 0});
    s.ligne(0, 9, 10, 9);
    EXPECT_FALSE(derniere().couvre(5, 9));
}

TEST_F(SurfaceRecording, ShapesAndFillsExcludeTheirRightAndBottomEdges) {
    s.stylo({VTR_STYLO_PLEIN, 0, 0x0000FF});
    s.brosse({VTR_BROSSE_PLEINE, 0, 0x00FF00});
    s.rectangle({10, 10, 20, 20});
    // Used only until the next drawing call, since recording another operation may move the stored
    // ones.
    const OperationSurface& rect = derniere();
    EXPECT_EQ(rect.couleurEn(10, 10), 0x0000FFu);
    EXPECT_EQ(rect.couleurEn(19, 15), 0x0000FFu); // the outline's right column
    EXPECT_EQ(rect.couleurEn(15, 19), 0x0000FFu);
    EXPECT_EQ(rect.couleurEn(15, 15), 0x00FF00u);
    EXPECT_FALSE(rect.couvre(20, 15));
    EXPECT_FALSE(rect.couvre(15, 20));

    s.remplirRect({30, 30, 40, 35}, 0x808080);
    EXPECT_EQ(derniere().couleurEn(39, 34), 0x808080u);
    EXPECT_FALSE(derniere().couvre(40, 34));
    EXPECT_FALSE(derniere().couvre(39, 35));

    // An outline alone: the painter's group cells, drawn to right + 1.
    s.brosse({VTR_BROSSE_NULLE, 0, 0});
    // The right edge, 61, is excluded, so the outline's last column is 60; without a brush the
    // inside stays uncovered.
    s.rectangle({50, 50, 61, 61});
    EXPECT_TRUE(derniere().couvre(60, 55));
    EXPECT_FALSE(derniere().couvre(55, 55));

    s.brosse({VTR_BROSSE_PLEINE, 0, 0xFFFFFF});
    // A box 11 wide has a middle column, 105, with the outline at 100 and 110. The corner of the
    // box lies outside the curve.
    s.ellipse({100, 100, 111, 111});
    EXPECT_EQ(derniere().couleurEn(105, 105), 0xFFFFFFu);
    EXPECT_EQ(derniere().couleurEn(100, 105), 0x0000FFu);
    EXPECT_EQ(derniere().couleurEn(110, 105), 0x0000FFu);
    EXPECT_FALSE(derniere().couvre(111, 105));
    EXPECT_FALSE(derniere().couvre(100, 100));

    // The topmost operation gives a pixel its colour.
    EXPECT_EQ(enr.couleurEn(15, 15), 0x00FF00u);
    // No operation covers this pixel, so the answer is no colour at all rather than the white of
    // the paper.
    EXPECT_FALSE(enr.couleurEn(500, 500).has_value());
}

// Anchor flags, and the box the text must fill when it is placed at (100, 200).
struct CasAncrage {
    std::int32_t ancrage;
    VtrRect boite;
};

TEST_F(SurfaceRecording, TextAtAPointLandsByItsAnchor) {
    s.police(kPolice40);
    // "abcd" is 80 wide, its cell 48 high with the baseline 40 below its top.
    const CasAncrage cas[] = {
        {VTR_TA_GAUCHE | VTR_TA_HAUT, {100, 200, 180, 248}},
        {VTR_TA_DROITE | VTR_TA_HAUT, {20, 200, 100, 248}},
        {VTR_TA_CENTRE | VTR_TA_HAUT, {60, 200, 140, 248}},
        {VTR_TA_GAUCHE | VTR_TA_BAS, {100, 152, 180, 200}},
        {VTR_TA_DROITE | VTR_TA_BASE, {20, 160, 100, 208}},
        {VTR_TA_CENTRE | VTR_TA_BASE, {60, 160, 140, 208}},
    };
    // Right anchoring subtracts the width, 100 - 80 = 20, and centring half of it, 100 - 40 = 60.
    // Bottom anchoring subtracts the cell height, 200 - 48 = 152, and the baseline the ascent, 200
    // - 40 = 160.
    for (const CasAncrage& c : cas) {
        s.texte(100, 200, "abcd", c.ancrage);
        const vtr::Dessin& d = derniere().dessin;
        ASSERT_EQ(d.lignes.size(), 1u);
        EXPECT_EQ(d.lignes[0].boite, c.boite) << "anchor " << c.ancrage;
        EXPECT_EQ(d.lignes[0].ligneDeBase, c.boite.haut + 40);
        EXPECT_EQ(d.lignes[0].texte, "abcd");
    }
}

// The lists lignes and boites run in parallel, one box for each line laid out. The field reponse
// is the rectangle the call returns, which in the cases below encloses the boxes.
struct CasTexteRect {
    const char* nom;
    const char* texte;
    std::uint32_t format;
    std::vector<std::string> lignes;
    std::vector<VtrRect> boites;
    VtrRect reponse;
};

TEST_F(SurfaceRecording, TextInARectangleFollowsItsFlags) {
    s.police(kPolice40);
    const VtrRect r{100, 100, 300, 300}; // 200 wide: ten characters
    const std::uint32_t une = VTR_DT_LIGNE_UNIQUE;
    // At 20 per character "aaaa bbbb cccc" needs 280 of the 200 available, so it breaks after
    // "aaaa bbbb" (180) and the blank at the break is dropped. Two lines are 96 high and, centred,
    // start at 100 + (200 - 96) / 2 = 152; each line is centred across by itself, "cccc" at 100 +
    // (200 - 80) / 2 = 160. The ellipsis takes three of the ten characters, which leaves seven
    // letters.
    const CasTexteRect cas[] = {
        {"left top", "abcd", une, {"abcd"}, {{100, 100, 180, 148}}, {100, 100, 180, 148}},
        {"centre vcentre",
         "abcd",
         une | VTR_DT_CENTRE | VTR_DT_VCENTRE,
         {"abcd"},
         {{160, 176, 240, 224}},
         {160, 176, 240, 224}},
        {"right bottom",
         "abcd",
         une | VTR_DT_DROITE | VTR_DT_BAS,
         {"abcd"},
         {{220, 252, 300, 300}},
         {220, 252, 300, 300}},
        {"line ends do not break a single line",
         "ab\r\ncd",
         une,
         {"abcd"},
         {{100, 100, 180, 148}},
         {100, 100, 180, 148}},
        {"line ends break",
         "Page 1/2\r\n01/02/2024",
         VTR_DT_DROITE,
         {"Page 1/2", "01/02/2024"},
         {{140, 100, 300, 148}, {100, 148, 300, 196}},
         {100, 100, 300, 196}},
        {"words break at blanks",
         "aaaa bbbb cccc",
         VTR_DT_COUPURE_MOTS,
         {"aaaa bbbb", "cccc"},
         {{100, 100, 280, 148}, {100, 148, 180, 196}},
         {100, 100, 280, 196}},
        {"a long word stands alone",
         "a bbbbbbbbbbbb c",
         VTR_DT_COUPURE_MOTS,
         {"a", "bbbbbbbbbbbb", "c"},
         {{100, 100, 120, 148}, {100, 148, 340, 196}, {100, 196, 120, 244}},
         {100, 100, 340, 244}},
        {"the block is centred as a whole",
         "aaaa bbbb cccc",
         VTR_DT_COUPURE_MOTS | VTR_DT_CENTRE | VTR_DT_VCENTRE,
         {"aaaa bbbb", "cccc"},
         {{110, 152, 290, 200}, {160, 200, 240, 248}},
         {110, 152, 290, 248}},
        {"end ellipsis",
         "abcdefghijklmnop",
         une | VTR_DT_POINTS_SUSPENSION,
         {"abcdefg..."},
         {{100, 100, 300, 148}},
         {100, 100, 300, 148}},
        {"fitting text keeps its end",
         "abcdefghij",
         une | VTR_DT_POINTS_SUSPENSION,
         {"abcdefghij"},
         {{100, 100, 300, 148}},
         {100, 100, 300, 148}},
    };
    for (const CasTexteRect& c : cas) {
        const VtrRect reponse = s.texteDansRect(r, c.texte, c.format);
        // The answer may exceed the rectangle: the word of 12 letters is 240 wide and ends at 340,
        // not at 300.
        EXPECT_EQ(reponse, c.reponse) << c.nom;
        const vtr::Dessin& d = derniere().dessin;
        ASSERT_EQ(d.genre, GenreDessin::TexteDansRect) << c.nom;
        // A mismatch must end the test here, since the loop below indexes both expected lists by
        // the number of lines laid out.
        ASSERT_EQ(d.lignes.size(), c.lignes.size()) << c.nom;
        for (std::size_t i = 0; i < d.lignes.size(); ++i) {
            EXPECT_EQ(d.lignes[i].texte, c.lignes[i]) << c.nom;
            EXPECT_EQ(d.lignes[i].boite, c.boites[i]) << c.nom << " line " << i;
        }
        enr.effacer();
    }
}

TEST_F(SurfaceRecording, CalcRectMeasuresWithoutDrawing) {
    s.police(kPolice40);
    // The seed circle: measured from a point, the rectangle grows right and down.
    EXPECT_EQ(s.texteDansRect({500, 60, 500, 60}, "12", VTR_DT_CALCULER | VTR_DT_LIGNE_UNIQUE),
              (VtrRect{500, 60, 540, 108}));
    // Word breaks within the given width; the answer keeps left and top
    // whatever the alignment.
    EXPECT_EQ(s.texteDansRect({0, 0, 200, 0}, "aaaa bbbb cccc",
                              VTR_DT_CALCULER | VTR_DT_COUPURE_MOTS | VTR_DT_DROITE),
              (VtrRect{0, 0, 180, 96}));
    // Empty text measures as an empty rectangle at the top left corner; the right and bottom
    // passed in are not kept.
    EXPECT_EQ(s.texteDansRect({7, 8, 9, 10}, "", VTR_DT_CALCULER), (VtrRect{7, 8, 7, 8}));
    EXPECT_TRUE(enr.operations().empty());
}

TEST_F(SurfaceRecording, TextInARectangleIsClippedToItUnlessTold) {
    s.police(kPolice40);
    // The text is 120 x 48, larger than the rectangle both ways, so the clip has something to cut
    // on each side tested.
    s.texteDansRect({0, 0, 50, 30}, "abcdef", VTR_DT_LIGNE_UNIQUE);
    EXPECT_TRUE(derniere().dessin.clipActif);
    EXPECT_EQ(derniere().dessin.clip, (VtrRect{0, 0, 50, 30}));
    EXPECT_TRUE(derniere().couvre(49, 29));
    EXPECT_FALSE(derniere().couvre(50, 10));
    EXPECT_FALSE(derniere().couvre(10, 30));
    // The clip belongs to that text only.
    EXPECT_FALSE(enr.etat().clipActif);

    s.texteDansRect({0, 0, 50, 30}, "abcdef", VTR_DT_LIGNE_UNIQUE | VTR_DT_SANS_CLIP);
    EXPECT_FALSE(derniere().dessin.clipActif);
    // This pixel lies inside the 120 x 48 text but outside the 50 x 30 rectangle.
    EXPECT_TRUE(derniere().couvre(100, 40));
}

TEST_F(SurfaceRecording, EmptyTextDrawsNothing) {
    s.texte(0, 0, "");
    EXPECT_EQ(s.texteDansRect({1, 2, 30, 40}, "", 0), (VtrRect{1, 2, 1, 2}));
    EXPECT_TRUE(enr.operations().empty());
}

TEST(SurfaceRecordingMetrics, FontHeightsFollowTheDeviceContextRules) {
    SurfaceEnregistree enr(metriquesPapier(300, 300));
    Surface s(enr.table());
    // Negative: the character height.
    s.police(vtr::police("Arial", -50));
    // The cell is 1.2 times the character height: 50 gives 60, and interligne is the difference,
    // 10.
    EXPECT_EQ(s.metriquesPolice().ascendante, 50);
    EXPECT_EQ(s.metriquesPolice().hauteur, 60);
    EXPECT_EQ(s.metriquesPolice().interligne, 10);
    // Positive: the cell height.
    s.police(vtr::police("Arial", 60));
    // The same ratio read the other way: a cell of 60 leaves a character height of 50.
    EXPECT_EQ(s.metriquesPolice().hauteur, 60);
    EXPECT_EQ(s.metriquesPolice().ascendante, 50);
    // 0: ten points on the device.
    s.police(vtr::police("Arial", 0));
    // 10 * 300 / 72 = 41.7, rounded to 42.
    EXPECT_EQ(s.metriquesPolice().ascendante, 42);
}

TEST(SurfaceRecordingMetrics, WidthsFollowTheHorizontalResolution) {
    // A printer twice as fine across as down: the same font is twice as
    // many columns wide as it is rows high.
    SurfaceEnregistree enr(metriquesPapier(600, 300));
    Surface s(enr.table());
    s.police(vtr::police("Arial", -42)); // ten points at 300 dpi down
    // A character is half as wide as it is high, 21, doubled by 600 / 300 to 42, so ten of them
    // take 420. The height depends on the vertical resolution alone: 42 * 1.2 = 50.4, which gives
    // 50.
    const VtrTaille t = s.mesurerTexte("abcdefghij");
    EXPECT_EQ(t, (VtrTaille{420, 50}));
    EXPECT_EQ(s.metriquesPolice().largeurMoyenne, 42);

    // Text laid out in a rectangle uses the same widths.
    const VtrRect r =
        s.texteDansRect({0, 0, 1000, 100}, "abcdefghij", VTR_DT_CENTRE | VTR_DT_LIGNE_UNIQUE);
    // Centred: (1000 - 420) / 2 = 290, and 290 + 420 = 710.
    EXPECT_EQ(r, (VtrRect{290, 0, 710, 50}));
    EXPECT_EQ(s.metriques().dpiX, 600);
    EXPECT_EQ(s.metriques().dpiY, 300);
}

// Makes only the start of a PNG: the signature, then IHDR with width and height. It holds no
// checksum and no pixel data, so it has a size to read but no picture to decode.
std::vector<std::uint8_t> entetePng(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> o = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // PNG stores numbers high byte first: 120 becomes 0, 0, 0, 120.
    for (std::uint32_t v : {w, h})
        for (int k = 3; k >= 0; --k)
            o.push_back(std::uint8_t(v >> (8 * k)));
    // IHDR announces 13 bytes: 8 for the two dimensions, and these 5 zeros complete it.
    o.resize(o.size() + 5);
    return o;
}

TEST_F(SurfaceRecording, PicturesAreKeptWhenTheirHeaderReads) {
    const std::vector<std::uint8_t> png = entetePng(120, 80);
    VtrTaille t;
    EXPECT_TRUE(s.tailleImage(png, t));
    EXPECT_EQ(t, (VtrTaille{120, 80}));
    EXPECT_TRUE(s.image({0, 0, 60, 40}, png));
    EXPECT_EQ(derniere().dessin.octets, png);
    // The recorder keeps the picture's bytes and answers one fixed colour for its pixels.
    EXPECT_EQ(derniere().couleurEn(10, 10), vtr::kCouleurImage);

    // A bitmap stored top down has a negative height.
    std::vector<std::uint8_t> bmp(54, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    // The info header follows the 14 bytes of the file header and begins with its own size, 40.
    // The width is at 18 and the height at 22, low byte first.
    bmp[14] = 40;
    bmp[18] = 16;
    for (int k = 22; k < 26; ++k)
        bmp[k] = 0xFF; // -1
    EXPECT_TRUE(s.tailleImage(bmp, t));
    // The sign gives only the order of the rows, so the height comes back as 1.
    EXPECT_EQ(t, (VtrTaille{16, 1}));

    const std::vector<std::uint8_t> dechets = {'B', 'M', 1, 2, 3};
    EXPECT_FALSE(s.tailleImage(dechets, t));
    EXPECT_FALSE(s.image({0, 0, 10, 10}, dechets));
    EXPECT_FALSE(s.tailleImage(entetePng(0, 5), t));
    // Only the good PNG was drawn: measuring records nothing, and neither does a refused picture.
    EXPECT_EQ(enr.operations().size(), 1u);
}

TEST_F(SurfaceRecording, ReplaysInsideTheTargetsTransformation) {
    s.police(kPolice40);
    s.couleurTexte(0xFF);
    s.intersecterClip({0, 0, 400, 400});
    // The clip was set before this move, so it stays at 0..400 of the device.
    s.translater(10, 20);
    s.stylo({VTR_STYLO_PLEIN, 2, 0x00FF00});
    s.ligne(0, 0, 100, 0);
    s.texteDansRect({0, 0, 200, 100}, "abcd", VTR_DT_CENTRE | VTR_DT_LIGNE_UNIQUE);

    // The preview shows the page at half size, 5 units in.
    SurfaceEnregistree apercu(metriquesPapier());
    Surface a(apercu.table());
    a.translater(5, 5);
    a.echelle(1, 2, 1, 2);
    // Recorded device positions go through the target's own mapping, x / 2 + 5 and y / 2 + 5. The
    // line from (10, 20) to (110, 20) arrives at (10, 15) to (60, 15), its pen of 2 becomes 1, and
    // the clip 0..400 becomes 5..205.
    enr.rejouer(apercu);

    ASSERT_EQ(apercu.operations().size(), 2u);
    const OperationSurface& ligne = apercu.operations()[0];
    EXPECT_EQ(ligne.dessin.pointsP, (std::vector<VtrPoint>{{10, 15}, {60, 15}}));
    EXPECT_EQ(ligne.dessin.largeurStyloP, 1);
    EXPECT_EQ(ligne.etat.stylo.couleur, 0x00FF00u);
    EXPECT_EQ(ligne.dessin.clip, (VtrRect{5, 5, 205, 205}));
    const OperationSurface& texte = apercu.operations()[1];
    EXPECT_EQ(texte.etat.couleurTexte, 0xFFu);
    EXPECT_EQ(texte.dessin.policeP.hauteur, -20);
    // Laid out again at the preview's size: centred in (10, 15)-(110, 65).
    ASSERT_EQ(texte.dessin.lignes.size(), 1u);
    // At the new font height the text is 4 * 10 = 40 wide and 20 * 1.2 = 24 high: left is 10 +
    // (100 - 40) / 2 = 40 and bottom 15 + 24 = 39.
    EXPECT_EQ(texte.dessin.lignes[0].boite, (VtrRect{40, 15, 80, 39}));
    // The target keeps its own state.
    EXPECT_EQ(apercu.etat().transformation.sx, 0.5);
    EXPECT_FALSE(apercu.etat().clipActif);
}

// A surface whose drawing fails as badly as it can.
class SurfaceEnPanne : public SurfaceEnregistree {
public:
    SurfaceEnPanne() : SurfaceEnregistree(metriquesPapier()) {}

protected:
    bool dessiner(const vtr::Dessin&) override { throw std::runtime_error("panne"); }
    // Text cannot be laid out without its width, so measuring fails too, and with another type of
    // exception than drawing.
    std::int32_t largeurTextePeripherique(const VtrPolice&, std::string_view) override {
        throw std::bad_alloc();
    }
};

TEST(SurfaceTable, LetsNoExceptionOutAndChecksItsArguments) {
    SurfaceEnPanne panne;
    Surface s(panne.table());
    // The exception from dessiner must end inside the table's function; if it got out, the test
    // would fail here.
    s.ligne(0, 0, 1, 1);
    // When measuring fails, the answer is the empty rectangle at the corner given, the same as for
    // an empty text.
    EXPECT_EQ(s.texteDansRect({1, 2, 3, 4}, "abc", 0), (VtrRect{1, 2, 1, 2}));
    EXPECT_EQ(s.mesurerTexte("abc"), (VtrTaille{}));

    // These calls go straight to the table, past the wrapper, with null for points, rectangles,
    // text and even the surface. Image and Sauver answer 0 for it.
    VtrSurface* t = panne.table();
    t->Polyligne(t, nullptr, 5);
    t->Rectangle(t, nullptr);
    t->Texte(t, 0, 0, 0, nullptr, -1);
    t->TexteDansRect(t, nullptr, "x", 1, 0, nullptr);
    EXPECT_EQ(t->Image(t, nullptr, "x", 1), 0);
    EXPECT_EQ(t->Sauver(nullptr), 0);
}

TEST(SurfaceTable, IsVersionedAndAnOlderTableIsNeverCalledPastItsEnd) {
    SurfaceEnregistree enr(metriquesPapier());
    VtrSurface* t = enr.table();
    EXPECT_EQ(t->taille, sizeof(VtrSurface));
    EXPECT_EQ(t->version, VTR_SURFACE_VERSION);

    // A host whose table ends before the text operations.
    VtrSurface ancienne = *t;
    // The field taille says how far the table reaches, so the wrapper must check it before it
    // calls an entry. Texte begins exactly at this end and therefore counts as absent.
    ancienne.taille = offsetof(VtrSurface, Texte);
    ancienne.Texte = nullptr; // would crash if called
    Surface s(&ancienne);
    s.ligne(0, 0, 5, 5);
    s.texte(0, 0, "abc");
    // Without the entry, the answer is a rectangle without size at the corner given.
    EXPECT_EQ(s.texteDansRect({1, 1, 9, 9}, "abc", 0), (VtrRect{1, 1, 1, 1}));
    // The line reached enr through the copied table; the two text calls recorded nothing.
    EXPECT_EQ(enr.operations().size(), 1u);

    Surface aucune(nullptr);
    aucune.ligne(0, 0, 1, 1);
    EXPECT_EQ(aucune.sauver(), 0);
    // Without a table the wrapper still answers usable metrics, 96 dpi instead of 0.
    EXPECT_EQ(aucune.metriques().dpiX, 96);
}

TEST(SurfaceTable, TextsEndAtTheirZeroOrTheirLength) {
    SurfaceEnregistree enr(metriquesPapier());
    VtrSurface* t = enr.table();
    // A length of -1 stops at the first zero, and 7 counts bytes and takes in the zero in the
    // middle. -2 is no valid length, so that call records nothing.
    t->Texte(t, 0, 0, 0, "abc\0def", -1);
    t->Texte(t, 0, 0, 0, "abc\0def", 7);
    t->Texte(t, 0, 0, 0, "abc", -2);
    ASSERT_EQ(enr.operations().size(), 2u);
    EXPECT_EQ(enr.operations()[0].dessin.texte, "abc");
    EXPECT_EQ(enr.operations()[1].dessin.texte, std::string("abc\0def", 7));

    // A face name without its zero is cut to the field.
    VtrPolice p;
    // Fills the whole field, which leaves no closing zero in it.
    std::memset(p.nom, 'A', sizeof p.nom);
    t->ChoisirPolice(t, &p);
    // One place is kept for the closing zero, which leaves 31 letters.
    EXPECT_EQ(std::string(enr.etat().police.nom), std::string(31, 'A'));
}

} // namespace
