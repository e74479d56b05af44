/*
 * Draws through the QPainter-backed surface and checks what comes out: pixels of a small white
 * picture, measures, or the text of a PDF read back. Most tests hand a lambda to a scene, which
 * opens a painter and a surface for that call only, then look at pixels once both are gone. Others
 * build the surface on an image or a printer without a painter, to measure only. Expected edges
 * are half-open throughout: a box from 10 to 20 inks pixels 10 to 19.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "plugin-sdk/surfaceenregistree.h"
#include "shell/surfaceqt.h"

namespace {

using vtr::Surface;
using vtr::SurfaceQt;

constexpr QRgb kBlanc = 0xFFFFFFFF;

// A white picture drawn through the surface; the painter ends with it.
struct Scene {
    QImage image{400, 300, QImage::Format_RGB32};
    Scene() { image.fill(Qt::white); }
    // The surface is destroyed before the painter, and the painter before the return, so the
    // picture is complete when the checks read it. Measures taken inside must go out through
    // captured variables.
    template <class F> void dessiner(F f) {
        QPainter painter(&image);
        SurfaceQt surface(painter);
        f(surface.surface());
    }
    // The alpha byte is forced to opaque so that comparisons with qRgb values depend on colour
    // alone.
    QRgb px(int x, int y) const { return image.pixel(x, y) | 0xFF000000; }
    bool blanc(int x, int y) const { return px(x, y) == kBlanc; }
    // The box of every pixel darker than mid-grey.
    QRect encre(const QRect& zone) const {
        QRect b;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128) b |= QRect(x, y, 1, 1);
        return b;
    }
};

// Surface colours hold red in the low byte and blue in the third, the reverse of QRgb: 0x0000FF
// becomes qRgb(255, 0, 0).
QRgb rgb(std::uint32_t c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TEST(SurfaceQt, ShapesKeepTheDeviceContextsEdges) {
    Scene sc;
    sc.dessiner([](const Surface& s) {
        s.stylo({VTR_STYLO_PLEIN, 0, 0});
        s.brosse({VTR_BROSSE_PLEINE, 0, 0x0000FF}); // red
        s.rectangle({10, 10, 20, 20});
        s.ligne(30, 5, 40, 5);
        const VtrPoint connecteur[] = {{50, 10}, {60, 10}, {60, 20}};
        s.polyligne(connecteur);
        s.remplirRect({70, 10, 80, 20}, vtrRgb(0, 255, 0));
        // Without a brush the middle of the ellipse must stay white, which is checked at (110,
        // 20).
        s.brosse({VTR_BROSSE_NULLE, 0, 0});
        s.stylo({VTR_STYLO_PLEIN, 0, vtrRgb(0, 0, 255)});
        // The box is 21 pixels each way, so it has a true middle: columns 100 to 120, with the
        // outline's extremes on row 20.
        s.ellipse({100, 10, 121, 31});
    });
    // Rectangle: outline on its left and right - 1, filled inside, nothing at right.
    EXPECT_EQ(sc.px(10, 15), qRgb(0, 0, 0));
    EXPECT_EQ(sc.px(19, 15), qRgb(0, 0, 0));
    EXPECT_EQ(sc.px(15, 19), qRgb(0, 0, 0));
    EXPECT_EQ(sc.px(15, 15), rgb(0x0000FF));
    EXPECT_TRUE(sc.blanc(20, 15));
    EXPECT_TRUE(sc.blanc(15, 20));
    // Line without its last point.
    EXPECT_EQ(sc.px(30, 5), qRgb(0, 0, 0));
    EXPECT_EQ(sc.px(39, 5), qRgb(0, 0, 0));
    EXPECT_TRUE(sc.blanc(40, 5));
    // Polyline: its corner drawn, its last point not.
    EXPECT_EQ(sc.px(60, 10), qRgb(0, 0, 0));
    EXPECT_EQ(sc.px(60, 19), qRgb(0, 0, 0));
    EXPECT_TRUE(sc.blanc(60, 20));
    // Fill.
    EXPECT_EQ(sc.px(70, 10), qRgb(0, 255, 0));
    EXPECT_EQ(sc.px(79, 19), qRgb(0, 255, 0));
    EXPECT_TRUE(sc.blanc(80, 15));
    EXPECT_TRUE(sc.blanc(75, 20));
    // Ellipse outline only, within its box less the right and bottom edges.
    EXPECT_EQ(sc.px(100, 20), qRgb(0, 0, 255));
    EXPECT_EQ(sc.px(120, 20), qRgb(0, 0, 255));
    EXPECT_TRUE(sc.blanc(121, 20));
    EXPECT_TRUE(sc.blanc(110, 20));
}

TEST(SurfaceQt, TransformationAndClipPlaceWhatIsDrawn) {
    Scene sc;
    sc.dessiner([](const Surface& s) {
        s.translater(100, 50);
        // The factors are fractions, 2/1 across and 3/1 down, applied inside the earlier
        // translation: x goes to 100 + 2x and y to 50 + 3y.
        s.echelle(2, 1, 3, 1);
        s.remplirRect({0, 0, 10, 10}, 0); // device 100..120 x 50..80
        {
            vtr::EtatSauve garde(s);
            s.intersecterClip({20, 0, 30, 10}); // device 140..160
            // The fill would begin at device x 130; the white pixel checked at 135 shows that the
            // clip, not the rectangle, sets the left edge.
            s.remplirRect({15, 0, 100, 100}, 0x0000FF);
        }
        // The clip went with the saved state.
        s.remplirRect({60, 0, 70, 10}, 0x00FF00); // device 220..240
    });
    EXPECT_EQ(sc.px(100, 50), qRgb(0, 0, 0));
    EXPECT_EQ(sc.px(119, 79), qRgb(0, 0, 0));
    EXPECT_TRUE(sc.blanc(120, 60));
    EXPECT_TRUE(sc.blanc(110, 80));
    EXPECT_TRUE(sc.blanc(135, 60));
    EXPECT_EQ(sc.px(140, 50), qRgb(255, 0, 0));
    EXPECT_EQ(sc.px(159, 79), qRgb(255, 0, 0));
    EXPECT_TRUE(sc.blanc(160, 60));
    EXPECT_TRUE(sc.blanc(150, 80));
    EXPECT_EQ(sc.px(220, 50), qRgb(0, 255, 0));
}

// The caller's clip is 50 x 50. The first fill is cut to it, and the surface's own clip narrows it
// to pixels 40 to 49 both ways, so the second fill reddens only that corner.
TEST(SurfaceQt, StaysWithinTheCallersClipAndGivesItsPainterBack) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(QRect(0, 0, 50, 50));
    painter.setPen(Qt::red);
    {
        // The inner scope ends the surface before the painter's pen and clip are checked, as they
        // are to be given back by then.
        SurfaceQt surface(painter);
        Surface s = surface.surface();
        s.remplirRect({0, 0, 100, 100}, 0);
        s.intersecterClip({40, 40, 100, 100});
        s.remplirRect({0, 0, 100, 100}, 0x0000FF);
        // Changes the pen with nothing drawn after it, so that the red pen found below must have
        // been restored.
        s.stylo({VTR_STYLO_PLEIN, 0, 0x00FF00});
    }
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
    EXPECT_EQ(painter.clipBoundingRect().toRect(), QRect(0, 0, 50, 50));
    painter.end();
    EXPECT_EQ(image.pixel(10, 10) | 0xFF000000, qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(45, 45) | 0xFF000000, qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(60, 10) | 0xFF000000, kBlanc);
    EXPECT_EQ(image.pixel(45, 60) | 0xFF000000, kBlanc);
}

TEST(SurfaceQt, TextLandsAtItsAnchor) {
    Scene sc;
    VtrTaille taille;
    VtrMetriquesPolice m;
    sc.dessiner([&](const Surface& s) {
        // A negative height is the size of the letters without the cell's extra room, here 40
        // pixels; capitals are then about 0.72 x 40 = 29 pixels tall.
        s.police(vtr::police("Arial", -40));
        s.modeFond(VTR_FOND_TRANSPARENT);
        taille = s.mesurerTexte("HHHH");
        m = s.metriquesPolice();
        s.texte(100, 100, "HHHH", VTR_TA_GAUCHE | VTR_TA_BASE);
        s.texte(380, 150, "HHHH", VTR_TA_DROITE | VTR_TA_HAUT);
    });
    EXPECT_EQ(m.ascendante + m.descendante, m.hauteur);
    EXPECT_GT(taille.cx, 80);

    // On the baseline: capitals stand on it, about 0.72 of the height above.
    const QRect a = sc.encre(QRect(0, 0, 300, 140));
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NEAR(a.bottom(), 99, 1);
    EXPECT_NEAR(a.top(), 100 - 29, 2);
    EXPECT_NEAR(a.left(), 100, 4);
    // The measured width is the sum of the advances, which include the blank at the sides of the
    // letters, so the ink must not pass it.
    EXPECT_LE(a.right(), 100 + taille.cx);

    // Right and top: the cell ends at x 380 and starts at y 150.
    const QRect b = sc.encre(QRect(0, 140, 400, 160));
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NEAR(b.right(), 379, 4);
    EXPECT_LE(b.right(), 379);
    EXPECT_GE(b.left(), 380 - taille.cx);
    // With the top of the cell at 150 the baseline is at 150 plus the ascent, and the capitals
    // rise 29 pixels above it.
    EXPECT_NEAR(b.top(), 150 + m.ascendante - 29, 2);
}

TEST(SurfaceQt, TextInARectangleIsAlignedClippedAndOpaqueWhenAsked) {
    Scene sc;
    VtrRect occupe;
    sc.dessiner([&](const Surface& s) {
        s.police(vtr::police("Arial", -30));
        s.modeFond(VTR_FOND_TRANSPARENT);
        // The returned rectangle is where the text was placed, not the one passed in; the checks
        // want it centred on (200, 50) and holding all the ink.
        occupe = s.texteDansRect({0, 0, 400, 100}, "HHH",
                                 VTR_DT_CENTRE | VTR_DT_VCENTRE | VTR_DT_LIGNE_UNIQUE);
        // Clipped to a cell too small for it.
        s.texteDansRect({0, 150, 20, 200}, "HHHHHHHH", VTR_DT_LIGNE_UNIQUE);
        s.modeFond(VTR_FOND_OPAQUE);
        s.couleurFond(vtrRgb(0, 255, 0));
        s.texteDansRect({200, 200, 400, 300}, "H", VTR_DT_LIGNE_UNIQUE);
    });
    const QRect a = sc.encre(QRect(0, 0, 400, 100));
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NEAR((a.left() + a.right()) / 2.0, 200, 2);
    EXPECT_NEAR((occupe.gauche + occupe.droite) / 2.0, 200, 1);
    EXPECT_NEAR((occupe.haut + occupe.bas) / 2.0, 50, 1);
    EXPECT_TRUE(
        QRect(occupe.gauche, occupe.haut, occupe.droite - occupe.gauche, occupe.bas - occupe.haut)
            .contains(a));

    const QRect b = sc.encre(QRect(0, 140, 200, 80));
    ASSERT_FALSE(b.isEmpty());
    // The cell spans x 0 to 20, so 19 is the last column that may be inked though eight letters
    // need far more.
    EXPECT_LE(b.right(), 19);

    // The opaque cell starts at the rectangle's corner, around the glyph.
    EXPECT_EQ(sc.px(200, 200), qRgb(0, 255, 0));
    EXPECT_TRUE(sc.blanc(199, 200));
    // The opaque ground covers the text's cell only: x 300 is within the rectangle passed, which
    // runs to 400, yet stays white.
    EXPECT_TRUE(sc.blanc(300, 200));
    EXPECT_FALSE(sc.encre(QRect(200, 200, 30, 40)).isEmpty());
}

TEST(SurfaceQt, HatchedBrushLeavesItsGapsAlone) {
    Scene sc;
    sc.dessiner([](const Surface& s) {
        s.modeFond(VTR_FOND_TRANSPARENT);
        // No outline, otherwise the pen would ink the border and the columns would no longer be
        // uniform.
        s.stylo({VTR_STYLO_NUL, 0, 0});
        s.brosse({VTR_BROSSE_HACHUREE, VTR_HACHURE_VERTICALE, 0});
        s.rectangle({10, 10, 60, 40});
    });
    int encre = 0, vide = 0;
    for (int x = 10; x < 60; ++x) {
        // Row 20 decides whether a column is a line or a gap, and every other row of the rectangle
        // must agree with it.
        const bool noir = !sc.blanc(x, 20);
        (noir ? encre : vide)++;
        for (int y = 10; y < 40; ++y)
            EXPECT_EQ(!sc.blanc(x, y), noir) << x << "," << y; // vertical lines
    }
    EXPECT_GT(encre, 2);
    // Gaps must outnumber lines, which a solid fill, or gaps filled with the background colour,
    // would not give.
    EXPECT_GT(vide, encre);
    EXPECT_TRUE(sc.blanc(60, 20) && sc.blanc(30, 40));
}

// The small image is never drawn on; it only gives the surface a device to take its resolution
// from.
TEST(SurfaceQt, FontsFollowTheDeviceContextRulesInTheLiberationFaces) {
    QImage image(10, 10, QImage::Format_RGB32);
    SurfaceQt surface(image);
    // Face names are matched without regard to case, an empty name falls back on the family, and a
    // name with no substitute, such as Verdana, passes through unchanged.
    EXPECT_EQ(SurfaceQt::faceQt(vtr::police("arial", -10)), QString("Liberation Sans"));
    EXPECT_EQ(SurfaceQt::faceQt(vtr::police("Times New Roman", -10)), QString("Liberation Serif"));
    EXPECT_EQ(SurfaceQt::faceQt(vtr::police("", -10, 400, false, VTR_FAMILLE_MODERN)),
              QString("Liberation Mono"));
    EXPECT_EQ(SurfaceQt::faceQt(vtr::police("Verdana", -10)), QString("Verdana"));

    const QFont arial = surface.policeQt(vtr::police("Arial", -40, VTR_GRAISSE_GRAS, true));
    EXPECT_EQ(QFontInfo(arial).family(), QString("Liberation Sans"));
    EXPECT_EQ(arial.pixelSize(), 40);
    EXPECT_TRUE(arial.bold());
    EXPECT_TRUE(arial.italic());
    // A positive height is the cell: ascent + descent.
    const QFont cellule = surface.policeQt(vtr::police("Arial", 56));
    const QFontMetricsF fm(cellule, &image);
    EXPECT_NEAR(fm.ascent() + fm.descent(), 56, 1.2);
    // The cell is taller than the letter size, so a font fitted to a 56-pixel cell must have a
    // smaller pixel size.
    EXPECT_LT(cellule.pixelSize(), 56);

    // No kerning (it would take some 7 pixels off): widths add up, but for
    // the rounding of each, as device contexts lay text out.
    Surface s = surface.surface();
    s.police(vtr::police("Arial", -100));
    EXPECT_NEAR(s.mesurerTexte("AV").cx, s.mesurerTexte("A").cx + s.mesurerTexte("V").cx, 1);
    // The soft hyphen shows, as it does on a device context.
    EXPECT_GT(s.mesurerTexte("Jean\xADPierre").cx, s.mesurerTexte("JeanPierre").cx);
}

TEST(SurfaceQt, MeasuresWithoutAPainterAndDrawsNothing) {
    QImage image(50, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    // 11811 dots per metre x 0.0254 = 299.9994, so the resolution must be rounded, not cut, to
    // give 300.
    image.setDotsPerMeterX(11811); // 300 dpi
    image.setDotsPerMeterY(11811);
    SurfaceQt surface(image);
    Surface s = surface.surface();
    const VtrMetriques m = s.metriques();
    EXPECT_EQ(m.dpiX, 300);
    EXPECT_EQ(m.largeur, 50);
    EXPECT_EQ(m.papier, 0);
    // Height 0 asks for the default size: 10 x 300 / 72 is about 42 pixels, and the cell checked
    // below is about 47.
    s.police(vtr::police("Arial", 0)); // ten points at 300 dpi
    EXPECT_NEAR(s.metriquesPolice().hauteur, 42 * 1.117, 2);
    // With no painter behind the surface this call must leave the picture white.
    s.remplirRect({0, 0, 50, 50}, 0);
    EXPECT_EQ(image.pixel(10, 10) | 0xFF000000, kBlanc);
}

TEST(SurfaceQt, TextWidensOnADeviceFinerAcrossThanDown) {
    int largeurs[2] = {};
    VtrTaille mesures[2];
    for (int i = 0; i < 2; ++i) {
        Scene sc;
        // Set before drawing, because the surface is created inside dessiner and meets the
        // picture's resolution there.
        sc.image.setDotsPerMeterX(i == 0 ? 11811 : 23622); // 300 or 600 dpi across
        sc.image.setDotsPerMeterY(11811);
        sc.dessiner([&](const Surface& s) {
            s.police(vtr::police("Arial", -30));
            mesures[i] = s.mesurerTexte("HHHH");
            s.texte(10, 10, "HHHH");
        });
        largeurs[i] = sc.encre(sc.image.rect()).width();
    }
    // The font height follows the vertical resolution, the same in both turns, so twice the dots
    // across must double the width and leave the height alone.
    EXPECT_NEAR(mesures[1].cx, 2 * mesures[0].cx, 1);
    EXPECT_EQ(mesures[1].cy, mesures[0].cy);
    // More slack than for the measures, since the ink box also depends on how the edges of the
    // letters fall on pixels.
    EXPECT_NEAR(largeurs[1], 2 * largeurs[0], 3);
}

TEST(SurfaceQt, APrinterIsPaperAtItsResolution) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dossier.filePath("p.pdf"));
    printer.setResolution(300);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    SurfaceQt surface(printer);
    const VtrMetriques m = surface.surface().metriques();
    EXPECT_EQ(m.papier, 1);
    EXPECT_EQ(m.dpiX, 300);
    EXPECT_EQ(m.dpiY, 300);
    // A4 is 210 mm wide: 210 / 25.4 x 300 = 2480 dots. Each 5 mm margin is 59, which leaves 2362
    // to print on.
    EXPECT_NEAR(m.largeurPapier, 2480, 3);
    EXPECT_NEAR(m.largeur, 2480 - 2 * 59, 3);
    EXPECT_NEAR(m.margeGauche, 59, 1);
}

// Encodes a tiny red picture in memory, so the test has real PNG bytes without needing a file on
// disk.
QByteArray png2x2() {
    QImage petite(2, 2, QImage::Format_RGB32);
    petite.fill(qRgb(255, 0, 0));
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    petite.save(&tampon, "PNG");
    return octets;
}

TEST(SurfaceQt, DrawsPicturesFromTheirBytes) {
    const QByteArray png = png2x2();
    // The span only views the array's bytes, so png has to outlive every use of it.
    const std::span<const std::uint8_t> octets(reinterpret_cast<const std::uint8_t*>(png.data()),
                                               static_cast<std::size_t>(png.size()));
    Scene sc;
    // Both start at the opposite of what is expected, so the checks fail if the lambda never sets
    // them.
    bool dessine = false, dechets = true;
    VtrTaille taille;
    sc.dessiner([&](const Surface& s) {
        EXPECT_TRUE(s.tailleImage(octets, taille));
        // The 2 x 2 picture is stretched over 20 x 20 pixels, so red must reach from (10, 10) to
        // (29, 29).
        dessine = s.image({10, 10, 30, 30}, octets);
        const std::uint8_t rien[] = {1, 2, 3, 4};
        // Both calls must refuse the bytes for this to be false. The size is passed again on
        // purpose: it must still be 2 x 2 afterwards, so a refusal may not touch it.
        dechets = s.image({40, 10, 60, 30}, rien) || s.tailleImage(rien, taille);
    });
    EXPECT_EQ(taille, (VtrTaille{2, 2}));
    EXPECT_TRUE(dessine);
    EXPECT_FALSE(dechets);
    EXPECT_EQ(sc.px(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(sc.px(29, 29), qRgb(255, 0, 0));
    EXPECT_TRUE(sc.blanc(30, 20));
}

TEST(SurfaceQt, ARecordedPageReplaysScaled) {
    VtrMetriques page;
    page.dpiX = page.dpiY = 254;
    vtr::SurfaceEnregistree enr(page);
    Surface r(enr.table());
    r.remplirRect({100, 100, 300, 200}, 0x0000FF);

    Scene sc;
    {
        QPainter painter(&sc.image);
        SurfaceQt apercu(painter);
        // Half scale, set before the replay so that it applies to every recorded call: the
        // rectangle from (100, 100) to (300, 200) lands on (50, 50) to (150, 100).
        apercu.echelle(1, 2, 1, 2);
        enr.rejouer(apercu);
    }
    EXPECT_EQ(sc.px(50, 50), qRgb(255, 0, 0));
    EXPECT_EQ(sc.px(149, 99), qRgb(255, 0, 0));
    EXPECT_TRUE(sc.blanc(150, 80));
    EXPECT_TRUE(sc.blanc(49, 80));
}

// A tool that is absent or takes over 30 seconds gives an empty string, which fails the searches
// made in it.
QString pdfEnTexte(const QString& chemin) {
    QProcess p;
    p.start("pdftotext", {"-enc", "UTF-8", "-layout", chemin, "-"});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(SurfaceQt, WritesAPdfWhoseTextReadsBack) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath("page.pdf");
    VtrMetriques m;
    {
        // The writer lives in an inner scope because the PDF is complete only once painter and
        // writer are gone; the metrics are copied out for the checks that follow.
        QPdfWriter pdf(chemin);
        // 254 dpi makes one dot a tenth of a millimetre, so the sizes below read directly: 2100
        // wide, less 100 on each side, is 1900.
        pdf.setResolution(254);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QPainter painter(&pdf);
        SurfaceQt surface(painter);
        Surface s = surface.surface();
        m = s.metriques();
        s.modeFond(VTR_FOND_TRANSPARENT);
        s.police(vtr::police("Arial", -50));
        s.texte(100, 100, "Fran\xE7ois Lef\xE8vre");
        // Text goes in as single Windows-1252 bytes: 0x80 is the euro sign and, in the next call,
        // 0x9C is the oe ligature. The checks look for their Unicode forms, U+20AC and U+0153.
        s.texteDansRect({0, 300, m.largeur, 500}, "Total \x80 12,50",
                        VTR_DT_DROITE | VTR_DT_LIGNE_UNIQUE);
        s.texteDansRect({100, 600, 700, 900}, "Coeur \x9C et Jean\xADPierre", VTR_DT_COUPURE_MOTS);
    }
    EXPECT_EQ(m.papier, 1);
    EXPECT_EQ(m.dpiX, 254);
    EXPECT_EQ(m.dpiY, 254);
    // A4 at a tenth of a millimetre, less 10 mm each side (Qt works in
    // points, hence a little slack).
    EXPECT_NEAR(m.largeurPapier, 2100, 3);
    EXPECT_NEAR(m.hauteurPapier, 2970, 3);
    EXPECT_NEAR(m.largeur, 1900, 3);
    EXPECT_NEAR(m.hauteur, 2770, 3);
    EXPECT_NEAR(m.margeGauche, 100, 1);
    EXPECT_NEAR(m.margeHaut, 100, 1);

    const QString texte = pdfEnTexte(chemin);
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Fran\u00E7ois Lef\u00E8vre")))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Total \u20AC 12,50"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8("\u0153"))) << texte.toStdString();
    // The soft hyphen must come back as an ordinary one, proof that it was drawn and not dropped.
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Jean-Pierre"))) << texte.toStdString();
}

} // namespace
