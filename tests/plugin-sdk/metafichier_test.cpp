/*
 * Builds small WMF and EMF pictures in memory, record by record, plays them onto a recording
 * surface and checks the colour at chosen pixels. The writers give the bytes,
 * lireEnteteMetafichier reads the header and dessinerMetafichier maps the picture onto a rectangle
 * of the page. The fixture's recorder keeps the operations and the surface state, so clipping,
 * pens and fonts can be checked too. A broken structure is refused before anything is drawn, while
 * a bad value inside a well-formed record only stops the playing. The last test fits pictures into
 * rectangles.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plugin-sdk/metafichier.h"
#include "plugin-sdk/surfaceenregistree.h"
#include "tests/common/metafichiers.h"

namespace {

using vtr::GenreDessin;
using vtr::SurfaceEnregistree;
using vtrtest::EcritureEmf;
using vtrtest::EcritureWmf;
using vtrtest::Octets;

// Colours are 0x00BBGGRR, red in the low byte.
constexpr std::uint32_t kRouge = 0x0000FF, kVert = 0x00FF00, kBleu = 0xFF0000, kGris = 0xC0C0C0;

// At 254 dpi a pixel is a tenth of a millimetre, so the page is 200 x 280 mm.
VtrMetriques page() {
    VtrMetriques m;
    m.dpiX = m.dpiY = 254;
    m.largeur = 2000;
    m.hauteur = 2800;
    m.papier = 1;
    return m;
}

// A 1000 x 500 picture: grey ground without outline, a green rectangle
// outlined in red on its left half, a blue ellipse on its right.
Octets dessinEssai() {
    // Pens and brushes are numbered from 0 in order of creation, and choisir selects by that
    // number. The last argument is the units per inch that the header test reads back.
    EcritureWmf w(0, 0, 1000, 500, 1000);
    w.fenetre(0, 0, 1000, 500)
        .stylo(5, 0, 0)        // 0: no outline
        .brosse(0, kGris)      // 1
        .choisir(0)
        .choisir(1)
        .rectangle(0, 0, 1000, 500)
        .stylo(0, 10, kRouge) // 2
        .brosse(0, kVert)     // 3
        .choisir(2)
        .choisir(3)
        .rectangle(100, 100, 500, 400)
        .brosse(0, kBleu) // 4
        .choisir(4)
        .ellipse(600, 50, 950, 450);
    return w.octets();
}

struct Lecteur : ::testing::Test {
    // Declared before s, which is built on its table.
    SurfaceEnregistree enr{page()};
    vtr::Surface s{enr.table()};
};

TEST_F(Lecteur, PlacesTheWindowOfAPlaceableWmfOnTheRectangle) {
    const Octets o = dessinEssai();
    vtr::EnteteMetafichier e;
    ASSERT_TRUE(vtr::lireEnteteMetafichier(o, e));
    EXPECT_EQ(e.genre, vtr::GenreMetafichier::Wmf);
    EXPECT_EQ(e.unitesParPouce, 1000);
    EXPECT_EQ(e.proportions, (VtrTaille{1000, 500}));

    // Half size, 100 units from the page's corner.
    ASSERT_TRUE(vtr::dessinerMetafichier(s, {100, 100, 600, 350}, o));
    // A page position p stands for picture unit (p - 100) * 2: (101, 101) is (2, 2), in the grey
    // ground.
    EXPECT_EQ(enr.couleurEn(101, 101), kGris);
    EXPECT_EQ(enr.couleurEn(200, 225), kVert);   // (200, 250) of the picture
    EXPECT_EQ(enr.couleurEn(150, 175), kRouge);  // its outline at (100, 150)
    EXPECT_EQ(enr.couleurEn(488, 225), kBleu);   // the ellipse's centre (775, 250)
    EXPECT_EQ(enr.couleurEn(590, 110), kGris);
    // Clipped to the rectangle, and the surface's state given back.
    EXPECT_FALSE(enr.couleurEn(600, 200).has_value());
    EXPECT_FALSE(enr.etat().clipActif);
    EXPECT_EQ(enr.etat().stylo, VtrStylo{});
    // The outline is 10 units of the picture, 5 on the page.
    const auto& ops = enr.operations();
    // Creating and selecting objects records nothing; only the two rectangles and the ellipse
    // count.
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[1].dessin.genre, GenreDessin::Rectangle);
    EXPECT_EQ(ops[1].dessin.largeurStyloP, 5);
    EXPECT_EQ(ops[2].dessin.genre, GenreDessin::Ellipse);
}

TEST_F(Lecteur, FillsPolygonsByTheFillRuleAndDrawsLinesAndText) {
    EcritureWmf w(0, 0, 400, 400, 1440);
    w.brosse(0, kBleu).choisir(0);
    // A frame with a hole: even-odd leaves the middle empty.
    Octets pp;
    // Two polygons of four points each, then x, y pairs. Both outlines run the same way round, so
    // a winding fill would fill the middle too; the hole shows that even-odd applies when no
    // record sets a rule.
    for (const int v : {2, 4, 4, 0, 0, 400, 0, 400, 400, 0, 400, 100, 100, 300, 100, 300, 300, 100, 300})
        vtrtest::ajouter16(pp, std::uint16_t(v));
    w.brut(0x0538, pp);
    w.stylo(0, 0, kRouge).choisir(1).ligne(0, 200, 400, 200);
    // The colour goes in as two words, low word first: 0x00FF00 gives 0xFF00, then 0.
    w.police(-40, 700, "Arial").choisir(2).rec(0x0209, {std::int16_t(kVert), 0});
    // 24 asks for baseline alignment, so (50, 350) lies on the baseline; the scale of 2 puts it at
    // (100, 700).
    w.rec(0x012E, {24}).texte(50, 350, "Logo \xC9t\xE9");
    ASSERT_TRUE(vtr::dessinerMetafichier(s, {0, 0, 800, 800}, w.octets()));

    EXPECT_EQ(enr.couleurEn(20, 20), kBleu);
    EXPECT_EQ(enr.couleurEn(400, 300), std::nullopt); // the hole
    EXPECT_EQ(enr.couleurEn(10, 400), kRouge);
    const auto& t = enr.operations().back();
    ASSERT_EQ(t.dessin.genre, GenreDessin::Texte);
    EXPECT_EQ(t.dessin.texte, "Logo \xC9t\xE9");
    EXPECT_EQ(t.dessin.pointsP[0], (VtrPoint{100, 700}));
    EXPECT_EQ(t.dessin.ancrage, VTR_TA_BASE);
    EXPECT_EQ(t.dessin.policeP.hauteur, -80);
    EXPECT_EQ(t.dessin.policeP.graisse, 700);
    EXPECT_EQ(t.etat.couleurTexte, kVert);
}

TEST_F(Lecteur, SavedStatesAndClipComeBack) {
    EcritureWmf w(0, 0, 100, 100, 1440);
    w.brosse(0, kVert).choisir(0).rec(0x001E, {}); // save
    // WMF stores these parameters last to first: bottom, right, top, left.
    w.rec(0x0416, {50, 50, 0, 0});                  // clip to the top-left quarter
    w.brosse(0, kRouge).choisir(1).rectangle(0, 0, 100, 100);
    w.rec(0x0127, {-1}); // restore: green, no clip
    w.rectangle(60, 60, 100, 100);
    ASSERT_TRUE(vtr::dessinerMetafichier(s, {0, 0, 100, 100}, w.octets()));
    EXPECT_EQ(enr.couleurEn(10, 10), kRouge);
    EXPECT_FALSE(enr.couleurEn(55, 10).has_value());
    EXPECT_EQ(enr.couleurEn(80, 80), kVert);
    // Neither rectangle reaches this pixel: the red one was clipped at 50, the green one starts at
    // 60.
    EXPECT_EQ(enr.couleurEn(55, 55), std::nullopt);
}

TEST_F(Lecteur, PlaysAnEnhancedMetafileThroughItsFrameAndTransforms) {
    // 20 x 10 mm: 200 x 100 reference pixels.
    EcritureEmf e(0, 0, 2000, 1000);
    e.rec(39, {1, 0, kVert, 0}).rec(37, {1});            // green brush
    e.rec(38, {2, 5, 0, 0, kRouge}).rec(37, {2});        // no pen
    e.rec(43, {0, 0, 100, 100});                          // left half
    // Twice as large through the world transform: the right half, blue.
    e.rec(39, {3, 0, kBleu, 0}).rec(37, {3});
    const float deux = 2.0f, zero = 0.0f, cent = 100.0f;
    // The record holds 32-bit floats; memcpy takes over the bit pattern where a cast would convert
    // the value.
    auto f = [](float v) { std::uint32_t u; std::memcpy(&u, &v, 4); return u; };
    // The matrix order is m11, m12, m21, m22, dx, dy: x becomes 2x + 100, y becomes 2y.
    e.rec(35, {f(deux), f(zero), f(zero), f(deux), f(cent), f(zero)});
    // Each point is packed with y in the high half. The triangle lands on (100, 0), (100, 100),
    // (200, 0) of the reference device.
    e.rec(86, {0, 0, 0, 0, 3, 0, 50u << 16, 50}); // polygon16 (0,0) (0,50) (50,0)
    // A path filled: a square at (150, 50) of the reference device.
    e.rec(36, {f(1), f(0), f(0), f(1), f(0), f(0), 1}); // identity
    // This square, (140, 60) to (160, 80), has its centre beyond the triangle's slanted edge, so
    // blue there can only come from the filled path.
    e.rec(59, {}).rec(27, {140, 60}).rec(54, {160, 60}).rec(54, {160, 80}).rec(54, {140, 80});
    e.rec(61, {}).rec(60, {}).rec(62, {0, 0, 0, 0});
    // Text in UTF-16 with its alignment.
    Octets t;
    // These 17 words follow 8 bytes of type and size, so the characters begin at 8 + 17 * 4 = 76,
    // the offset given after the point (10, 90) and the count of 3.
    for (const std::uint32_t v : {0u, 0u, 0u, 0u, 1u, 0u, 0u, 10u, 90u, 3u, 76u, 0u, 0u, 0u, 0u, 0u, 0u})
        vtrtest::ajouter32(t, v);
    for (const std::uint16_t c : {std::uint16_t(0xC9), std::uint16_t(0x20AC), std::uint16_t(0x4E2D)})
        vtrtest::ajouter16(t, c);
    e.brut(84, t);
    ASSERT_TRUE(vtr::dessinerMetafichier(s, {0, 0, 400, 200}, e.octets()));

    EXPECT_EQ(enr.couleurEn(100, 100), kVert);
    EXPECT_EQ(enr.couleurEn(210, 20), kBleu);  // reference (105, 10)
    EXPECT_EQ(enr.couleurEn(390, 190), std::nullopt);
    EXPECT_EQ(enr.couleurEn(300, 140), kBleu); // the path
    const auto& op = enr.operations().back();
    ASSERT_EQ(op.dessin.genre, GenreDessin::Texte);
    // The text arrives in Windows-1252: U+20AC becomes 0x80, and U+4E2D, which has no code there,
    // becomes '?'.
    EXPECT_EQ(op.dessin.texte, "\xC9\x80?");
    EXPECT_EQ(op.dessin.pointsP[0], (VtrPoint{20, 180}));

    vtr::EnteteMetafichier h;
    ASSERT_TRUE(vtr::lireEnteteMetafichier(e.octets(), h));
    EXPECT_EQ(h.genre, vtr::GenreMetafichier::Emf);
    EXPECT_EQ(h.proportions, (VtrTaille{2000, 1000}));
}

// Works on a copy, so one good picture serves many cases; bytes that would fall past the end are
// dropped.
Octets modifie(Octets o, std::size_t pos, std::initializer_list<std::uint8_t> v) {
    for (const std::uint8_t b : v)
        if (pos < o.size()) o[pos++] = b;
    return o;
}

TEST_F(Lecteur, RefusesDamagedFilesWithoutDrawing) {
    const Octets bon = dessinEssai();
    const Octets emf = EcritureEmf(0, 0, 100, 100).rec(43, {0, 0, 5, 5}).octets();
    // In the WMF the placeable header holds the right edge at 10 and the units per inch at 14; the
    // standard header holds the type at 22 and the file size at 28; the first record's size is at
    // 40. In the EMF the frame's right edge is at 32, the signature at 40, the file size at 48,
    // and the first record starts at 88 with its size at 92.
    const struct {
        const char* quoi;
        Octets octets;
    } cas[] = {
        {"empty", {}},
        {"wrong key", modifie(bon, 0, {0xD8})},
        {"truncated", Octets(bon.begin(), bon.end() - 20)},
        {"header only", Octets(bon.begin(), bon.begin() + 30)},
        {"declared size past the end", modifie(bon, 28, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"record past the end", modifie(bon, 40, {0xFF, 0xFF, 0, 0})},
        {"record of size 0", modifie(bon, 40, {0, 0, 0, 0})},
        {"empty frame", modifie(bon, 10, {0, 0})},
        {"no units", modifie(bon, 14, {0, 0})},
        {"bad type", modifie(bon, 22, {7})},
        {"emf truncated", Octets(emf.begin(), emf.end() - 4)},
        {"emf signature", modifie(emf, 40, {0})},
        {"emf size past the end", modifie(emf, 48, {0xFF, 0xFF, 0, 0})},
        {"emf record size odd", modifie(emf, 92, {0x1D})},
        {"emf huge frame", modifie(emf, 32, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"bitmap", {'B', 'M', 0, 0}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        vtr::EnteteMetafichier e;
        EXPECT_FALSE(vtr::lireEnteteMetafichier(c.octets, e));
        EXPECT_FALSE(vtr::dessinerMetafichier(s, {0, 0, 100, 100}, c.octets));
        // This also covers damage late in the file: the truncated picture has whole records before
        // the cut and still draws nothing.
        EXPECT_TRUE(enr.operations().empty());
        EXPECT_FALSE(enr.etat().clipActif);
    }
}

TEST_F(Lecteur, StopsAtABadRecordKeepingWhatWasDrawn) {
    EcritureWmf w(0, 0, 100, 100, 1440);
    w.brosse(0, kVert).choisir(0).rectangle(0, 0, 50, 50);
    // An unusable object number ends the playing, yet the call still succeeds and the first
    // rectangle is kept.
    w.choisir(9);                               // no such object
    w.rectangle(50, 50, 100, 100);              // never reached
    w.rec(0x0324, {30000, 1, 2});               // points past the record
    ASSERT_TRUE(vtr::dessinerMetafichier(s, {0, 0, 100, 100}, w.octets()));
    EXPECT_EQ(enr.operations().size(), 1u);

    EcritureWmf p(0, 0, 100, 100, 1440);
    // The bad polygon comes first here, since in the picture above the playing ended before
    // reaching it. It announces 30000 points and holds one.
    p.rec(0x0324, {30000, 1, 2}).rectangle(0, 0, 10, 10);
    enr.effacer();
    ASSERT_TRUE(vtr::dessinerMetafichier(s, {0, 0, 100, 100}, p.octets()));
    EXPECT_TRUE(enr.operations().empty());
}

TEST(PlacerImage, KeepsProportionsInsideTheRectangle) {
    // Pictures start at the rectangle's top left corner and are not centred. The band is 1960 x
    // 146: 400 x 100 fills its height and is 146 * 4 = 584 wide, so right is 604; 100 x 400 gives
    // 36.5, which becomes 36; 4000 x 100 fills the width and is 49 high. A picture without width
    // gives an empty rectangle.
    const struct {
        VtrRect r;
        VtrTaille image;
        VtrRect attendu;
    } cas[] = {
        {{20, 20, 1980, 166}, {400, 100}, {20, 20, 604, 166}},  // wide in wide: full height
        {{20, 20, 1980, 166}, {100, 400}, {20, 20, 56, 166}},   // high in wide: full height
        {{20, 20, 1980, 166}, {4000, 100}, {20, 20, 1980, 69}}, // wider than the band
        {{0, 0, 100, 400}, {200, 100}, {0, 0, 100, 50}},        // wide in high: full width
        {{0, 0, 100, 100}, {0, 10}, {0, 0, 0, 0}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(vtr::placerImage(c.r, c.image), c.attendu);
}

} // namespace
