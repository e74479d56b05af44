#pragma once
// What every surface implementation shares: the table handed to plug-ins,
// the state with its saved copies, the transformation, the clip and the text
// layout. An implementation only draws what arrives resolved in device units
// and measures text in its fonts.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plugin-sdk/surface.h"
#include "plugin-sdk/surfacetexte.h"

namespace vtr {

// device = logical x s + t, along each axis.
struct Transformation {
    double sx = 1, sy = 1, tx = 0, ty = 0;

    VtrPoint appliquer(VtrPoint p) const;
    // Both corners mapped, then ordered.
    VtrRect appliquer(const VtrRect& r) const;
    // The transformation that applies t first, then this one.
    Transformation composee(const Transformation& t) const;
    friend bool operator==(const Transformation&, const Transformation&) = default;
};

// The default font: 10 points, sans serif.
VtrPolice policeParDefaut();

struct EtatSurface {
    VtrStylo stylo{};
    VtrBrosse brosse{};
    VtrPolice police = policeParDefaut();
    std::uint32_t couleurTexte = 0;
    std::uint32_t couleurFond = 0xFFFFFF;
    std::int32_t modeFond = VTR_FOND_OPAQUE;
    bool clipActif = false;
    VtrRect clip{}; // device units
    Transformation transformation{};
};

enum class GenreDessin {
    Ligne,
    Polyligne,
    Rectangle,
    Ellipse,
    RemplirRect,
    Texte,
    TexteDansRect,
    Image,
    Polygones
};

// One drawing operation: the call as made, and where it lands.
struct Dessin {
    GenreDessin genre = GenreDessin::Ligne;

    // The call, logical units.
    std::vector<VtrPoint> points; // lines
    VtrRect rect{};               // shapes, fills, text rectangles, pictures
    std::string texte;
    std::int32_t ancrage = 0;
    std::uint32_t format = 0;
    std::uint32_t couleur = 0; // fills
    std::vector<std::uint8_t> octets;
    std::vector<std::int32_t> comptes; // points of each polygon
    std::int32_t remplissage = VTR_REMPLISSAGE_ALTERNE;

    // Device units.
    std::vector<VtrPoint> pointsP;
    VtrRect rectP{};
    std::vector<LigneTexte> lignes;
    VtrPolice policeP{};            // height in device units, 0 resolved
    std::int32_t largeurStyloP = 0; // 0 = one pixel
    bool clipActif = false;         // the clip this drawing obeys
    VtrRect clip{};
};

class SurfaceBase {
public:
    SurfaceBase();
    virtual ~SurfaceBase();
    SurfaceBase(const SurfaceBase&) = delete;
    SurfaceBase& operator=(const SurfaceBase&) = delete;

    // What plug-ins are handed; valid while this object lives.
    VtrSurface* table() { return &table_; }
    Surface surface() { return Surface(&table_); }
    const EtatSurface& etat() const { return etat_; }

    // The operations of the table.
    VtrMetriques metriques() const { return metriquesPeripherique(); }
    std::int32_t sauver();
    bool restaurer();
    void translater(std::int32_t dx, std::int32_t dy);
    bool echelle(std::int32_t numX, std::int32_t denX, std::int32_t numY, std::int32_t denY);
    // Applies t before the current transformation (replays, previews).
    void composer(const Transformation& t);
    void intersecterClip(const VtrRect& r);
    void choisirStylo(const VtrStylo& s) { etat_.stylo = s; }
    void choisirBrosse(const VtrBrosse& b) { etat_.brosse = b; }
    void choisirPolice(const VtrPolice& p);
    std::uint32_t couleurTexte(std::uint32_t c);
    std::uint32_t couleurFond(std::uint32_t c);
    std::int32_t modeFond(std::int32_t mode);
    void ligne(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void polyligne(std::span<const VtrPoint> points);
    void rectangle(const VtrRect& r);
    void ellipse(const VtrRect& r);
    void remplirRect(const VtrRect& r, std::uint32_t couleur);
    void texte(std::int32_t x, std::int32_t y, std::int32_t ancrage, std::string_view t);
    VtrRect texteDansRect(const VtrRect& r, std::string_view t, std::uint32_t format);
    VtrTaille mesurerTexte(std::string_view t);
    VtrMetriquesPolice metriquesPolice();
    bool image(const VtrRect& r, std::span<const std::uint8_t> octets);
    bool tailleImage(std::span<const std::uint8_t> octets, VtrTaille& out);
    // Polygons of fewer than two points are left out.
    void polygones(std::span<const VtrPoint> points, std::span<const std::int32_t> comptes,
                   std::int32_t remplissage);

    // The current font with its height in device units.
    VtrPolice policePeripherique() const;

    static constexpr std::int32_t kProfondeurMax = 256;

protected:
    virtual VtrMetriques metriquesPeripherique() const = 0;
    // Draws d, already resolved; false when nothing could be drawn.
    virtual bool dessiner(const Dessin& d) = 0;
    // Measures in device units, for a font of device height.
    virtual VtrMetriquesPolice metriquesPolicePeripherique(const VtrPolice& p) = 0;
    virtual std::int32_t largeurTextePeripherique(const VtrPolice& p, std::string_view t) = 0;
    virtual bool lireTailleImage(std::span<const std::uint8_t> octets, VtrTaille& out) = 0;

private:
    Dessin nouveauDessin(GenreDessin g) const;
    std::int32_t versLogiqueX(std::int32_t n) const;
    std::int32_t versLogiqueY(std::int32_t n) const;

    VtrSurface table_{};
    EtatSurface etat_;
    std::vector<EtatSurface> pile_;
};

} // namespace vtr
