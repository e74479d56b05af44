#pragma once
// A surface that keeps what is drawn on it, each operation with the pen,
// brush, font, colours, clip and transformation it was drawn with and where
// it lands in device units; for tests and for pages replayed later (print
// preview).
//
// Text is measured with a fixed model instead of real fonts, so that layouts
// come out the same on every machine and at any resolution. For a font of
// character height E device units (rows):
//   ascent E, descent E / 5, line height E + E / 5, internal leading E / 5;
//   every character is E / 2 rows wide, i.e. E x dpiX / (2 x dpiY) device
//   columns, rounded once per text.
// A positive (cell) height C gives E = (5C + 3) / 6.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "plugin-sdk/surfacebase.h"

namespace vtr {

// What a picture's pixels answer: pictures have no colour of their own here.
inline constexpr std::uint32_t kCouleurImage = 0xFF000000;

struct OperationSurface {
    Dessin dessin;
    EtatSurface etat;

    // The colour this operation gives the device pixel (x, y) as a device
    // context would paint it: lines without their last point, shapes and
    // fills without their right and bottom edges, the clip obeyed; text
    // counts its whole cells in the text colour; dash and hatch patterns
    // are ignored, wide pens and ellipses are near enough.
    std::optional<std::uint32_t> couleurEn(std::int32_t x, std::int32_t y) const;
    bool couvre(std::int32_t x, std::int32_t y) const { return couleurEn(x, y).has_value(); }
};

class SurfaceEnregistree : public SurfaceBase {
public:
    explicit SurfaceEnregistree(const VtrMetriques& m);

    const std::vector<OperationSurface>& operations() const { return operations_; }
    void effacer() { operations_.clear(); }

    // The colour of the device pixel (x, y) after every operation, or none
    // when nothing covers it.
    std::optional<std::uint32_t> couleurEn(std::int32_t x, std::int32_t y) const;

    // Draws every operation again on another surface, with the state each
    // was drawn with, inside the target's current transformation and clip:
    // this surface's device units are the target's logical units. Text is
    // laid out again with the target's fonts.
    void rejouer(SurfaceBase& cible) const;

    static VtrMetriquesPolice metriquesModele(const VtrPolice& policeP, const VtrMetriques& m);
    static std::int32_t largeurModele(const VtrPolice& policeP, std::size_t caracteres,
                                      const VtrMetriques& m);

protected:
    VtrMetriques metriquesPeripherique() const override { return metriques_; }
    bool dessiner(const Dessin& d) override;
    VtrMetriquesPolice metriquesPolicePeripherique(const VtrPolice& p) override;
    std::int32_t largeurTextePeripherique(const VtrPolice& p, std::string_view t) override;
    bool lireTailleImage(std::span<const std::uint8_t> octets, VtrTaille& out) override;

private:
    VtrMetriques metriques_;
    std::vector<OperationSurface> operations_;
};

} // namespace vtr
