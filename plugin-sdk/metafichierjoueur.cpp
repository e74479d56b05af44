/*
 * Draws metafile shapes on a surface, turning logical coordinates into surface units through a
 * matrix and keeping the pen, brush, font and colours in force. Shapes map their points and draw
 * them with the current attributes, or, while a path is open, add them to figures that
 * dessinerChemin later strokes or fills. Arcs, Béziers and shapes under a rotated matrix become
 * point lists first. Saved states stack beside the surface's own saves, so both must unwind
 * together. The matrix is not part of the saved state, so the caller recomputes it after
 * restaurer.
 */
#include "plugin-sdk/metafichierjoueur.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace vtr::meta {

// The bits go through memcpy because reading an integer through a float pointer is undefined. NaN
// and infinity give 0, as a read past the end does.
float Lecture::f32(std::size_t pos) const {
    const std::uint32_t v = u32(pos);
    float f;
    std::memcpy(&f, &v, sizeof f);
    return std::isfinite(f) ? f : 0.0f;
}

// With this a scale by 2 and m a shift of x by 5, e becomes 2 * 5 = 10, so x = 1 goes to 12, the
// same as (1 + 5) * 2.
Matrice Matrice::apres(const Matrice& m) const {
    // (this ∘ m)(p) = this(m(p))
    return {a * m.a + c * m.b,       b * m.a + d * m.b,       a * m.c + c * m.d,
            b * m.c + d * m.d,       a * m.e + c * m.f + e,   b * m.e + d * m.f + f};
}

// The length of the unit x vector once mapped, so a mirrored or rotated axis still gives a
// positive scale: a = -3, b = 4 gives 5.
double Matrice::echelleX() const {
    return std::sqrt(a * a + b * b);
}
double Matrice::echelleY() const {
    return std::sqrt(c * c + d * d);
}

namespace {

constexpr double kLimite = double(1 << 28);

// lround has no defined result for a value that doesn't fit, so NaN and infinity give 0 and the
// rest is clamped to ±2^28 first. The difference of two such values is at most 2^29 and still fits
// 32 bits.
std::int32_t arrondi(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<std::int32_t>(std::lround(std::clamp(v, -kLimite, kLimite)));
}

// A negative scale in the matrix swaps corners, so callers sort them after mapping, not before.
VtrRect ordonne(VtrPoint a, VtrPoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A Bézier segment flattened into this many lines.
constexpr int kPasBezier = 16;

} // namespace

Joueur::Joueur(const Surface& s, const VtrRect& r, std::size_t objets)
    : s_(s), rect_(r), objets_(std::min(objets, kObjetsMax)) {
    // The save comes before the clip is narrowed, so undoing it brings the caller's clip back.
    // base_ keeps the destructor from popping a state that was not pushed here.
    base_ = s_.sauver() != 0;
    s_.intersecterClip(r);
}

Joueur::~Joueur() {
    // Unwinds the saves the metafile left open, and does nothing on an empty stack. The base save
    // lies beneath them, so it has to be popped last.
    restaurer(1);
    if (base_) s_.restaurer();
}

// Takes the lowest free index, since later records name the object by that number. A full table
// gives false and stays unchanged.
bool Joueur::creer(const Objet& o) {
    for (Objet& slot : objets_)
        if (slot.genre == Objet::Genre::Libre) {
            slot = o;
            return true;
        }
    return false;
}

bool Joueur::creerEn(std::uint32_t i, const Objet& o) {
    if (i >= objets_.size()) return false;
    objets_[i] = o;
    return true;
}

// The high bit marks a stock object. Others are copied into the state, so deleting or replacing
// the slot later leaves the current pen, brush or font as it was. A free slot or an Autre object
// is accepted without effect.
bool Joueur::choisir(std::uint32_t i) {
    if (i & 0x80000000u) {
        choisirStock(i & 0x7FFFFFFFu);
        return true;
    }
    if (i >= objets_.size()) return false;
    const Objet& o = objets_[i];
    switch (o.genre) {
    case Objet::Genre::Stylo:
        etat_.stylo = o.stylo;
        break;
    case Objet::Genre::Brosse:
        etat_.brosse = o.brosse;
        break;
    case Objet::Genre::Police:
        etat_.police = o.police;
        break;
    default:
        break;
    }
    return true;
}

bool Joueur::supprimer(std::uint32_t i) {
    if (i & 0x80000000u) return true;
    if (i >= objets_.size()) return false;
    objets_[i] = Objet{};
    return true;
}

void Joueur::choisirStock(std::uint32_t i) {
    static constexpr std::uint32_t kGris[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
    if (i <= 4) {
        etat_.brosse = {VTR_BROSSE_PLEINE, 0, kGris[i]};
    } else if (i == 5) {
        etat_.brosse = {VTR_BROSSE_NULLE, 0, 0};
    } else if (i == 6) {
        etat_.stylo = {VTR_STYLO_PLEIN, 0, 0xFFFFFF};
    } else if (i == 7) {
        etat_.stylo = {VTR_STYLO_PLEIN, 0, 0};
    } else if (i == 8) {
        etat_.stylo = {VTR_STYLO_NUL, 0, 0};
    } else if (i >= 10 && i <= 17) {
        etat_.police = vtr::police("Arial", 0);
    }
}

bool Joueur::sauver() {
    if (static_cast<int>(pile_.size()) >= kProfondeurMax) return false;
    // The flag tells restaurer whether the surface has a matching save to pop.
    pile_.push_back({etat_, s_.sauver() != 0});
    return true;
}

bool Joueur::restaurer(std::int32_t n) {
    const std::int32_t profondeur = static_cast<std::int32_t>(pile_.size());
    // A positive n is a level counted from 1, a negative one counts back from the top. At depth 3,
    // n = -1 gives 2 and pops one entry, n = 1 gives 0 and pops all three, and n = 0 gives -1 and
    // fails with nothing changed.
    const std::int32_t cible = n < 0 ? profondeur + n : n - 1;
    if (cible < 0 || cible >= profondeur) return false;
    while (static_cast<std::int32_t>(pile_.size()) > cible) {
        etat_ = pile_.back().etat;
        if (pile_.back().surface) s_.restaurer();
        pile_.pop_back();
    }
    return true;
}

VtrPoint Joueur::versSurface(PointD p) const {
    const PointD q = matrice_.appliquer(p);
    return {arrondi(q.x), arrondi(q.y)};
}

void Joueur::appliquerStylo() {
    VtrStylo st = etat_.stylo;
    if (st.largeur > 0) {
        // The width scales by the mean of both axes: 10 units at scales 0.5 and 0.3 give 4. Below
        // 1.5 it becomes 0, the width of the default one-pixel pen.
        const double l = st.largeur * (matrice_.echelleX() + matrice_.echelleY()) / 2;
        st.largeur = l < 1.5 ? 0 : arrondi(l);
    }
    s_.stylo(st);
    s_.couleurFond(etat_.couleurFond);
    s_.modeFond(etat_.modeFond);
}

void Joueur::appliquerBrosse(bool nulle) {
    s_.brosse(nulle ? VtrBrosse{VTR_BROSSE_NULLE, 0, 0} : etat_.brosse);
}

// Points are mapped as they are added, so a later change of matrix doesn't move them. A new figure
// starts on request, or when there is none open to extend.
void Joueur::ajouterAuChemin(std::span<const PointD> p, bool fermee, bool nouvelle) {
    if (p.empty()) return;
    if (nouvelle || figures_.empty() || figures_.back().fermee) figures_.push_back({});
    Figure& f = figures_.back();
    for (const PointD& q : p)
        f.points.push_back(matrice_.appliquer(q));
    if (fermee) f.fermee = true;
}

void Joueur::ligneVers(PointD p) {
    if (chemin_) {
        const PointD seg[] = {etat_.position, p};
        // A new figure needs the current position as its first point; an open one already has its
        // start, so the end point alone is added.
        const bool nouvelle = figures_.empty() || figures_.back().fermee;
        ajouterAuChemin(nouvelle ? std::span<const PointD>(seg) : std::span<const PointD>(&seg[1], 1),
                        false, false);
    } else {
        appliquerStylo();
        const VtrPoint a = versSurface(etat_.position), b = versSurface(p);
        s_.ligne(a.x, a.y, b.x, b.y);
    }
    etat_.position = p;
}

void Joueur::polyligne(std::span<const PointD> p) {
    if (p.size() < 2) return;
    if (chemin_) {
        ajouterAuChemin(p, false, true);
        return;
    }
    std::vector<VtrPoint> v;
    v.reserve(p.size());
    for (const PointD& q : p)
        v.push_back(versSurface(q));
    appliquerStylo();
    s_.polyligne(v);
}

void Joueur::dessinerPolygonesSurface(const std::vector<VtrPoint>& p,
                                      const std::vector<std::int32_t>& comptes, bool contour,
                                      bool remplir) {
    // The counts must be positive and add up to no more than p holds, because the fallback below
    // slices p by them and reads the front of each slice.
    if (comptes.empty()) return;
    if (contour) appliquerStylo();
    else {
        s_.stylo({VTR_STYLO_NUL, 0, 0});
        s_.couleurFond(etat_.couleurFond);
        s_.modeFond(etat_.modeFond);
    }
    appliquerBrosse(!remplir);
    if (s_.polygones(p, comptes, etat_.remplissage)) return;
    // A surface without polygons gets their outlines.
    if (!contour) return;
    std::size_t debut = 0;
    for (const std::int32_t n : comptes) {
        std::vector<VtrPoint> ferme(p.begin() + debut, p.begin() + debut + n);
        ferme.push_back(ferme.front());
        s_.polyligne(ferme);
        debut += static_cast<std::size_t>(n);
    }
}

void Joueur::polygones(std::span<const PointD> p, std::span<const std::int32_t> comptes) {
    std::size_t debut = 0;
    if (chemin_) {
        for (const std::int32_t n : comptes) {
            if (n < 0 || debut + n > p.size()) return;
            ajouterAuChemin(p.subspan(debut, static_cast<std::size_t>(n)), true, true);
            debut += static_cast<std::size_t>(n);
        }
        return;
    }
    std::vector<VtrPoint> v;
    std::vector<std::int32_t> c;
    // A count that is negative or runs past the points ends the loop, and the polygons gathered
    // before it are still drawn. Counts of 0 and 1 draw nothing but still move debut on, so the
    // following polygons keep their own points.
    for (const std::int32_t n : comptes) {
        if (n < 0 || debut + n > p.size()) break;
        if (n >= 2) {
            for (std::int32_t i = 0; i < n; ++i)
                v.push_back(versSurface(p[debut + i]));
            c.push_back(n);
        }
        debut += static_cast<std::size_t>(n);
    }
    dessinerPolygonesSurface(v, c, true, true);
}

void Joueur::rectangle(PointD a, PointD b) {
    // Two opposite corners describe the result only while the axes stay straight; under rotation
    // or shear, or in a path, all four corners are mapped as a polygon.
    if (chemin_ || !matrice_.droite()) {
        const PointD coins[] = {a, {b.x, a.y}, b, {a.x, b.y}};
        const std::int32_t n = 4;
        polygones(coins, std::span<const std::int32_t>(&n, 1));
        return;
    }
    appliquerStylo();
    appliquerBrosse();
    s_.rectangle(ordonne(versSurface(a), versSurface(b)));
}

void Joueur::rectangleArrondi(PointD a, PointD b, double rx, double ry) {
    const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    // rx and ry come in as full diameters, hence the halving, and are held to half the side so
    // that opposite corners can't overlap. A width of 20 on a side of 12 gives a radius of 6.
    rx = std::clamp(std::abs(rx) / 2, 0.0, (x1 - x0) / 2);
    ry = std::clamp(std::abs(ry) / 2, 0.0, (y1 - y0) / 2);
    if (rx == 0 || ry == 0) {
        rectangle(a, b);
        return;
    }
    std::vector<PointD> p;
    const struct {
        double cx, cy, debut;
    } coins[] = {{x1 - rx, y0 + ry, 0},
                 {x0 + rx, y0 + ry, std::numbers::pi / 2},
                 {x0 + rx, y1 - ry, std::numbers::pi},
                 {x1 - rx, y1 - ry, 3 * std::numbers::pi / 2}};
    // Nine points per quarter turn, 36 in all, run counter-clockwise from the right end of the top
    // right corner; the straight sides come from joining one corner's last point to the next one's
    // first.
    for (const auto& c : coins)
        for (int i = 0; i <= 8; ++i) {
            const double t = c.debut + i * (std::numbers::pi / 2) / 8;
            p.push_back({c.cx + rx * std::cos(t), c.cy - ry * std::sin(t)});
        }
    const std::int32_t n = static_cast<std::int32_t>(p.size());
    polygones(p, std::span<const std::int32_t>(&n, 1));
}

void Joueur::ellipse(PointD a, PointD b) {
    if (chemin_ || !matrice_.droite()) {
        // The same radial for start and end makes pointsArc go a full turn, here 64 steps.
        std::vector<PointD> p = pointsArc(a, b, {std::max(a.x, b.x), (a.y + b.y) / 2},
                                          {std::max(a.x, b.x), (a.y + b.y) / 2});
        const std::int32_t n = static_cast<std::int32_t>(p.size());
        polygones(p, std::span<const std::int32_t>(&n, 1));
        return;
    }
    appliquerStylo();
    appliquerBrosse();
    s_.ellipse(ordonne(versSurface(a), versSurface(b)));
}

std::vector<PointD> Joueur::pointsArc(PointD a, PointD b, PointD debut, PointD fin) {
    const double cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2;
    const double rx = std::abs(b.x - a.x) / 2, ry = std::abs(b.y - a.y) / 2;
    std::vector<PointD> p;
    if (rx == 0 || ry == 0) return p;
    // Dividing by the radii turns the ellipse into a unit circle, and cy - q.y flips y because it
    // grows downwards on the surface. Flat ellipses were returned as empty above, so neither
    // division is by zero.
    const auto angle = [&](PointD q) { return std::atan2((cy - q.y) / ry, (q.x - cx) / rx); };
    const double t0 = angle(debut);
    double t1 = angle(fin);
    // The end must lie after the start: from 90° to 0° the end becomes 360°, a sweep of 270° drawn
    // in about 48 steps.
    while (t1 <= t0)
        t1 += 2 * std::numbers::pi;
    const int pas = std::max(2, static_cast<int>(64 * (t1 - t0) / (2 * std::numbers::pi)));
    for (int i = 0; i <= pas; ++i) {
        const double t = t0 + (t1 - t0) * i / pas;
        p.push_back({cx + rx * std::cos(t), cy - ry * std::sin(t)});
    }
    return p;
}

void Joueur::arc(PointD a, PointD b, PointD debut, PointD fin, int genre) {
    std::vector<PointD> p = pointsArc(a, b, debut, fin);
    if (p.size() < 2) return;
    if (genre == 0) {
        polyligne(p);
        return;
    }
    if (genre == 2) p.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
    const std::int32_t n = static_cast<std::int32_t>(p.size());
    polygones(p, std::span<const std::int32_t>(&n, 1));
}

void Joueur::texte(PointD p, std::string_view t, std::uint32_t options,
                   std::optional<std::pair<PointD, PointD>> rect) {
    constexpr std::uint32_t kOpaque = 0x2, kCoupe = 0x4;
    VtrRect zone{};
    if (rect) zone = ordonne(versSurface(rect->first), versSurface(rect->second));
    // The background is filled before the test for empty text, so a record with no characters can
    // still paint its rectangle.
    if (rect && (options & kOpaque)) s_.remplirRect(zone, etat_.couleurFond);
    if (t.empty()) return;
    const bool coupe = rect && (options & kCoupe) && s_.sauver() != 0;
    if (coupe) s_.intersecterClip(zone);
    if (etat_.alignement & 1) p = etat_.position; // the current position
    VtrPolice police = etat_.police;
    // The sign of the height is kept and its size scaled, never below 1: -240 at a scale of 0.05
    // gives -12. A height of 0 goes through unchanged.
    if (police.hauteur != 0) {
        const std::int32_t h = std::max(1, arrondi(std::abs(police.hauteur) * matrice_.echelleY()));
        police.hauteur = police.hauteur < 0 ? -h : h;
    }
    s_.police(police);
    s_.couleurTexte(etat_.couleurTexte);
    s_.couleurFond(etat_.couleurFond);
    s_.modeFond(etat_.modeFond);
    const VtrPoint q = versSurface(p);
    s_.texte(q.x, q.y, t, static_cast<std::int32_t>(etat_.alignement & 0x1E));
    if (coupe) s_.restaurer();
}

void Joueur::remplirRect(PointD a, PointD b, std::uint32_t couleur) {
    s_.remplirRect(ordonne(versSurface(a), versSurface(b)), couleur & 0xFFFFFF);
}

void Joueur::remplirAvecBrosse(PointD a, PointD b) {
    s_.stylo({VTR_STYLO_NUL, 0, 0});
    appliquerBrosse();
    s_.rectangle(ordonne(versSurface(a), versSurface(b)));
}

void Joueur::intersecterClip(PointD a, PointD b) {
    s_.intersecterClip(ordonne(versSurface(a), versSurface(b)));
}

// Rebuilds a BMP file in memory, a 14-byte file header before the DIB, and hands that to the
// surface. Headers that are too short or colour tables that run past dib draw nothing.
void Joueur::bitmap(PointD a, PointD b, std::span<const std::uint8_t> dib,
                    std::span<const std::uint8_t> bits) {
    const Lecture l(dib);
    const std::uint32_t entete = l.u32(0);
    if (entete < 12 || entete > dib.size()) return;
    std::uint32_t couleurs = 0, tailleCouleur = 4;
    if (entete == 12) {
        const std::uint16_t profondeur = l.u16(10);
        couleurs = profondeur <= 8 ? 1u << profondeur : 0;
        tailleCouleur = 3;
    } else {
        if (entete < 40) return;
        const std::uint16_t profondeur = l.u16(14);
        const std::uint32_t utilisees = l.u32(32);
        couleurs = utilisees ? utilisees : (profondeur <= 8 ? 1u << profondeur : 0);
        if (couleurs > 256 && profondeur <= 8) return;
        // With a 40-byte header the three masks follow it as 4-byte values, so they count as three
        // more colours.
        if (l.u32(16) == 3 && entete == 40) couleurs += 3; // bit fields
    }
    const std::uint64_t avantBits = std::uint64_t(entete) + std::uint64_t(couleurs) * tailleCouleur;
    if (avantBits > dib.size()) return;
    const std::uint64_t total = 14 + dib.size() + bits.size();
    if (total > 0x7FFFFFFF) return;
    std::vector<std::uint8_t> fichier(14);
    fichier[0] = 'B';
    fichier[1] = 'M';
    const auto ecrire = [&](std::size_t pos, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            fichier[pos + i] = std::uint8_t(v >> (8 * i));
    };
    ecrire(2, static_cast<std::uint32_t>(total));
    // Without separate bits the pixels follow the colour table inside dib: a 40-byte header and 16
    // colours of 4 bytes put them at 14 + 40 + 64 = 118. Otherwise they start after the whole of
    // dib.
    ecrire(10, static_cast<std::uint32_t>(14 + (bits.empty() ? avantBits : dib.size())));
    fichier.insert(fichier.end(), dib.begin(), dib.end());
    fichier.insert(fichier.end(), bits.begin(), bits.end());
    s_.image(ordonne(versSurface(a), versSurface(b)), fichier);
}

void Joueur::commencerChemin() {
    chemin_ = true;
    figures_.clear();
}

void Joueur::fermerFigure() {
    if (chemin_ && !figures_.empty()) figures_.back().fermee = true;
}

void Joueur::abandonnerChemin() {
    chemin_ = false;
    figures_.clear();
}

void Joueur::dessinerChemin(bool remplir, bool contour) {
    // finirChemin leaves the figures in place for this call, which uses them up. Their points are
    // already in surface units and are just rounded.
    chemin_ = false;
    std::vector<VtrPoint> v;
    std::vector<std::int32_t> c;
    for (const Figure& f : figures_) {
        if (f.points.size() < 2) continue;
        // An open figure stays open when it is stroked without filling; in the other cases it
        // joins the polygons and is closed.
        if (contour && !remplir && !f.fermee) {
            std::vector<VtrPoint> ligne;
            for (const PointD& q : f.points)
                ligne.push_back({arrondi(q.x), arrondi(q.y)});
            appliquerStylo();
            s_.polyligne(ligne);
            continue;
        }
        for (const PointD& q : f.points)
            v.push_back({arrondi(q.x), arrondi(q.y)});
        c.push_back(static_cast<std::int32_t>(f.points.size()));
    }
    dessinerPolygonesSurface(v, c, contour, remplir);
    figures_.clear();
}

void Joueur::bezier(std::span<const PointD> p, bool depuisPosition) {
    std::vector<PointD> points;
    PointD debut = depuisPosition ? etat_.position : (p.empty() ? PointD{} : p[0]);
    std::size_t i = depuisPosition ? 0 : 1;
    points.push_back(debut);
    // Each curve takes three more points and starts where the last one ended; one or two left over
    // are ignored. Seven points without the current position give two curves and 33 points.
    for (; i + 3 <= p.size(); i += 3) {
        const PointD a = debut, b = p[i], c = p[i + 1], d = p[i + 2];
        for (int k = 1; k <= kPasBezier; ++k) {
            const double t = double(k) / kPasBezier, u = 1 - t;
            points.push_back({u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x +
                                  t * t * t * d.x,
                              u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y +
                                  t * t * t * d.y});
        }
        debut = d;
    }
    if (points.size() < 2) return;
    if (chemin_) {
        // When the curve continues an open figure, its first point is the current position and is
        // left out so as not to appear twice.
        const bool nouvelle = !depuisPosition || figures_.empty() || figures_.back().fermee;
        ajouterAuChemin(nouvelle ? std::span<const PointD>(points)
                                 : std::span<const PointD>(points).subspan(1),
                        false, !depuisPosition);
    } else {
        polyligne(points);
    }
    if (depuisPosition) etat_.position = points.back();
}

std::string depuisUtf16(std::span<const std::uint8_t> o, std::size_t n) {
    // The characters 0x80 to 0x9F of Windows-1252.
    static constexpr std::uint16_t k1252[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string t;
    n = std::min(n, o.size() / 2);
    t.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint16_t c = std::uint16_t(o[2 * i] | (o[2 * i + 1] << 8));
        // A NUL ends the text even when n allows more characters.
        if (c == 0) break;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            t.push_back(static_cast<char>(c));
            continue;
        }
        char r = '?';
        // The zeros in the table stand for unassigned codes and can't match, since c is not 0
        // here. Each half of a surrogate pair is looked up alone, so such a character gives two
        // question marks.
        for (int k = 0; k < 32; ++k)
            if (k1252[k] == c) r = static_cast<char>(0x80 + k);
        t.push_back(r);
    }
    return t;
}

} // namespace vtr::meta
