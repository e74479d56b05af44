/*
 * Keeps a list of drawing operations in place of real output, answers what colour a device pixel
 * would have, and plays the list back on another surface. An operation reaches the list through
 * dessiner, already resolved to device units, and is stored beside a copy of the state in force at
 * that moment. Pixel queries read the resolved half of each record, whereas replay reads the
 * logical half, so the target resolves everything again for itself. Text is measured by arithmetic
 * on the font height and the two resolutions, with no font consulted.
 */
#include "plugin-sdk/surfaceenregistree.h"

#include <algorithm>
#include <cstdlib>

#include "plugin-sdk/surfaceimage.h"

namespace vtr {

namespace {

// n x a / b rounded to nearest, halves away from zero: 39 x 96 / 192 is 19.5 and gives 20. The
// product is taken in 64 bits and the result is held within 2^30 either way, so the narrowing cast
// keeps its value. A divisor of zero or less gives 0.
std::int32_t mulDiv(std::int64_t n, std::int32_t a, std::int32_t b) {
    if (b <= 0) return 0;
    const std::int64_t p = n * a;
    const std::int64_t q = p >= 0 ? (p + b / 2) / b : -((-p + b / 2) / b);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(q, -(1 << 30), 1 << 30));
}

bool dans(std::int32_t v, std::int32_t a, std::int32_t b) {
    return v >= a && v <= b;
}

// The pixels of a segment, its end point left out, as a device context
// steps along it.
bool surSegment(VtrPoint a, VtrPoint b, std::int32_t x, std::int32_t y) {
    // Integer stepping with one error term. From (0,0) to (3,1) it visits (0,0), (1,0) and (2,1),
    // then stops on reaching the end. A segment of zero length therefore covers nothing.
    const std::int32_t dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    const std::int32_t sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    std::int32_t err = dx - dy;
    VtrPoint p = a;
    while (!(p == b)) {
        if (p.x == x && p.y == y) return true;
        // Both tests below use this one value, taken before err changes, which is what lets a step
        // move along x and y together.
        const std::int32_t e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            p.x += sx;
        }
        if (e2 < dx) {
            err += dx;
            p.y += sy;
        }
    }
    return false;
}

// Distance from the pixel to the nearest point of the segment. Clamping t to the segment gives
// round ends, and a zero-length segment becomes a disc around a.
bool presDuSegment(VtrPoint a, VtrPoint b, std::int32_t x, std::int32_t y, double rayon) {
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double l2 = vx * vx + vy * vy;
    double t = l2 > 0 ? ((x - a.x) * vx + (y - a.y) * vy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double px = a.x + t * vx - x, py = a.y + t * vy - y;
    return px * px + py * py <= rayon * rayon;
}

// Pixels are taken at whole coordinates, hence the -1: a box from 0 to 10 has centre 4.5 and
// radius 4.5, so it reaches pixels 0 to 9. retrait shrinks both radii, and a negative radius
// contains nothing. A radius of 0 accepts the centre line alone, the value 2 being certain to fail
// the test. The small tolerance keeps extreme pixels that rounding would push out.
bool dansEllipse(const VtrRect& r, double x, double y, double retrait) {
    const double rx = (r.droite - r.gauche - 1) / 2.0 - retrait;
    const double ry = (r.bas - r.haut - 1) / 2.0 - retrait;
    if (rx < 0 || ry < 0) return false;
    const double cx = (r.gauche + r.droite - 1) / 2.0, cy = (r.haut + r.bas - 1) / 2.0;
    const double nx = rx > 0 ? (x - cx) / rx : (x == cx ? 0 : 2);
    const double ny = ry > 0 ? (y - cy) / ry : (y == cy ? 0 : 2);
    return nx * nx + ny * ny <= 1.0 + 1e-9;
}

// Whether the pixel centre lies inside the polygons by their fill rule.
bool dansPolygones(const std::vector<VtrPoint>& p, const std::vector<std::int32_t>& comptes,
                   std::int32_t remplissage, std::int32_t x, std::int32_t y) {
    // Vertices are whole numbers and the centre lies at a half, so a ray cast to the right never
    // passes exactly through a vertex.
    const double px = x + 0.5, py = y + 0.5;
    int croisements = 0, enroulement = 0;
    std::size_t debut = 0;
    for (const std::int32_t n : comptes) {
        for (std::int32_t i = 0; i < n; ++i) {
            const VtrPoint a = p[debut + i];
            const VtrPoint b = p[debut + (i + 1) % n];
            // Skips edges the ray does not cross, horizontal ones included, so the division below
            // never has a zero divisor.
            if ((a.y <= py) == (b.y <= py)) continue;
            const double xc = a.x + (py - a.y) * double(b.x - a.x) / double(b.y - a.y);
            if (xc > px) {
                ++croisements;
                enroulement += b.y > a.y ? 1 : -1;
            }
        }
        // The polygons lie end to end in p, so the counts must not add up to more than its size.
        debut += static_cast<std::size_t>(n);
    }
    // For two nested squares drawn in the same direction, a pixel in the inner one sees 2
    // crossings and a winding of 2 or -2: outside by the alternate rule, inside by the winding
    // rule.
    return remplissage == VTR_REMPLISSAGE_ENROULE ? enroulement != 0 : (croisements & 1) != 0;
}

} // namespace

// Works in device units throughout, with the clip stored in the drawing. Where pen and brush both
// reach a pixel, the pen is tested first because its colour lies on top.
std::optional<std::uint32_t> OperationSurface::couleurEn(std::int32_t x, std::int32_t y) const {
    const Dessin& d = dessin;
    if (d.clipActif &&
        !(x >= d.clip.gauche && x < d.clip.droite && y >= d.clip.haut && y < d.clip.bas))
        return std::nullopt;
    const bool stylo = etat.stylo.style != VTR_STYLO_NUL;
    const bool brosse = etat.brosse.style != VTR_BROSSE_NULLE;
    const std::int32_t w = std::max(1, d.largeurStyloP);
    const VtrRect& r = d.rectP;
    const bool dansRect = x >= r.gauche && x < r.droite && y >= r.haut && y < r.bas;

    switch (d.genre) {
    case GenreDessin::Ligne:
    case GenreDessin::Polyligne:
        if (!stylo) return std::nullopt;
        for (std::size_t i = 1; i < d.pointsP.size(); ++i) {
            const bool touche = w == 1
                                    ? surSegment(d.pointsP[i - 1], d.pointsP[i], x, y)
                                    : presDuSegment(d.pointsP[i - 1], d.pointsP[i], x, y, w / 2.0);
            if (touche) return etat.stylo.couleur;
        }
        return std::nullopt;
    case GenreDessin::Rectangle: {
        if (r.droite <= r.gauche || r.bas <= r.haut) return std::nullopt;
        // Reach of the pen on either side of the edge: width 1 gives 0, the edge pixels alone, and
        // width 3 gives 1, so the border also spills one pixel outside the rectangle.
        const std::int32_t k = (w - 1) / 2;
        // dr and b are the last column and row inside the rectangle, since its right and bottom
        // are exclusive.
        const std::int32_t g = r.gauche, h = r.haut, dr = r.droite - 1, b = r.bas - 1;
        const bool bord =
            (dans(y, h - k, b + k) && (std::abs(x - g) <= k || std::abs(x - dr) <= k)) ||
            (dans(x, g - k, dr + k) && (std::abs(y - h) <= k || std::abs(y - b) <= k));
        if (stylo && bord) return etat.stylo.couleur;
        if (brosse && dansRect) return etat.brosse.couleur;
        return std::nullopt;
    }
    case GenreDessin::Ellipse:
        if (!dansEllipse(r, x, y, 0)) return std::nullopt;
        // The ring between the full ellipse and one shrunk by the pen width. When the pen is wider
        // than the radius, the inner ellipse is empty and the whole shape takes the pen colour.
        if (stylo && !dansEllipse(r, x, y, w)) return etat.stylo.couleur;
        if (brosse) return etat.brosse.couleur;
        return std::nullopt;
    case GenreDessin::RemplirRect:
        if (dansRect) return d.couleur;
        return std::nullopt;
    case GenreDessin::Texte:
    case GenreDessin::TexteDansRect:
        for (const LigneTexte& l : d.lignes)
            if (x >= l.boite.gauche && x < l.boite.droite && y >= l.boite.haut && y < l.boite.bas)
                return etat.couleurTexte;
        return std::nullopt;
    case GenreDessin::Image:
        if (dansRect) return kCouleurImage;
        return std::nullopt;
    case GenreDessin::Polygones: {
        if (stylo) {
            std::size_t debut = 0;
            for (const std::int32_t n : d.comptes) {
                for (std::int32_t i = 0; i < n; ++i) {
                    const VtrPoint a = d.pointsP[debut + i];
                    // The modulo joins the last point back to the first. Each thin edge leaves out
                    // its end pixel, which the next edge supplies as its start.
                    const VtrPoint b = d.pointsP[debut + (i + 1) % n];
                    if (w == 1 ? surSegment(a, b, x, y) : presDuSegment(a, b, x, y, w / 2.0))
                        return etat.stylo.couleur;
                }
                debut += static_cast<std::size_t>(n);
            }
        }
        if (brosse && dansPolygones(d.pointsP, d.comptes, d.remplissage, x, y))
            return etat.brosse.couleur;
        return std::nullopt;
    }
    }
    return std::nullopt;
}

// Both resolutions enter the text model, where a zero one would make every width 0, so 96 stands
// in for values that are not positive.
SurfaceEnregistree::SurfaceEnregistree(const VtrMetriques& m) : metriques_(m) {
    if (metriques_.dpiX <= 0) metriques_.dpiX = 96;
    if (metriques_.dpiY <= 0) metriques_.dpiY = 96;
}

// Goes from the newest operation to the oldest and stops at the first that covers the pixel, as
// later drawing hides earlier drawing.
std::optional<std::uint32_t> SurfaceEnregistree::couleurEn(std::int32_t x, std::int32_t y) const {
    for (auto it = operations_.rbegin(); it != operations_.rend(); ++it)
        if (auto c = it->couleurEn(x, y)) return c;
    return std::nullopt;
}

// A picture whose header gives no size is refused and leaves no record. Everything else is kept
// with a copy of the current state, so later state changes do not affect it.
bool SurfaceEnregistree::dessiner(const Dessin& d) {
    if (d.genre == GenreDessin::Image) {
        VtrTaille t;
        if (!lireTailleImageEntete(d.octets, t)) return false;
    }
    operations_.push_back({d, etat()});
    return true;
}

VtrMetriquesPolice SurfaceEnregistree::metriquesModele(const VtrPolice& policeP,
                                                       const VtrMetriques& m) {
    // A negative height is already the character height; a positive one is a cell height that
    // includes the leading. Both -13 and 16 give E = 13, hence descent 2 and line height 15.
    std::int32_t e = policeP.hauteur < 0 ? -policeP.hauteur : (5 * policeP.hauteur + 3) / 6;
    e = std::max(1, e);
    const std::int32_t descente = e / 5;
    return {e + descente, e, descente, descente, largeurModele(policeP, 1, m)};
}

std::int32_t SurfaceEnregistree::largeurModele(const VtrPolice& policeP, std::size_t caracteres,
                                               const VtrMetriques& m) {
    const std::int32_t e =
        std::max(1, policeP.hauteur < 0 ? -policeP.hauteur : (5 * policeP.hauteur + 3) / 6);
    // The whole text is rounded once: with E = 13 and equal resolutions, one character is 7 wide
    // but three are 20, not 21. Adding up single widths would drift.
    return mulDiv(std::int64_t(caracteres) * e, m.dpiX, 2 * m.dpiY);
}

VtrMetriquesPolice SurfaceEnregistree::metriquesPolicePeripherique(const VtrPolice& p) {
    return metriquesModele(p, metriques_);
}

std::int32_t SurfaceEnregistree::largeurTextePeripherique(const VtrPolice& p, std::string_view t) {
    return largeurModele(p, t.size(), metriques_);
}

bool SurfaceEnregistree::lireTailleImage(std::span<const std::uint8_t> octets, VtrTaille& out) {
    return lireTailleImageEntete(octets, out);
}

void SurfaceEnregistree::rejouer(SurfaceBase& cible) const {
    for (const OperationSurface& op : operations_) {
        // Each operation gets its own save and restore, so its clip and scale do not pile up on
        // the next. Replay ends as soon as a save returns 0.
        if (cible.sauver() == 0) return;
        const EtatSurface& e = op.etat;
        // The clip must come before composer: it is in this surface's device units, which the
        // target's transformation alone should map. With a recorded scale of 2 and a target scale
        // of 3, a clip edge at 10 lands at 30; set afterwards, it would land at 60.
        if (e.clipActif) cible.intersecterClip(e.clip);
        cible.composer(e.transformation);
        cible.choisirStylo(e.stylo);
        cible.choisirBrosse(e.brosse);
        cible.choisirPolice(e.police);
        cible.couleurTexte(e.couleurTexte);
        cible.couleurFond(e.couleurFond);
        cible.modeFond(e.modeFond);
        const Dessin& d = op.dessin;
        // Sends the logical coordinates of the original call, because the recorded transformation
        // has just been composed in. Using pointsP or rectP here would apply it twice.
        switch (d.genre) {
        case GenreDessin::Ligne:
            cible.ligne(d.points[0].x, d.points[0].y, d.points[1].x, d.points[1].y);
            break;
        case GenreDessin::Polyligne:
            cible.polyligne(d.points);
            break;
        case GenreDessin::Rectangle:
            cible.rectangle(d.rect);
            break;
        case GenreDessin::Ellipse:
            cible.ellipse(d.rect);
            break;
        case GenreDessin::RemplirRect:
            cible.remplirRect(d.rect, d.couleur);
            break;
        case GenreDessin::Texte:
            cible.texte(d.points[0].x, d.points[0].y, d.ancrage, d.texte);
            break;
        case GenreDessin::TexteDansRect:
            cible.texteDansRect(d.rect, d.texte, d.format);
            break;
        case GenreDessin::Image:
            cible.image(d.rect, d.octets);
            break;
        case GenreDessin::Polygones:
            cible.polygones(d.points, d.comptes, d.remplissage);
            break;
        }
        cible.restaurer();
    }
}

} // namespace vtr
