#pragma once
// The drawing surface over a QPainter: screen widgets, QImage, QPdfWriter
// and QPrinter alike. Device units are the painter's coordinates as the
// caller hands it over (a preview may scale the painter first and pass the
// printer's metrics). Shapes are drawn without antialiasing, as a device
// context draws them; text is antialiased.

#include <QFont>
#include <optional>

#include "plugin-sdk/surfacebase.h"

class QPainter;
class QPaintDevice;

namespace vtr {

class SurfaceQt : public SurfaceBase {
public:
    // Draws through the painter, which must be active; its state is given
    // back as it was when the surface goes.
    explicit SurfaceQt(QPainter& painter, std::optional<VtrMetriques> metriques = std::nullopt);
    // Measures only (a printer being set up): drawing does nothing.
    explicit SurfaceQt(QPaintDevice& device, std::optional<VtrMetriques> metriques = std::nullopt);
    ~SurfaceQt() override;

    // Resolution, printable area and paper of a device: printers and PDF
    // writers count as paper.
    static VtrMetriques metriquesDe(QPaintDevice& device);
    // The Qt font of a descriptor whose height is in device units; Arial,
    // Times New Roman and Courier New become the Liberation faces with the
    // same metrics.
    QFont policeQt(const VtrPolice& policeP);
    // The face that stands for a font's face and pitch and family.
    static QString faceQt(const VtrPolice& p);

protected:
    VtrMetriques metriquesPeripherique() const override { return metriques_; }
    bool dessiner(const Dessin& d) override;
    VtrMetriquesPolice metriquesPolicePeripherique(const VtrPolice& p) override;
    std::int32_t largeurTextePeripherique(const VtrPolice& p, std::string_view t) override;
    bool lireTailleImage(std::span<const std::uint8_t> octets, VtrTaille& out) override;

private:
    // Qt draws glyphs square in pixels; on a device finer across than down
    // text is widened, as a device context does.
    double aspect() const { return double(metriques_.dpiX) / metriques_.dpiY; }
    void appliquerClip(const Dessin& d);
    void dessinerTexte(const Dessin& d);

    QPainter* painter_ = nullptr;
    QPaintDevice* device_ = nullptr;
    VtrMetriques metriques_;
    bool clipAppelant_ = false; // the caller's painter clipped already
    bool clipConnu_ = false;    // what appliquerClip set last
    bool clipActif_ = false;
    VtrRect clip_{};
    bool policeConnue_ = false;
    VtrPolice police_{};
    QFont policeQt_;
};

} // namespace vtr
