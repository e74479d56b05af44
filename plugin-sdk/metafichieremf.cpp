// Enhanced metafiles: a header record, then 32-bit records of a type and a
// size; coordinates go through the world transform, the window and viewport
// of the map mode, then the reference device whose frame fills the
// rectangle.

#include <vector>

#include "plugin-sdk/metafichier.h"
#include "plugin-sdk/metafichierjoueur.h"

namespace vtr::meta {

namespace {

constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"
// lire reads header fields up to offset 84, four bytes each, so 88 bytes must be there before the
// first of them is used.
constexpr std::size_t kEnteteMin = 88;

// Record types as the file numbers them. A type that is not listed reaches the default case of
// enregistrement and is stepped over.
enum : std::uint32_t {
    kHeader = 1,
    kPolyBezier = 2,
    kPolygon = 3,
    kPolyline = 4,
    kPolyBezierTo = 5,
    kPolylineTo = 6,
    kPolyPolyline = 7,
    kPolyPolygon = 8,
    kSetWindowExtEx = 9,
    kSetWindowOrgEx = 10,
    kSetViewportExtEx = 11,
    kSetViewportOrgEx = 12,
    kEof = 14,
    kSetPixelV = 15,
    kSetMapMode = 17,
    kSetBkMode = 18,
    kSetPolyFillMode = 19,
    kSetTextAlign = 22,
    kSetTextColor = 24,
    kSetBkColor = 25,
    kMoveToEx = 27,
    kIntersectClipRect = 30,
    kScaleViewportExtEx = 31,
    kScaleWindowExtEx = 32,
    kSaveDc = 33,
    kRestoreDc = 34,
    kSetWorldTransform = 35,
    kModifyWorldTransform = 36,
    kSelectObject = 37,
    kCreatePen = 38,
    kCreateBrushIndirect = 39,
    kDeleteObject = 40,
    kEllipse = 42,
    kRectangle = 43,
    kRoundRect = 44,
    kArc = 45,
    kChord = 46,
    kPie = 47,
    kCreatePalette = 49,
    kLineTo = 54,
    kArcTo = 55,
    kBeginPath = 59,
    kEndPath = 60,
    kCloseFigure = 61,
    kFillPath = 62,
    kStrokeAndFillPath = 63,
    kStrokePath = 64,
    kAbortPath = 68,
    kBitBlt = 76,
    kStretchBlt = 77,
    kStretchDiBits = 81,
    kExtCreateFontIndirectW = 82,
    kExtTextOutA = 83,
    kExtTextOutW = 84,
    kPolyBezier16 = 85,
    kPolygon16 = 86,
    kPolyline16 = 87,
    kPolyBezierTo16 = 88,
    kPolylineTo16 = 89,
    kPolyPolyline16 = 90,
    kPolyPolygon16 = 91,
    kCreateMonoBrush = 93,
    kCreateDibPatternBrushPt = 94,
    kExtCreatePen = 95,
};

// What lire keeps of the header. fin is the size the header declares, which may be less than the
// bytes given; nothing past it is played. The pixel densities start at 96 per inch and stay there
// unless the header gives four positive device sizes.
struct Fichier {
    std::size_t fin = 0;
    VtrRect cadre{};   // hundredths of a millimetre, inclusive
    VtrRect limites{}; // reference device pixels, inclusive
    std::uint16_t objets = 0;
    double pixelsParMmX = 96 / 25.4, pixelsParMmY = 96 / 25.4;
};

// Checks the header and then walks the whole chain of records, so that a damaged chain is refused
// before anything is drawn and jouer can step from record to record without checking sizes again.
bool lire(std::span<const std::uint8_t> o, Fichier& f) {
    const Lecture l(o);
    if (o.size() < kEnteteMin || l.u32(0) != kHeader || l.u32(40) != kSignature) return false;
    const std::uint32_t tailleEntete = l.u32(4);
    const std::uint32_t octets = l.u32(48);
    if (tailleEntete < kEnteteMin || tailleEntete % 4 || octets < tailleEntete || octets > o.size())
        return false;
    f.limites = {l.i32(8), l.i32(12), l.i32(16), l.i32(20)};
    f.cadre = {l.i32(24), l.i32(28), l.i32(32), l.i32(36)};
    f.objets = l.u16(56);
    const std::int32_t pxX = l.i32(72), pxY = l.i32(76), mmX = l.i32(80), mmY = l.i32(84);
    // The reference device's size in pixels over its size in millimetres. One zero or negative
    // value would spoil a division or flip an axis, so all four must be positive or the default
    // density stays.
    if (pxX > 0 && pxY > 0 && mmX > 0 && mmY > 0) {
        f.pixelsParMmX = double(pxX) / mmX;
        f.pixelsParMmY = double(pxY) / mmY;
    }
    // Far beyond any picture; keeps the arithmetic on them defined.
    constexpr std::int32_t kMax = 1 << 28;
    for (const VtrRect* r : {&f.limites, &f.cadre})
        for (const std::int32_t v : {r->gauche, r->haut, r->droite, r->bas})
            if (v < -kMax || v > kMax) return false;
    // One of the two rectangles must have an area: the constructor and lireEnteteEmf use the frame
    // when it has one and the bounds otherwise, and the constructor divides by the width and
    // height it gets.
    const bool cadre = f.cadre.droite > f.cadre.gauche && f.cadre.bas > f.cadre.haut;
    const bool limites = f.limites.droite > f.limites.gauche && f.limites.bas > f.limites.haut;
    if (!cadre && !limites) return false;
    f.fin = octets;
    std::size_t pos = tailleEntete;
    std::size_t n = 0;
    while (pos < f.fin) {
        if (pos + 8 > f.fin) return false;
        const std::uint32_t taille = l.u32(pos + 4);
        // A size of at least 8 makes each step move forward, and comparing with what is left, not
        // with pos + taille, cannot overflow.
        if (taille < 8 || taille % 4 || taille > f.fin - pos) return false;
        if (l.u32(pos) == kEof) return true;
        pos += taille;
        if (++n > Joueur::kEnregistrementsMax) return false;
    }
    // Running out of records without an end record counts as damage, even when the last record
    // stops exactly at fin.
    return false;
}

// Plays the records of a file lire has accepted. The Joueur holds the graphics state, the objects
// and the path, and does the drawing; this class decodes the fields and, through mapping, keeps
// the Joueur's matrix in step with the state.
class JoueurEmf {
public:
    // Works out the matrix from reference pixels to the rectangle. With a frame 2540 wide (25.4
    // mm) at 96 pixels per inch, w is 96; a rectangle 192 wide then gives sx = 2, and the offset
    // puts the frame's left edge on r.gauche.
    JoueurEmf(const Surface& s, const VtrRect& r, std::span<const std::uint8_t> o, const Fichier& f)
        : j_(s, r, f.objets), l_(o), r_(r), f_(f) {
        // The frame in reference pixels; the bounds when it is empty.
        double x0, y0, w, h;
        if (f.cadre.droite > f.cadre.gauche && f.cadre.bas > f.cadre.haut) {
            x0 = f.cadre.gauche * f.pixelsParMmX / 100;
            y0 = f.cadre.haut * f.pixelsParMmY / 100;
            w = (f.cadre.droite - f.cadre.gauche) * f.pixelsParMmX / 100;
            h = (f.cadre.bas - f.cadre.haut) * f.pixelsParMmY / 100;
        } else {
            x0 = f.limites.gauche;
            y0 = f.limites.haut;
            // The bounds include their last pixel, hence the + 1: 0 to 99 is 100 pixels.
            w = f.limites.droite - f.limites.gauche + 1;
            h = f.limites.bas - f.limites.haut + 1;
        }
        const double sx = (r.droite - r.gauche) / w, sy = (r.bas - r.haut) / h;
        destination_ = {sx, 0, 0, sy, r.gauche - x0 * sx, r.haut - y0 * sy};
        // The matrix must be set before the first record, since a file may draw without ever
        // changing its mapping.
        mapping();
    }

    // Starts right after the header, whose size is at offset 4. Ends at the end record or at the
    // first record enregistrement refuses; what was drawn until then stays.
    void jouer() {
        std::size_t pos = l_.u32(4);
        while (pos + 8 <= f_.fin) {
            const std::uint32_t type = l_.u32(pos);
            // taille_ and p_ must both be set before enregistrement, because the field readers
            // below take their offsets from p_ and their limit from taille_.
            taille_ = l_.u32(pos + 4);
            if (type == kEof) return;
            p_ = pos;
            if (!enregistrement(type)) return;
            pos += taille_;
        }
    }

private:
    // Fields of the record, 0 past its end.
    bool dans(std::size_t off, std::size_t n) const { return off <= taille_ && n <= taille_ - off; }
    std::int32_t i(std::size_t off) const { return dans(off, 4) ? l_.i32(p_ + off) : 0; }
    std::uint32_t u(std::size_t off) const { return dans(off, 4) ? l_.u32(p_ + off) : 0; }
    float fl(std::size_t off) const { return dans(off, 4) ? l_.f32(p_ + off) : 0.0f; }
    PointD pt(std::size_t off) const { return {double(i(off)), double(i(off + 4))}; }
    // Empty when the range does not fit in the record, but also when n is 0, so callers look at
    // the length they asked for before treating empty as damage.
    std::span<const std::uint8_t> octets(std::size_t off, std::size_t n) const {
        return dans(off, n) ? l_.octets(p_ + off, n) : std::span<const std::uint8_t>{};
    }

    // Rebuilds the Joueur's matrix from the current state: world transform first, then window to
    // viewport, then reference pixels to the rectangle. It must be called after any change to the
    // map mode, an origin, an extent or the world transform; otherwise later records are drawn
    // with the old matrix.
    void mapping() {
        const Etat& e = j_.etat();
        double kx = 1, ky = 1;
        const double mmX = 1 / f_.pixelsParMmX, mmY = 1 / f_.pixelsParMmY; // mm per pixel
        switch (e.modeMapping) {
        // The metric modes divide the size of a unit in millimetres by that of a pixel. At 96
        // pixels per inch a pixel is about 0.265 mm, so a tenth of a millimetre is about 0.378
        // pixel. The negative ky turns y upwards into the device's y downwards.
        case 2: // tenths of a millimetre, y up
            kx = 0.1 / mmX;
            ky = -0.1 / mmY;
            break;
        case 3:
            kx = 0.01 / mmX;
            ky = -0.01 / mmY;
            break;
        case 4: // hundredths of an inch
            kx = 0.254 / mmX;
            ky = -0.254 / mmY;
            break;
        case 5:
            kx = 0.0254 / mmX;
            ky = -0.0254 / mmY;
            break;
        case 6: // twips
            kx = 25.4 / 1440 / mmX;
            ky = -25.4 / 1440 / mmY;
            break;
        case 7:
        case 8:
            // A zero window extent cannot be divided by; the previous matrix stays until a later
            // record gives usable extents.
            if (e.etendueFenetre.x == 0 || e.etendueFenetre.y == 0) return;
            kx = e.etendueVue.x / e.etendueFenetre.x;
            ky = e.etendueVue.y / e.etendueFenetre.y;
            break;
        default:
            break;
        }
        // The offsets bring the window origin onto the viewport origin. With kx 0.5, window origin
        // 100 and viewport origin 20, the offset is 20 - 50 = -30, and x = 100 lands on 20.
        const Matrice page{kx, 0, 0, ky, e.origineVue.x - e.origineFenetre.x * kx,
                           e.origineVue.y - e.origineFenetre.y * ky};
        j_.changerMatrice(destination_.apres(page.apres(e.monde)));
    }

    // Reads n points, pas bytes apart, into points_, replacing those of the previous record. The
    // size is tested before the reserve, so a false count cannot ask for more memory than the
    // record's own length justifies.
    template <class Lire>
    bool points(std::size_t off, std::size_t n, std::size_t pas, Lire lireUn) {
        if (!dans(off, n * pas)) return false;
        points_.clear();
        points_.reserve(n);
        for (std::size_t k = 0; k < n; ++k)
            points_.push_back(lireUn(off + k * pas));
        return true;
    }
    bool points32(std::size_t off, std::size_t n) {
        return points(off, n, 8, [&](std::size_t o) { return pt(o); });
    }
    // Packed points: x in the low half of the word, y in the high half, both signed. 0xFFF6000A is
    // x = 10, y = -10.
    bool points16(std::size_t off, std::size_t n) {
        return points(off, n, 4, [&](std::size_t o) {
            const std::uint32_t v = u(o);
            return PointD{double(std::int16_t(v & 0xFFFF)), double(std::int16_t(v >> 16))};
        });
    }

    bool poly(std::uint32_t type, bool court);
    bool polyPoly(bool polygones, bool court);
    bool texte(bool large);
    bool bitmap(std::size_t dest, std::size_t tailleDest, std::size_t bmi);
    bool enregistrement(std::uint32_t type);

    Joueur j_;
    Lecture l_;
    VtrRect r_;
    Fichier f_;
    // Set once by the constructor; mapping puts the changing part of the transform in front of it.
    Matrice destination_{};
    std::size_t p_ = 0, taille_ = 0;
    // Buffer shared by poly and polyPoly, kept between records to reuse its memory.
    std::vector<PointD> points_;
};

// Records with a single list of points: the count is at 24 and the points start at 28, whether
// they take 4 bytes or 8. Three 32-bit points thus need a record of at least 52 bytes; a shorter
// one stops the playing.
bool JoueurEmf::poly(std::uint32_t type, bool court) {
    const std::size_t n = u(24);
    if (!(court ? points16(28, n) : points32(28, n))) return false;
    switch (type) {
    case kPolygon:
    case kPolygon16: {
        // The player takes a list of polygon sizes, so a single polygon is passed as a list of
        // one.
        const std::int32_t c = static_cast<std::int32_t>(n);
        j_.polygones(points_, std::span<const std::int32_t>(&c, 1));
        break;
    }
    case kPolyline:
    case kPolyline16:
        j_.polyligne(points_);
        break;
    case kPolylineTo:
    case kPolylineTo16:
        for (const PointD& p : points_)
            j_.ligneVers(p);
        break;
    case kPolyBezier:
    case kPolyBezier16:
        j_.bezier(points_, false);
        break;
    // Only the two PolyBezierTo types get here, as enregistrement sends no others.
    default:
        j_.bezier(points_, true);
        break;
    }
    return true;
}

// Several figures in one record: the number of figures at 24, the total of points at 28, one count
// per figure from 32, then all the points end to end. With counts 3 and 4 the total must be 7 and
// the points start at 40.
bool JoueurEmf::polyPoly(bool polygones, bool court) {
    const std::size_t n = u(24), total = u(28);
    if (!dans(32, n * 4)) return false;
    std::vector<std::int32_t> comptes;
    comptes.reserve(n);
    std::size_t somme = 0;
    for (std::size_t k = 0; k < n; ++k) {
        // Dropping the top bit keeps the count from turning negative as a signed value.
        comptes.push_back(static_cast<std::int32_t>(u(32 + 4 * k) & 0x7FFFFFFF));
        somme += static_cast<std::size_t>(comptes.back());
    }
    // The counts must add up to the points read; this is what keeps the slices taken below inside
    // points_.
    if (somme != total) return false;
    const std::size_t off = 32 + 4 * n;
    if (!(court ? points16(off, total) : points32(off, total))) return false;
    if (polygones) {
        j_.polygones(points_, comptes);
        return true;
    }
    std::size_t debut = 0;
    for (const std::int32_t c : comptes) {
        j_.polyligne(std::span<const PointD>(points_).subspan(debut, static_cast<std::size_t>(c)));
        debut += static_cast<std::size_t>(c);
    }
    return true;
}

// The string's offset is counted from the start of the record, and its length in characters, so
// wide text takes twice as many bytes. Text that does not fit stops the playing; an empty string
// is still handed on, with its options and rectangle.
bool JoueurEmf::texte(bool large) {
    const PointD p = pt(36);
    const std::size_t n = u(44), off = u(48);
    const std::uint32_t options = u(52);
    std::optional<std::pair<PointD, PointD>> rect;
    // The rectangle is read only when one of these two option bits is set; otherwise the player
    // gets none.
    if (options & 0x6) rect = std::pair{pt(56), pt(64)};
    std::string t;
    if (large) {
        const auto o = octets(off, n * 2);
        if (n && o.empty()) return false;
        t = depuisUtf16(o, n);
    } else {
        const auto o = octets(off, n);
        if (n && o.empty()) return false;
        t.assign(reinterpret_cast<const char*>(o.data()), o.size());
    }
    j_.texte(p, t, options, rect);
    return true;
}

// dest and tailleDest are the offsets of the target's corner and size; bmi is that of four words:
// offset and size of the bitmap's header, then of its bits. The callers give these places because
// they differ between record types.
bool JoueurEmf::bitmap(std::size_t dest, std::size_t tailleDest, std::size_t bmi) {
    const PointD p = pt(dest);
    const PointD q{p.x + i(tailleDest), p.y + i(tailleDest + 4)};
    const std::size_t offBmi = u(bmi), cbBmi = u(bmi + 4), offBits = u(bmi + 8), cbBits = u(bmi + 12);
    // A record without a bitmap header has no picture to copy, so the area is painted with the
    // current brush.
    if (cbBmi == 0) {
        j_.remplirAvecBrosse(p, q);
        return true;
    }
    const auto entete = octets(offBmi, cbBmi);
    const auto bits = octets(offBits, cbBits);
    if (entete.empty() || (cbBits && bits.empty())) return false;
    j_.bitmap(p, q, entete, bits);
    return true;
}

// Carries out one record. False makes jouer stop; true goes on to the next, also for a record that
// was ignored.
bool JoueurEmf::enregistrement(std::uint32_t type) {
    Etat& e = j_.etat();
    switch (type) {
    case kPolygon:
    case kPolyline:
    case kPolylineTo:
    case kPolyBezier:
    case kPolyBezierTo:
        return poly(type, false);
    case kPolygon16:
    case kPolyline16:
    case kPolylineTo16:
    case kPolyBezier16:
    case kPolyBezierTo16:
        return poly(type, true);
    case kPolyPolygon:
        return polyPoly(true, false);
    case kPolyPolyline:
        return polyPoly(false, false);
    case kPolyPolygon16:
        return polyPoly(true, true);
    case kPolyPolyline16:
        return polyPoly(false, true);
    case kSetWindowExtEx:
        e.etendueFenetre = pt(8);
        mapping();
        return true;
    case kSetWindowOrgEx:
        e.origineFenetre = pt(8);
        mapping();
        return true;
    case kSetViewportExtEx:
        e.etendueVue = pt(8);
        mapping();
        return true;
    case kSetViewportOrgEx:
        e.origineVue = pt(8);
        mapping();
        return true;
    case kScaleViewportExtEx:
    case kScaleWindowExtEx: {
        // A zero divisor leaves the extent alone. A record too short for these fields ends here
        // too, since i gives 0 past its end. Otherwise an extent of 1000 scaled by 1 over 2
        // becomes 500.
        if (i(12) == 0 || i(20) == 0) return true;
        PointD& ext = type == kScaleWindowExtEx ? e.etendueFenetre : e.etendueVue;
        ext.x = ext.x * i(8) / i(12);
        ext.y = ext.y * i(16) / i(20);
        mapping();
        return true;
    }
    case kSetMapMode:
        // A mode outside 1 to 8 is taken as 1, where a unit is a pixel.
        e.modeMapping = i(8) >= 1 && i(8) <= 8 ? i(8) : 1;
        mapping();
        return true;
    case kSetBkMode:
        e.modeFond = u(8) == VTR_FOND_TRANSPARENT ? VTR_FOND_TRANSPARENT : VTR_FOND_OPAQUE;
        return true;
    case kSetPolyFillMode:
        e.remplissage = u(8) == VTR_REMPLISSAGE_ENROULE ? VTR_REMPLISSAGE_ENROULE
                                                        : VTR_REMPLISSAGE_ALTERNE;
        return true;
    case kSetTextAlign:
        e.alignement = u(8);
        return true;
    case kSetTextColor:
        e.couleurTexte = u(8) & 0xFFFFFF;
        return true;
    case kSetBkColor:
        e.couleurFond = u(8) & 0xFFFFFF;
        return true;
    case kMoveToEx:
        e.position = pt(8);
        if (j_.dansChemin()) j_.fermerFigure(); // the next line starts a figure
        return true;
    case kLineTo:
        j_.ligneVers(pt(8));
        return true;
    case kSetPixelV: {
        // A pixel is filled as a square one unit wide in the record's coordinates: (10, 20) gives
        // (10, 20) to (11, 21).
        const PointD p = pt(8);
        j_.remplirRect(p, {p.x + 1, p.y + 1}, u(16));
        return true;
    }
    case kIntersectClipRect:
        j_.intersecterClip(pt(8), pt(16));
        return true;
    case kSaveDc:
        j_.sauver();
        return true;
    case kRestoreDc:
        j_.restaurer(i(8));
        // The restored state may have another mapping or world transform than the one just left.
        mapping();
        return true;
    case kSetWorldTransform:
    case kModifyWorldTransform: {
        const Matrice m{fl(8), fl(12), fl(16), fl(20), fl(24), fl(28)};
        const std::uint32_t mode = type == kSetWorldTransform ? 4 : u(32);
        // Modes 2 and 3 differ in order: 2 applies the new matrix before the current one, 3 after
        // it. With a current scale of 2 and a new shift of 10, x = 5 becomes 30 in mode 2 and 20
        // in mode 3. An unknown mode changes nothing.
        if (mode == 1) e.monde = {};
        else if (mode == 2) e.monde = e.monde.apres(m);
        else if (mode == 3) e.monde = m.apres(e.monde);
        else if (mode == 4) e.monde = m;
        mapping();
        return true;
    }
    case kSelectObject:
        return j_.choisir(u(8));
    case kDeleteObject:
        return j_.supprimer(u(8));
    case kCreatePen: {
        Objet o;
        o.genre = Objet::Genre::Stylo;
        const std::int32_t style = i(12) & 0x0F;
        // A style past the last known one becomes a solid line, and a negative width becomes 0.
        o.stylo = {style <= VTR_STYLO_INTERIEUR ? style : VTR_STYLO_PLEIN, std::max(0, i(16)),
                   u(24) & 0xFFFFFF};
        return j_.creerEn(u(8), o);
    }
    case kExtCreatePen: {
        Objet o;
        o.genre = Objet::Genre::Stylo;
        const std::uint32_t style = u(28);
        const std::int32_t trait = static_cast<std::int32_t>(style & 0x0F);
        const bool geometrique = (style & 0x00010000) != 0;
        // A null brush makes a null pen whatever the line style. The width counts only when the
        // geometric bit is set; other pens get width 0.
        o.stylo = {u(36) == 1 ? VTR_STYLO_NUL
                              : (trait <= VTR_STYLO_INTERIEUR || trait == VTR_STYLO_ALTERNE
                                     ? trait
                                     : VTR_STYLO_PLEIN),
                   geometrique ? std::max(0, i(32)) : 0, u(40) & 0xFFFFFF};
        return j_.creerEn(u(8), o);
    }
    case kCreateBrushIndirect: {
        Objet o;
        o.genre = Objet::Genre::Brosse;
        const std::uint32_t style = u(12), couleur = u(16) & 0xFFFFFF;
        // Styles other than null and hatched are painted solid in the record's colour, and a hatch
        // number above 5 is brought down to 5.
        if (style == 1) o.brosse = {VTR_BROSSE_NULLE, 0, couleur};
        else if (style == 2)
            o.brosse = {VTR_BROSSE_HACHUREE, static_cast<std::int32_t>(std::min<std::uint32_t>(u(20), 5)),
                        couleur};
        else o.brosse = {VTR_BROSSE_PLEINE, 0, couleur};
        return j_.creerEn(u(8), o);
    }
    case kCreateMonoBrush:
    case kCreateDibPatternBrushPt: {
        // Pattern brushes paint grey, near enough for a logo.
        Objet o;
        o.genre = Objet::Genre::Brosse;
        o.brosse = {VTR_BROSSE_PLEINE, 0, 0x808080};
        return j_.creerEn(u(8), o);
    }
    case kCreatePalette:
        // The palette's content is not read, but its number is given an object so that later
        // records naming it find an entry.
        return j_.creerEn(u(8), Objet{Objet::Genre::Autre});
    case kExtCreateFontIndirectW: {
        Objet o;
        o.genre = Objet::Genre::Police;
        const std::string nom = depuisUtf16(octets(40, 64), 32);
        const std::uint32_t octetsStyle = u(32), famille = u(36) >> 24;
        // The name field has a fixed length of 32 characters; going through c_str cuts it at the
        // first zero, so that what follows the terminator does not enter the name.
        o.police = vtr::police(std::string_view(nom.c_str()), i(12), i(28),
                               (octetsStyle & 0xFF) != 0, static_cast<std::int32_t>(famille));
        return j_.creerEn(u(8), o);
    }
    case kRectangle:
        j_.rectangle(pt(8), pt(16));
        return true;
    case kRoundRect:
        j_.rectangleArrondi(pt(8), pt(16), i(24), i(28));
        return true;
    case kEllipse:
        j_.ellipse(pt(8), pt(16));
        return true;
    case kArc:
    case kChord:
    case kPie:
        j_.arc(pt(8), pt(16), pt(24), pt(32), type == kArc ? 0 : type == kChord ? 1 : 2);
        return true;
    case kArcTo: {
        // The curve is drawn as lines through points along it, the first line joining the current
        // position to the arc.
        const auto p = Joueur::pointsArc(pt(8), pt(16), pt(24), pt(32));
        for (const PointD& q : p)
            j_.ligneVers(q);
        return true;
    }
    case kBeginPath:
        j_.commencerChemin();
        return true;
    case kEndPath:
        j_.finirChemin();
        return true;
    case kCloseFigure:
        j_.fermerFigure();
        return true;
    case kAbortPath:
        j_.abandonnerChemin();
        return true;
    case kFillPath:
        // The first flag fills the path, the second strokes it.
        j_.dessinerChemin(true, false);
        return true;
    case kStrokeAndFillPath:
        j_.dessinerChemin(true, true);
        return true;
    case kStrokePath:
        j_.dessinerChemin(false, true);
        return true;
    case kExtTextOutA:
    case kExtTextOutW:
        return texte(type == kExtTextOutW);
    case kBitBlt:
    case kStretchBlt:
        return bitmap(24, 32, 84);
    case kStretchDiBits:
        return bitmap(24, 72, 48);
    default:
        // Unknown types are no error: jouer steps over them by their size.
        return true;
    }
}

} // namespace

// Makes the same full check as playing does and leaves out untouched on failure. The proportions
// come from the frame, or from the inclusive bounds when it is empty; the units differ, but only
// the ratio matters.
bool lireEnteteEmf(std::span<const std::uint8_t> o, EnteteMetafichier& out) {
    Fichier f;
    if (!lire(o, f)) return false;
    out.genre = GenreMetafichier::Emf;
    out.cadre = f.cadre;
    out.unitesParPouce = 0;
    if (f.cadre.droite > f.cadre.gauche && f.cadre.bas > f.cadre.haut)
        out.proportions = {f.cadre.droite - f.cadre.gauche, f.cadre.bas - f.cadre.haut};
    else
        out.proportions = {f.limites.droite - f.limites.gauche + 1, f.limites.bas - f.limites.haut + 1};
    return true;
}

// Checks the file again by itself, so no earlier header call is needed. True means the file was
// accepted, even if a bad record then cut the playing short.
bool jouerEmf(const Surface& s, const VtrRect& r, std::span<const std::uint8_t> o) {
    Fichier f;
    if (!lire(o, f)) return false;
    JoueurEmf(s, r, o, f).jouer();
    return true;
}

} // namespace vtr::meta
