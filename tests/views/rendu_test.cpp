// A full draw of 511 boxes with scores, grabbed from the widget at 25%,
// 100% and 400%, against what the painter draws on the recording surface
// for the same view. With VTR_CAPTURES set, the grabs are written there.

#include <QImage>
#include <QPixmap>
#include <QPainter>
#include <cstdlib>

#include "painter/documentdessin.h"
#include "plugin-sdk/surfaceenregistree.h"
#include "shell/surfaceqt.h"
#include "tests/views/fixture.h"

namespace vuestest {
namespace {

class Rendu : public Vues, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    CTableau& Complet() {
        for (int i = doc->GetNbJoueurs(); i < 256; ++i) {
            doc->AjouterJoueur(i, Joueur(doc->GetTypes(), i), nullptr, false);
            doc->InscrireJoueur(i, 0, true);
        }
        CTableau& t = AjouterTableau(Elimination(doc->GetTypes(), 9, 1));
        Remplir(t, 256);
        // Two rounds played.
        for (int m = 254; m >= 63; --m) {
            t.GetBoite(m)->m_Joueur = t.GetBoite(2 * m + 2)->m_Joueur;
            t.GetBoite(m)->m_Score->SetTexte("6/4 6/3", 0, 0, 0);
        }
        return t;
    }
};

QRgb Rgb(std::uint32_t c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TEST_P(Rendu, LaCaptureSuitLePeintre) {
    const auto [zoom, selection] = GetParam();
    CTableau& t = Complet();
    ASSERT_EQ(t.GetNbBoites(), 511);
    CViewTableau& v = Montrer(0, zoom, {1000, 760});
    v.SelectionnerBoite(selection, true);
    // The focus rectangle is the view's, not the painter's.
    v.clearFocus();
    QApplication::processEvents();

    // Box 0 rightmost, the entries leftmost.
    const VtrRect finale = v.GetRectBoite(0);
    for (int b = 1; b < 511; ++b) {
        const VtrRect r = v.GetRectBoite(b);
        ASSERT_LT(r.gauche, finale.gauche);
        if (b >= 255) ASSERT_EQ(r.gauche, v.GetRectBoite(510).gauche);
        else ASSERT_GT(r.gauche, v.GetRectBoite(510).gauche);
    }

    const QImage capture = v.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const char* dossier = std::getenv("VTR_CAPTURES"))
        capture.save(QString::fromLocal8Bit(dossier) + QStringLiteral("/tableau511_%1.png").arg(zoom));

    // The painter on the recording surface, through the view's geometry.
    VtrMetriques m;
    m.dpiX = m.dpiY = 96;
    vtr::SurfaceEnregistree rec(m);
    rec.surface().echelle(zoom, 100, zoom, 100);
    const CDocumentDessin dessin(*doc);
    t.Dessiner(rec.surface(), v.GetStyle(), -v.GetStyle().m_SizMarge.cx,
               -v.GetStyle().m_SizMarge.cy, dessin, 0, &v);
    const auto& ops = rec.operations();
    ASSERT_FALSE(ops.empty());
    // The recording played again on a picture of the client area: every
    // pixel it paints, away from text (laid out with other metrics) and
    // pictures, is the grab's.
    const QRect zone = v.GetZoneUtile();
    const QPoint o = v.OrigineClient();
    QImage rejoue(zone.size(), QImage::Format_ARGB32);
    rejoue.fill(Qt::transparent);
    QImage masque(zone.size(), QImage::Format_ARGB32);
    masque.fill(Qt::transparent);
    {
        QPainter p(&rejoue);
        vtr::SurfaceQt cible(p, m);
        rec.rejouer(cible);
        QPainter pm(&masque);
        for (const auto& op : ops) {
            // Pictures and ellipses are rasterised at another scale.
            if (op.dessin.genre == vtr::GenreDessin::Image ||
                op.dessin.genre == vtr::GenreDessin::Ellipse)
                pm.fillRect(QRect(QPoint(op.dessin.rectP.gauche, op.dessin.rectP.haut),
                                  QPoint(op.dessin.rectP.droite, op.dessin.rectP.bas))
                                .normalized()
                                .adjusted(-2, -2, 2, 2),
                            Qt::black);
            for (const auto& l : op.dessin.lignes)
                pm.fillRect(QRect(QPoint(l.boite.gauche, l.boite.haut),
                                  QPoint(l.boite.droite, l.boite.bas))
                                .normalized()
                                .adjusted(-3, -3, 3, 3),
                            Qt::black);
        }
    }
    if (const char* dossier = std::getenv("VTR_CAPTURES"))
        rejoue.save(QString::fromLocal8Bit(dossier) + QStringLiteral("/rejoue511_%1.png").arg(zoom));
    int compares = 0, differents = 0;
    for (int y = 1; y < zone.height() - 2; ++y)
        for (int x = 1; x < zone.width() - 2; ++x) {
            const QRgb r = rejoue.pixel(x, y);
            if (qAlpha(r) != 255 || qAlpha(masque.pixel(x, y)) != 0) continue;
            ++compares;
            // Scaling rounds a line to one pixel or its neighbour.
            bool trouve = false;
            for (int dx = -1; dx <= 1 && !trouve; ++dx)
                for (int dy = -1; dy <= 1 && !trouve; ++dy)
                    trouve = (capture.pixel(x + o.x() + dx, y + o.y() + dy) & 0xFFFFFF) ==
                             (r & 0xFFFFFF);
            if (!trouve) ++differents;
        }
    EXPECT_GT(compares, 500);
    EXPECT_LE(differents * 100, compares) << differents << " of " << compares;

    // The selected box is highlighted.
    const int P = v.GetStyle().m_SizPetit.cx;
    const VtrRect s = v.GetRectBoite(selection);
    const QPoint coin = QPoint((s.gauche - P + 2) * zoom / 100, (s.haut - P + 2) * zoom / 100) + o;
    EXPECT_EQ(capture.pixel(coin), Rgb(v.GetStyle().m_ColHighLight));
}

INSTANTIATE_TEST_SUITE_P(Zooms, Rendu,
                         ::testing::Values(std::pair{25, 300}, std::pair{100, 80},
                                           std::pair{400, 0}));

} // namespace
} // namespace vuestest
