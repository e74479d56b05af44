/*
 * Runs a print job page by page, either straight onto a paged Qt device or into recorded surfaces
 * that can be drawn again later at another scale. Measurements go through a SurfaceQt built on the
 * device alone, while drawing goes through a second surface. That second one is made anew for each
 * page, because PreparerPage may change the orientation and with it the metrics.
 */
#include "shell/sortieimpression.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "shell/impression.h"
#include "shell/surfaceqt.h"

namespace vtr {

namespace {

// A value other than 2 counts as portrait.
QPageLayout::Orientation orientationQt(int o) {
    return o == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

bool ImprimanteParDefaut(QPrinter& imprimante) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // QPrinter turns to PDF output when given an empty name, so a nameless queue counts as none.
    if (info.isNull() || info.printerName().isEmpty()) return false;
    imprimante.setPrinterName(info.printerName());
    imprimante.setOutputFormat(QPrinter::NativeFormat);
    return imprimante.isValid();
}

VtrMetriques MetriquesImpression(QPagedPaintDevice& device, int orientation) {
    // The device keeps this orientation after the call.
    device.setPageOrientation(orientationQt(orientation));
    return SurfaceQt::metriquesDe(device);
}

bool ImprimerTravail(CImpression& travail, QPagedPaintDevice& device, QString* erreur) {
    const int n = travail.GetNbPages();
    // An empty job succeeds before the painter begins, so no output is started.
    if (n == 0) return true;
    SurfaceQt attributs(device);
    // The first page's orientation goes before the painter starts.
    int orientation = travail.PreparerPage(0, nullptr, attributs.table());
    device.setPageOrientation(orientationQt(orientation));
    QPainter painter;
    if (!painter.begin(&device)) {
        if (erreur) *erreur = QStringLiteral("begin");
        return false;
    }
    {
        SurfaceQt debut(painter, SurfaceQt::metriquesDe(device));
        travail.Commencer(debut.table(), attributs.table(), false);
    }
    for (int i = 0; i < n; ++i) {
        // begin has already opened the first page, and its orientation is set; later ones need
        // theirs before newPage, since Qt applies a layout change to the page that follows.
        if (i > 0) {
            orientation = travail.PreparerPage(i, nullptr, attributs.table());
            device.setPageOrientation(orientationQt(orientation));
            if (!device.newPage()) {
                painter.end();
                if (erreur) *erreur = QStringLiteral("newPage");
                return false;
            }
        }
        SurfaceQt surface(painter, SurfaceQt::metriquesDe(device));
        travail.ImprimerPage(i, surface.table(), attributs.table());
    }
    // end can fail too, and then erreur is left as it was.
    return painter.end();
}

std::vector<std::unique_ptr<SurfaceEnregistree>> EnregistrerTravail(CImpression& travail,
                                                                    QPagedPaintDevice& device) {
    std::vector<std::unique_ptr<SurfaceEnregistree>> pages;
    SurfaceQt attributs(device);
    // Both orientations are measured once, and each page then takes the set that fits it.
    const VtrMetriques portrait = MetriquesImpression(device, 1);
    const VtrMetriques paysage = MetriquesImpression(device, 2);
    {
        SurfaceEnregistree debut(portrait);
        travail.Commencer(debut.table(), attributs.table(), true);
    }
    for (int i = 0; i < travail.GetNbPages(); ++i) {
        const int o = travail.PreparerPage(i, nullptr, attributs.table());
        pages.push_back(std::make_unique<SurfaceEnregistree>(o == 2 ? paysage : portrait));
        travail.ImprimerPage(i, pages.back()->table(), attributs.table());
    }
    return pages;
}

void RejouerPage(const SurfaceEnregistree& page, QPainter& painter, const QRect& cible) {
    const VtrMetriques m = page.metriques();
    // The sheet is at least as large as the printable area, even if the paper size is smaller or
    // absent.
    const int w = m.papier ? std::max(m.largeurPapier, m.largeur) : m.largeur;
    const int h = m.papier ? std::max(m.hauteurPapier, m.hauteur) : m.hauteur;
    if (w <= 0 || h <= 0 || cible.isEmpty()) return;
    // The sheet keeps its proportions inside the target.
    const double echelle = std::min(double(cible.width()) / w, double(cible.height()) / h);
    const QRect feuille(cible.left() + int((cible.width() - w * echelle) / 2),
                        cible.top() + int((cible.height() - h * echelle) / 2), int(w * echelle),
                        int(h * echelle));
    painter.fillRect(feuille, Qt::white);
    VtrMetriques ecran;
    ecran.dpiX = std::max(1, int(m.dpiX * echelle));
    ecran.dpiY = std::max(1, int(m.dpiY * echelle));
    ecran.largeur = feuille.width();
    ecran.hauteur = feuille.height();
    SurfaceQt surface(painter, ecran);
    // Page coordinates start at the printable corner, so the origin moves in by the scaled
    // margins: 50 units at 0.1 make 5 pixels.
    surface.composer({echelle, echelle, double(feuille.left() + m.margeGauche * echelle),
                      double(feuille.top() + m.margeHaut * echelle)});
    // The limits are in page units, so this follows the scaling.
    surface.intersecterClip({0, 0, m.largeur, m.hauteur});
    page.rejouer(surface);
}

} // namespace vtr
