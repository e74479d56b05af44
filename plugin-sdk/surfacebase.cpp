/*
 * Turns calls made through the VtrSurface function table into Dessin records that a concrete
 * surface draws. A table entry finds its SurfaceBase through the context word, screens its
 * pointers and calls the matching method. Drawing methods map logical coordinates to device units
 * with the current transformation, fill a Dessin with both forms where they apply, and hand it to
 * dessiner. Font, pen width and clip are taken from etat_ at that moment, so setters must come
 * before the drawing they affect. sauver and restaurer push and pop the whole of etat_ on pile_.
 */
#include "plugin-sdk/surfacebase.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vtr {

namespace {

// Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2. Rounding thus behaves the same
// on both sides of the origin, and a shape moved by whole device units keeps its size.
std::int32_t arrondi(double v) {
    // Far outside any page; keeps the conversion defined.
    constexpr double kMax = 1 << 30;
    v = std::clamp(v, -kMax, kMax);
    return static_cast<std::int32_t>(std::floor(v + 0.5));
}

// n * a / b rounded half away from zero, for positive a and b.
std::int32_t mulDiv(std::int32_t n, std::int32_t a, std::int32_t b) {
    // The product is taken in 64 bits because two 32-bit factors can overflow 32. For 10 * 96 /
    // 72: (960 + 36) / 72 = 13.
    const std::int64_t p = std::int64_t(n) * a;
    const std::int64_t q = p >= 0 ? (p + b / 2) / b : -((-p + b / 2) / b);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(q, -(1 << 30), 1 << 30));
}

VtrRect ordonne(VtrRect r) {
    if (r.droite < r.gauche) std::swap(r.gauche, r.droite);
    if (r.bas < r.haut) std::swap(r.haut, r.bas);
    return r;
}

// Rectangles that don't meet give an empty one, never a reversed one: spans 0 to 10 and 20 to 30
// give 20 to 20. Further intersections keep it empty.
VtrRect intersection(const VtrRect& a, const VtrRect& b) {
    VtrRect r{std::max(a.gauche, b.gauche), std::max(a.haut, b.haut), std::min(a.droite, b.droite),
              std::min(a.bas, b.bas)};
    if (r.droite < r.gauche) r.droite = r.gauche;
    if (r.bas < r.haut) r.bas = r.haut;
    return r;
}

} // namespace

VtrPoint Transformation::appliquer(VtrPoint p) const {
    return {arrondi(p.x * sx + tx), arrondi(p.y * sy + ty)};
}

// The two corners are rounded separately, not the size, so rectangles that share a logical edge
// share the device edge too. At scale 1.5 without offset, 0 to 1 becomes 0 to 2 and 1 to 2 becomes
// 2 to 3: no gap, though the widths differ.
VtrRect Transformation::appliquer(const VtrRect& r) const {
    const VtrPoint a = appliquer(VtrPoint{r.gauche, r.haut});
    const VtrPoint b = appliquer(VtrPoint{r.droite, r.bas});
    return ordonne({a.x, a.y, b.x, b.y});
}

// The result applies t first, then this transformation, which is why t's offset is multiplied by
// the present scale. With scale 2 and offset 5, composing a shift of 10 gives offset 2 * 10 + 5 =
// 25.
Transformation Transformation::composee(const Transformation& t) const {
    return {sx * t.sx, sy * t.sy, sx * t.tx + tx, sy * t.ty + ty};
}

// Height 0 stays unresolved here; policePeripherique turns it into 10 points at the device's
// resolution.
VtrPolice policeParDefaut() {
    return police("Arial", 0);
}

namespace {

// The table's entries: each reaches its object through the context and
// lets no exception out to the plug-in.
SurfaceBase* soi(VtrSurface* s) {
    // The constructor stores a SurfaceBase pointer in contexte, so the cast back from void* must
    // name exactly that type, not a derived class.
    return s ? static_cast<SurfaceBase*>(s->contexte) : nullptr;
}

// Only -1 means zero-terminated. Another negative length, or a null pointer, gives an empty text
// instead of a huge size after the cast.
std::string_view vue(const char* t, std::int32_t n) {
    if (!t) return {};
    if (n == -1) return std::string_view(t);
    if (n < 0) return {};
    return std::string_view(t, static_cast<std::size_t>(n));
}

// The type of defaut fixes the return type, so it must match the table entry's, hence 0u for
// colours. The same value answers a null surface and an exception.
template <class F, class R> R garde(VtrSurface* s, R defaut, F f) {
    SurfaceBase* o = soi(s);
    if (!o) return defaut;
    try {
        return f(*o);
    } catch (...) {
        return defaut;
    }
}

// Without a result to answer, an exception just ends the call; whatever the method had already
// changed stays changed.
template <class F> void garde(VtrSurface* s, F f) {
    SurfaceBase* o = soi(s);
    if (!o) return;
    try {
        f(*o);
    } catch (...) {
    }
}

void VTR_CALL tMetriques(VtrSurface* s, VtrMetriques* out) {
    garde(s, [&](SurfaceBase& o) {
        if (out) *out = o.metriques();
    });
}
std::int32_t VTR_CALL tSauver(VtrSurface* s) {
    return garde(s, 0, [](SurfaceBase& o) { return o.sauver(); });
}
std::int32_t VTR_CALL tRestaurer(VtrSurface* s) {
    return garde(s, 0, [](SurfaceBase& o) { return o.restaurer() ? 1 : 0; });
}
void VTR_CALL tTranslater(VtrSurface* s, std::int32_t dx, std::int32_t dy) {
    garde(s, [&](SurfaceBase& o) { o.translater(dx, dy); });
}
std::int32_t VTR_CALL tEchelle(VtrSurface* s, std::int32_t nx, std::int32_t dx, std::int32_t ny,
                               std::int32_t dy) {
    return garde(s, 0, [&](SurfaceBase& o) { return o.echelle(nx, dx, ny, dy) ? 1 : 0; });
}
void VTR_CALL tClip(VtrSurface* s, const VtrRect* r) {
    garde(s, [&](SurfaceBase& o) {
        if (r) o.intersecterClip(*r);
    });
}
void VTR_CALL tStylo(VtrSurface* s, const VtrStylo* p) {
    garde(s, [&](SurfaceBase& o) {
        if (p) o.choisirStylo(*p);
    });
}
void VTR_CALL tBrosse(VtrSurface* s, const VtrBrosse* b) {
    garde(s, [&](SurfaceBase& o) {
        if (b) o.choisirBrosse(*b);
    });
}
void VTR_CALL tPolice(VtrSurface* s, const VtrPolice* p) {
    garde(s, [&](SurfaceBase& o) {
        if (p) o.choisirPolice(*p);
    });
}
std::uint32_t VTR_CALL tCouleurTexte(VtrSurface* s, std::uint32_t c) {
    return garde(s, 0u, [&](SurfaceBase& o) { return o.couleurTexte(c); });
}
std::uint32_t VTR_CALL tCouleurFond(VtrSurface* s, std::uint32_t c) {
    return garde(s, 0xFFFFFFu, [&](SurfaceBase& o) { return o.couleurFond(c); });
}
std::int32_t VTR_CALL tModeFond(VtrSurface* s, std::int32_t m) {
    return garde(s, VTR_FOND_OPAQUE, [&](SurfaceBase& o) { return o.modeFond(m); });
}
void VTR_CALL tLigne(VtrSurface* s, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                     std::int32_t y2) {
    garde(s, [&](SurfaceBase& o) { o.ligne(x1, y1, x2, y2); });
}
void VTR_CALL tPolyligne(VtrSurface* s, const VtrPoint* p, std::int32_t n) {
    garde(s, [&](SurfaceBase& o) {
        if (p && n > 0) o.polyligne(std::span<const VtrPoint>(p, static_cast<std::size_t>(n)));
    });
}
void VTR_CALL tRectangle(VtrSurface* s, const VtrRect* r) {
    garde(s, [&](SurfaceBase& o) {
        if (r) o.rectangle(*r);
    });
}
void VTR_CALL tEllipse(VtrSurface* s, const VtrRect* r) {
    garde(s, [&](SurfaceBase& o) {
        if (r) o.ellipse(*r);
    });
}
void VTR_CALL tRemplir(VtrSurface* s, const VtrRect* r, std::uint32_t c) {
    garde(s, [&](SurfaceBase& o) {
        if (r) o.remplirRect(*r, c);
    });
}
void VTR_CALL tTexte(VtrSurface* s, std::int32_t x, std::int32_t y, std::int32_t a, const char* t,
                     std::int32_t n) {
    garde(s, [&](SurfaceBase& o) { o.texte(x, y, a, vue(t, n)); });
}
// The result is computed before out is written, so with a null rectangle or an exception the
// caller keeps what it had there. vtr::Surface relies on this by preparing an empty rectangle
// beforehand.
void VTR_CALL tTexteDansRect(VtrSurface* s, const VtrRect* r, const char* t, std::int32_t n,
                             std::uint32_t f, VtrRect* out) {
    garde(s, [&](SurfaceBase& o) {
        if (!r) return;
        const VtrRect res = o.texteDansRect(*r, vue(t, n), f);
        if (out) *out = res;
    });
}
void VTR_CALL tMesurer(VtrSurface* s, const char* t, std::int32_t n, VtrTaille* out) {
    garde(s, [&](SurfaceBase& o) {
        const VtrTaille res = o.mesurerTexte(vue(t, n));
        if (out) *out = res;
    });
}
void VTR_CALL tMetriquesPolice(VtrSurface* s, VtrMetriquesPolice* out) {
    garde(s, [&](SurfaceBase& o) {
        const VtrMetriquesPolice res = o.metriquesPolice();
        if (out) *out = res;
    });
}
std::int32_t VTR_CALL tImage(VtrSurface* s, const VtrRect* r, const void* p, std::uint32_t n) {
    return garde(s, 0, [&](SurfaceBase& o) {
        if (!r || !p || n == 0) return 0;
        return o.image(*r, std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(p), n))
                   ? 1
                   : 0;
    });
}
std::int32_t VTR_CALL tTailleImage(VtrSurface* s, const void* p, std::uint32_t n, VtrTaille* out) {
    return garde(s, 0, [&](SurfaceBase& o) {
        if (!p || n == 0) return 0;
        // A local size receives the answer, so the caller's is untouched when the picture can't be
        // read.
        VtrTaille t;
        if (!o.tailleImage(std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(p), n),
                           t))
            return 0;
        if (out) *out = t;
        return 1;
    });
}

void VTR_CALL tPolygones(VtrSurface* s, const VtrPoint* p, const std::int32_t* comptes,
                        std::int32_t n, std::int32_t remplissage) {
    garde(s, [&](SurfaceBase& o) {
        if (!p || !comptes || n <= 0) return;
        // The points a caller's counts reach, never more than it could hold.
        std::size_t total = 0;
        // The counts are summed first because the span over p needs its length. Testing the limit
        // at each step also keeps the sum from overflowing. A negative count or a total above
        // 16,777,216 drops the whole call, not just one polygon.
        for (std::int32_t i = 0; i < n; ++i) {
            if (comptes[i] < 0) return;
            total += static_cast<std::size_t>(comptes[i]);
            if (total > (1u << 24)) return;
        }
        o.polygones(std::span<const VtrPoint>(p, total),
                    std::span<const std::int32_t>(comptes, static_cast<std::size_t>(n)),
                    remplissage);
    });
}

} // namespace

// taille is what callers compare with an operation's offset, so an entry added to the table must
// also be set here. contexte holds this object's address: the table is usable only while the
// object lives at that place.
SurfaceBase::SurfaceBase() {
    table_.taille = sizeof(VtrSurface);
    table_.version = VTR_SURFACE_VERSION;
    table_.contexte = this;
    table_.Metriques = tMetriques;
    table_.Sauver = tSauver;
    table_.Restaurer = tRestaurer;
    table_.Translater = tTranslater;
    table_.Echelle = tEchelle;
    table_.IntersecterClip = tClip;
    table_.ChoisirStylo = tStylo;
    table_.ChoisirBrosse = tBrosse;
    table_.ChoisirPolice = tPolice;
    table_.CouleurTexte = tCouleurTexte;
    table_.CouleurFond = tCouleurFond;
    table_.ModeFond = tModeFond;
    table_.Ligne = tLigne;
    table_.Polyligne = tPolyligne;
    table_.Rectangle = tRectangle;
    table_.Ellipse = tEllipse;
    table_.RemplirRect = tRemplir;
    table_.Texte = tTexte;
    table_.TexteDansRect = tTexteDansRect;
    table_.MesurerTexte = tMesurer;
    table_.MetriquesPolice = tMetriquesPolice;
    table_.Image = tImage;
    table_.TailleImage = tTailleImage;
    table_.Polygones = tPolygones;
}

SurfaceBase::~SurfaceBase() = default;

std::int32_t SurfaceBase::sauver() {
    // A refusal answers 0 and pushes nothing. EtatSauve reads that 0 as "do not restore";
    // otherwise it would pop a state saved by someone else.
    if (static_cast<std::int32_t>(pile_.size()) >= kProfondeurMax) return 0;
    pile_.push_back(etat_);
    return static_cast<std::int32_t>(pile_.size());
}

bool SurfaceBase::restaurer() {
    if (pile_.empty()) return false;
    etat_ = pile_.back();
    pile_.pop_back();
    return true;
}

void SurfaceBase::translater(std::int32_t dx, std::int32_t dy) {
    composer({1, 1, double(dx), double(dy)});
}

bool SurfaceBase::echelle(std::int32_t numX, std::int32_t denX, std::int32_t numY,
                          std::int32_t denY) {
    if (numX <= 0 || denX <= 0 || numY <= 0 || denY <= 0) return false;
    const double fx = double(numX) / denX;
    const double fy = double(numY) / denY;
    // The limits apply to the resulting scale, not to the factor: at scale 1000, a factor of 200
    // is refused because 200,000 exceeds 100,000. The test comes before composer, so a refusal
    // leaves the transformation as it was.
    const double sx = etat_.transformation.sx * fx;
    const double sy = etat_.transformation.sy * fy;
    constexpr double kMin = 1e-5, kMax = 1e5;
    if (sx < kMin || sx > kMax || sy < kMin || sy > kMax) return false;
    composer({fx, fy, 0, 0});
    return true;
}

void SurfaceBase::composer(const Transformation& t) {
    etat_.transformation = etat_.transformation.composee(t);
}

void SurfaceBase::intersecterClip(const VtrRect& r) {
    // The clip is kept in device units, so a later translater or echelle doesn't move it. Until
    // clipActif is set, the stored rectangle has no meaning and is replaced, not intersected.
    const VtrRect d = etat_.transformation.appliquer(r);
    etat_.clip = etat_.clipActif ? intersection(etat_.clip, d) : d;
    etat_.clipActif = true;
}

void SurfaceBase::choisirPolice(const VtrPolice& p) {
    etat_.police = p;
    // A caller may have filled all 32 bytes of the name; forcing the last one to zero keeps it a
    // terminated string of at most 31 characters.
    etat_.police.nom[sizeof(etat_.police.nom) - 1] = '\0';
}

std::uint32_t SurfaceBase::couleurTexte(std::uint32_t c) {
    // The high byte is dropped so that stored colours stay plain 0x00BBGGRR. The old value is
    // answered so that the caller can put it back.
    return std::exchange(etat_.couleurTexte, c & 0xFFFFFF);
}

std::uint32_t SurfaceBase::couleurFond(std::uint32_t c) {
    return std::exchange(etat_.couleurFond, c & 0xFFFFFF);
}

std::int32_t SurfaceBase::modeFond(std::int32_t mode) {
    // An unknown mode changes nothing and answers the mode in force.
    if (mode != VTR_FOND_OPAQUE && mode != VTR_FOND_TRANSPARENT) return etat_.modeFond;
    return std::exchange(etat_.modeFond, mode);
}

VtrPolice SurfaceBase::policePeripherique() const {
    VtrPolice p = etat_.police;
    if (p.hauteur == 0) {
        // The default height follows the resolution and ignores the scale: at 96 dpi it is -13, at
        // 600 dpi -83. The negative sign makes it a character height.
        p.hauteur = -mulDiv(10, std::max(1, metriquesPeripherique().dpiY), 72);
    } else {
        // Rounding the absolute value treats both height conventions alike, and the sign is put
        // back after. The floor of 1 matters because 0 would mean the default font: -3 at scale
        // 0.1 becomes -1, not 0.
        const std::int32_t h =
            std::max(1, arrondi(std::abs(double(p.hauteur)) * etat_.transformation.sy));
        p.hauteur = p.hauteur < 0 ? -h : h;
    }
    if (p.graisse <= 0) p.graisse = VTR_GRAISSE_NORMALE;
    p.graisse = std::min(p.graisse, 900);
    return p;
}

// Gathers what the drawings have in common, already in device units. The pen's style and colour,
// the brush and the text colours are not copied into the Dessin here.
Dessin SurfaceBase::nouveauDessin(GenreDessin g) const {
    Dessin d;
    d.genre = g;
    d.policeP = policePeripherique();
    // Width 0 stays 0, the one-pixel pen. A positive width never falls below 1: width 1 at scale
    // 0.2 gives 1. The horizontal scale alone decides, even when the vertical one differs.
    d.largeurStyloP = etat_.stylo.largeur <= 0
                          ? 0
                          : std::max(1, arrondi(etat_.stylo.largeur * etat_.transformation.sx));
    d.clipActif = etat_.clipActif;
    d.clip = etat_.clip;
    return d;
}

// For lengths, not positions: the offset is left out. 150 device units at scale 1.5 give 100.
std::int32_t SurfaceBase::versLogiqueX(std::int32_t n) const {
    return arrondi(n / etat_.transformation.sx);
}

std::int32_t SurfaceBase::versLogiqueY(std::int32_t n) const {
    return arrondi(n / etat_.transformation.sy);
}

void SurfaceBase::ligne(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Dessin d = nouveauDessin(GenreDessin::Ligne);
    d.points = {{x1, y1}, {x2, y2}};
    for (const VtrPoint& p : d.points)
        d.pointsP.push_back(etat_.transformation.appliquer(p));
    dessiner(d);
}

void SurfaceBase::polyligne(std::span<const VtrPoint> points) {
    // The last point isn't drawn, so a single point would leave nothing.
    if (points.size() < 2) return;
    Dessin d = nouveauDessin(GenreDessin::Polyligne);
    d.points.assign(points.begin(), points.end());
    for (const VtrPoint& p : d.points)
        d.pointsP.push_back(etat_.transformation.appliquer(p));
    dessiner(d);
}

void SurfaceBase::rectangle(const VtrRect& r) {
    Dessin d = nouveauDessin(GenreDessin::Rectangle);
    // rect keeps the caller's edges as given, possibly reversed; rectP is always put in order.
    d.rect = r;
    d.rectP = etat_.transformation.appliquer(r);
    dessiner(d);
}

void SurfaceBase::ellipse(const VtrRect& r) {
    Dessin d = nouveauDessin(GenreDessin::Ellipse);
    d.rect = r;
    d.rectP = etat_.transformation.appliquer(r);
    dessiner(d);
}

void SurfaceBase::remplirRect(const VtrRect& r, std::uint32_t couleur) {
    Dessin d = nouveauDessin(GenreDessin::RemplirRect);
    d.rect = r;
    d.couleur = couleur & 0xFFFFFF;
    d.rectP = etat_.transformation.appliquer(r);
    dessiner(d);
}

void SurfaceBase::texte(std::int32_t x, std::int32_t y, std::int32_t ancrage, std::string_view t) {
    if (t.empty()) return;
    Dessin d = nouveauDessin(GenreDessin::Texte);
    d.points = {{x, y}};
    d.pointsP = {etat_.transformation.appliquer(VtrPoint{x, y})};
    d.texte.assign(t);
    d.ancrage = ancrage;
    // Metrics and width come from the device font, so the anchor is resolved in device units, with
    // no rounding back to logical units in between.
    const VtrMetriquesPolice m = metriquesPolicePeripherique(d.policeP);
    const std::int32_t w = largeurTextePeripherique(d.policeP, t);
    d.lignes.push_back(placerTexte(d.pointsP[0].x, d.pointsP[0].y, ancrage, d.texte, w, m));
    dessiner(d);
}

VtrRect SurfaceBase::texteDansRect(const VtrRect& r, std::string_view t, std::uint32_t format) {
    const VtrPolice policeP = policePeripherique();
    const VtrRect rectP = etat_.transformation.appliquer(r);
    const VtrMetriquesPolice m = metriquesPolicePeripherique(policeP);
    // The layout runs entirely in device units, with the widths the device reports, so line breaks
    // match what gets drawn. Only the answer is converted back.
    MiseEnPageTexte mp = mettreEnPageTexte(rectP, t, format, m, [&](std::string_view s) {
        return largeurTextePeripherique(policeP, s);
    });
    if (format & VTR_DT_CALCULER) {
        // Only the size of the box is converted, then set at the rectangle's left and top whatever
        // the alignment. A box 90 wide at scale 1.5 answers a width of 60.
        return {r.gauche, r.haut, r.gauche + versLogiqueX(mp.boite.droite - mp.boite.gauche),
                r.haut + versLogiqueY(mp.boite.bas - mp.boite.haut)};
    }
    if (mp.lignes.empty()) return {r.gauche, r.haut, r.gauche, r.haut};

    Dessin d = nouveauDessin(GenreDessin::TexteDansRect);
    d.rect = r;
    d.rectP = rectP;
    d.texte.assign(t);
    d.format = format;
    d.lignes = std::move(mp.lignes);
    if (!(format & VTR_DT_SANS_CLIP)) {
        // The narrower clip goes into this Dessin alone; etat_ keeps its own, so the next drawing
        // isn't confined to the rectangle.
        d.clip = d.clipActif ? intersection(d.clip, rectP) : rectP;
        d.clipActif = true;
    }
    dessiner(d);

    const Transformation& tr = etat_.transformation;
    // These are positions, so the offset is removed before dividing, unlike in versLogiqueX:
    // device 50 with offset 10 and scale 2 gives 20.
    return {arrondi((mp.boite.gauche - tr.tx) / tr.sx), arrondi((mp.boite.haut - tr.ty) / tr.sy),
            arrondi((mp.boite.droite - tr.tx) / tr.sx), arrondi((mp.boite.bas - tr.ty) / tr.sy)};
}

VtrTaille SurfaceBase::mesurerTexte(std::string_view t) {
    const VtrPolice p = policePeripherique();
    // Each answer is rounded, so widths of pieces may not add up to the width of the whole: at
    // scale 4, two pieces of 10 give 3 each, while 20 gives 5. Measure the full text when the
    // total matters.
    return {versLogiqueX(largeurTextePeripherique(p, t)),
            versLogiqueY(metriquesPolicePeripherique(p).hauteur)};
}

VtrMetriquesPolice SurfaceBase::metriquesPolice() {
    const VtrMetriquesPolice m = metriquesPolicePeripherique(policePeripherique());
    // Each value is rounded on its own, so the height may differ from ascent plus descent: at
    // scale 2, 11 and 3 give 6 and 2, but 14 gives 7.
    return {versLogiqueY(m.hauteur), versLogiqueY(m.ascendante), versLogiqueY(m.descendante),
            versLogiqueY(m.interligne), versLogiqueX(m.largeurMoyenne)};
}

bool SurfaceBase::image(const VtrRect& r, std::span<const std::uint8_t> octets) {
    if (octets.empty()) return false;
    Dessin d = nouveauDessin(GenreDessin::Image);
    d.rect = r;
    d.rectP = etat_.transformation.appliquer(r);
    // The bytes are copied into the Dessin, so it doesn't depend on the caller's buffer.
    d.octets.assign(octets.begin(), octets.end());
    return dessiner(d);
}

void SurfaceBase::polygones(std::span<const VtrPoint> points, std::span<const std::int32_t> comptes,
                            std::int32_t remplissage) {
    Dessin d = nouveauDessin(GenreDessin::Polygones);
    // Any value other than the winding rule falls back to even-odd.
    d.remplissage = remplissage == VTR_REMPLISSAGE_ENROULE ? remplissage : VTR_REMPLISSAGE_ALTERNE;
    std::size_t i = 0;
    for (const std::int32_t n : comptes) {
        // A count is cut to the points that remain. Since k never exceeds them, i can't pass
        // points.size() and the subtraction can't wrap.
        const std::size_t k = std::min(points.size() - i, static_cast<std::size_t>(std::max(0, n)));
        // A polygon with fewer than two points is left out of the record, but i still moves past
        // its point. Counts 3, 1, 4 over eight points record counts 3 and 4 with seven points, and
        // the last polygon starts at the right place.
        if (k >= 2) {
            d.comptes.push_back(static_cast<std::int32_t>(k));
            for (std::size_t j = 0; j < k; ++j) {
                d.points.push_back(points[i + j]);
                d.pointsP.push_back(etat_.transformation.appliquer(points[i + j]));
            }
        }
        i += k;
    }
    if (d.comptes.empty()) return;
    dessiner(d);
}

bool SurfaceBase::tailleImage(std::span<const std::uint8_t> octets, VtrTaille& out) {
    // Empty data answers false without reaching lireTailleImage, and out is left as it was.
    return !octets.empty() && lireTailleImage(octets, out);
}

} // namespace vtr
