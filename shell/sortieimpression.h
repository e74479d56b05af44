#pragma once
// A prepared print job drawn on Qt's paged devices: a printer queue, a PDF
// file, or the recorded pages of a preview replayed later at any scale.

#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "plugin-sdk/surfaceenregistree.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace vtr {

class CImpression;

// The default printer's settings, none shown: false when there is no
// queue at all.
bool ImprimanteParDefaut(QPrinter& imprimante);

// The printable metrics of the device in an orientation (1 portrait,
// 2 landscape), device units.
VtrMetriques MetriquesImpression(QPagedPaintDevice& device, int orientation);

// Prints every page of the job: each page takes the orientation the job
// gives it. False, with the reason, when the device cannot be written
// (a queue gone, an unwritable file); nothing is then half printed
// without a word.
bool ImprimerTravail(CImpression& travail, QPagedPaintDevice& device, QString* erreur);

// The pages of the job recorded at the device's metrics, for the preview.
std::vector<std::unique_ptr<SurfaceEnregistree>> EnregistrerTravail(CImpression& travail,
                                                                    QPagedPaintDevice& device);

// Replays a recorded page scaled into the painter's rectangle, white paper
// on the painter's ground.
void RejouerPage(const SurfaceEnregistree& page, QPainter& painter, const QRect& cible);

} // namespace vtr
