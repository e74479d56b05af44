// Our metafile player against libwmf's: the same placeable WMF drawn by us
// through the QPainter surface and converted by wmf2svg, then rendered.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cstdlib>

#include "plugin-sdk/metafichier.h"
#include "shell/surfaceqt.h"
#include "tests/common/metafichiers.h"

namespace {

using vtrtest::EcritureWmf;

// Shapes of every kind the logos use, on a ground that covers the frame
// exactly (libwmf fits the drawing's own extent to its picture), in colours
// that have SVG names (wmf2svg writes the nearest named colour).
vtrtest::Octets logo() {
    EcritureWmf w(0, 0, 2000, 1000, 1440);
    w.fenetre(0, 0, 2000, 1000)
        .stylo(5, 0, 0)
        .brosse(0, 0xFAE6E6) // lavender
        .choisir(0)
        .choisir(1)
        .rectangle(0, 0, 2000, 1000)
        .stylo(0, 20, 0x800000) // 2: navy outline
        .brosse(0, 0x008000)    // 3: green
        .choisir(2)
        .choisir(3)
        .rectangle(100, 100, 900, 600)
        .brosse(0, 0x0000FF) // 4
        .choisir(4)
        .ellipse(1000, 100, 1900, 900)
        .brosse(0, 0x00FFFF) // 5
        .choisir(5)
        .polygone({{200, 950}, {500, 650}, {800, 950}})
        .stylo(0, 40, 0x000000) // 6
        .choisir(6)
        .ligne(100, 800, 900, 800);
    return w.octets();
}

QImage notre(const vtrtest::Octets& o, QSize taille) {
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    vtr::SurfaceQt surface(painter);
    EXPECT_TRUE(vtr::dessinerMetafichier(surface.surface(), {0, 0, taille.width(), taille.height()}, o));
    return image;
}

TEST(MetafichierWmf2svg, DrawsTheSamePictureAsLibwmf) {
    const QString wmf2svg = QStandardPaths::findExecutable("wmf2svg");
    ASSERT_FALSE(wmf2svg.isEmpty()) << "wmf2svg (Debian package libwmf-bin) is needed";
    QTemporaryDir dir;
    const vtrtest::Octets o = logo();
    QFile f(dir.filePath("logo.wmf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(o.data()), qsizetype(o.size()));
    f.close();
    QProcess p;
    p.start(wmf2svg, {"-o", dir.filePath("logo.svg"), dir.filePath("logo.wmf")});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    const QSize taille(600, 300);
    QSvgRenderer svg(dir.filePath("logo.svg"));
    ASSERT_TRUE(svg.isValid());
    QImage leur(taille, QImage::Format_RGB32);
    leur.fill(Qt::white);
    {
        QPainter painter(&leur);
        svg.render(&painter, QRectF(0, 0, taille.width(), taille.height()));
    }
    const QImage nous = notre(o, taille);
    if (const char* sortie = std::getenv("VTR_IMAGES_ESSAI")) {
        nous.save(QString(sortie) + "/wmf-nous.png");
        leur.save(QString(sortie) + "/wmf-libwmf.png");
    }

    // Edges may differ by a pixel or two; the picture must not.
    int pareils = 0;
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x) {
            const QColor a = nous.pixelColor(x, y), b = leur.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                    std::abs(a.blue() - b.blue()) < 90)
                ++pareils;
        }
    EXPECT_GT(pareils, taille.width() * taille.height() * 97 / 100);
    // The middle of each shape, in both.
    for (const QPoint p : {QPoint(150, 105), QPoint(435, 150), QPoint(150, 270), QPoint(570, 15)})
        EXPECT_EQ(nous.pixelColor(p), leur.pixelColor(p)) << p.x() << "," << p.y();
}

} // namespace
