// Placeable WMF: the 22-byte header, then a Windows metafile of 16-bit
// records, parameters often in reverse order (y before x).

#include <vector>

#include "plugin-sdk/metafichier.h"
#include "plugin-sdk/metafichierjoueur.h"

namespace vtr::meta {

namespace {

constexpr std::uint32_t kClePlacable = 0x9AC6CDD7;
constexpr std::size_t kEntetePlacable = 22;
// Nine 16-bit words, the header size that lire insists on.
constexpr std::size_t kEnteteWmf = 18;

enum : std::uint16_t {
    kEof = 0x0000,
    kSaveDc = 0x001E,
    kRealizePalette = 0x0035,
    kSetBkMode = 0x0102,
    kSetMapMode = 0x0103,
    kSetPolyFillMode = 0x0106,
    kRestoreDc = 0x0127,
    kSelectObject = 0x012D,
    kSetTextAlign = 0x012E,
    kDeleteObject = 0x01F0,
    kSetBkColor = 0x0201,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kOffsetWindowOrg = 0x020F,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kCreatePenIndirect = 0x02FA,
    kCreateFontIndirect = 0x02FB,
    kCreateBrushIndirect = 0x02FC,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kScaleWindowExt = 0x0410,
    kIntersectClipRect = 0x0416,
    kEllipse = 0x0418,
    kRectangle = 0x041B,
    kSetPixel = 0x041F,
    kTextOut = 0x0521,
    kPolyPolygon = 0x0538,
    kPatBlt = 0x061D,
    kRoundRect = 0x061C,
    kArc = 0x0817,
    kPie = 0x081A,
    kChord = 0x0830,
    kDibBitBlt = 0x0940,
    kExtTextOut = 0x0A32,
    kDibStretchBlt = 0x0B41,
    kStretchDib = 0x0F43,
};

// Records that make an object the file's drawing never uses: they still
// take a slot of the table.
bool creeObjet(std::uint16_t fonction) {
    switch (fonction) {
    case 0x00F7: // palette
    case 0x01F9: // pattern brush
    case 0x0142: // DIB pattern brush
    case 0x06FF: // region
        return true;
    default:
        return false;
    }
}

// What lire has checked and the player then relies on. debut and fin are byte offsets from the
// start of the whole file, fin being one past the last record.
struct Fichier {
    std::size_t debut = 0; // first record
    std::size_t fin = 0;
    std::uint16_t objets = 0;
    VtrRect cadre{};
    std::uint16_t unites = 0;
};

// The header and the chain of records, every record inside the file.
bool lire(std::span<const std::uint8_t> o, Fichier& f) {
    const Lecture l(o);
    if (o.size() < kEntetePlacable + kEnteteWmf || l.u32(0) != kClePlacable) return false;
    f.cadre = {l.i16(6), l.i16(8), l.i16(10), l.i16(12)};
    f.unites = l.u16(14);
    // A frame without width or height would make mapping divide by zero. Right below left is
    // accepted, and gives a mirrored drawing.
    if (f.unites == 0 || f.cadre.droite == f.cadre.gauche || f.cadre.bas == f.cadre.haut)
        return false;
    const std::size_t h = kEntetePlacable;
    const std::uint16_t type = l.u16(h);
    if ((type != 1 && type != 2) || l.u16(h + 2) != 9) return false;
    // Sizes are counted in 16-bit words, and 64 bits keep the doubling from overflowing. The total
    // includes the header, so fin can't fall before debut; bytes after it are ignored.
    const std::uint64_t mots = l.u32(h + 6);
    if (mots * 2 < kEnteteWmf || mots * 2 > o.size() - h) return false;
    f.objets = l.u16(h + 10);
    f.debut = h + kEnteteWmf;
    f.fin = h + static_cast<std::size_t>(mots * 2);
    std::size_t pos = f.debut;
    std::size_t n = 0;
    while (pos < f.fin) {
        if (!l.reste(pos, 6) || pos + 6 > f.fin) return false;
        const std::uint64_t taille = std::uint64_t(l.u32(pos)) * 2;
        // Size and function number take 6 bytes. A smaller size, such as 0, would keep pos from
        // advancing properly here and make the parameter count in jouer wrap around.
        if (taille < 6 || taille > f.fin - pos) return false;
        if (l.u16(pos + 4) == kEof) return true;
        pos += static_cast<std::size_t>(taille);
        if (++n > Joueur::kEnregistrementsMax) return false;
    }
    // Some writers leave the end record out.
    return pos == f.fin;
}

// Walks the records and turns each into calls on Joueur. p_ and n_ describe the record being
// played, and the small readers below depend on them, so they must be set before enregistrement
// runs.
class JoueurWmf {
public:
    JoueurWmf(const Surface& s, const VtrRect& r, std::span<const std::uint8_t> o, const Fichier& f)
        : j_(s, r, f.objets), l_(o), r_(r), f_(f) {
        Etat& e = j_.etat();
        // The frame serves as the window until the records set their own, so mapping must run
        // after both fields are filled.
        e.origineFenetre = {double(f.cadre.gauche), double(f.cadre.haut)};
        e.etendueFenetre = {double(f.cadre.droite - f.cadre.gauche),
                            double(f.cadre.bas - f.cadre.haut)};
        mapping();
    }

    // Steps through the records without checking their sizes again, which holds because lire
    // accepted the same bytes. A record that returns false ends the drawing, and what was drawn
    // before it stays.
    void jouer() {
        std::size_t pos = f_.debut;
        while (pos + 6 <= f_.fin) {
            const std::size_t taille = std::size_t(l_.u32(pos)) * 2;
            const std::uint16_t fonction = l_.u16(pos + 4);
            if (fonction == kEof) return;
            p_ = pos + 6;
            n_ = (taille - 6) / 2; // parameter words
            if (!enregistrement(fonction)) return;
            pos += taille;
        }
    }

private:
    // Parameter word i of the record, 0 past its end.
    std::int16_t m(std::size_t i) const { return i < n_ ? l_.i16(p_ + 2 * i) : 0; }
    std::uint16_t mu(std::size_t i) const { return i < n_ ? l_.u16(p_ + 2 * i) : 0; }
    std::uint32_t m32(std::size_t i) const { return std::uint32_t(mu(i)) | (std::uint32_t(mu(i + 1)) << 16); }
    PointD pt(std::size_t iy) const { return {double(m(iy + 1)), double(m(iy))}; } // y, x
    // A start past the end of the record gives an empty span, which chaine turns into an empty
    // string.
    std::span<const std::uint8_t> octetsDepuis(std::size_t mot) const {
        return mot < n_ ? l_.octets(p_ + 2 * mot, 2 * (n_ - mot)) : std::span<const std::uint8_t>{};
    }

    // Has to run after each change of the window and after a restore, since the matrix is not
    // saved with the state. For a window from 100 with extent 1000 on a target from 0 to 200, sx
    // is 0.2 and the offset -20, so x = 600 lands on 100. A zero extent keeps the previous matrix.
    void mapping() {
        const Etat& e = j_.etat();
        if (e.etendueFenetre.x == 0 || e.etendueFenetre.y == 0) return;
        const double sx = (r_.droite - r_.gauche) / e.etendueFenetre.x;
        const double sy = (r_.bas - r_.haut) / e.etendueFenetre.y;
        j_.changerMatrice({sx, 0, 0, sy, r_.gauche - e.origineFenetre.x * sx,
                           r_.haut - e.origineFenetre.y * sy});
    }

    // Points of a polygon or polyline: a count, then x, y pairs.
    bool points(std::size_t premier, std::size_t n, std::vector<PointD>& out) const {
        // Checked before reserving, so a false count costs no memory.
        if (premier + 2 * n > n_) return false;
        out.clear();
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            out.push_back({double(m(premier + 2 * i)), double(m(premier + 2 * i + 1))});
        return true;
    }

    std::string chaine(std::size_t mot, std::size_t longueur) const {
        const auto o = octetsDepuis(mot);
        return std::string(reinterpret_cast<const char*>(o.data()), std::min(o.size(), longueur));
    }

    bool enregistrement(std::uint16_t fonction);

    Joueur j_;
    Lecture l_;
    VtrRect r_;
    Fichier f_;
    std::size_t p_ = 0, n_ = 0;
    std::vector<PointD> points_;
};

bool JoueurWmf::enregistrement(std::uint16_t fonction) {
    Etat& e = j_.etat();
    switch (fonction) {
    case kSaveDc:
        j_.sauver();
        return true;
    case kRestoreDc:
        j_.restaurer(m(0));
        mapping();
        return true;
    case kSetBkMode:
        e.modeFond = mu(0) == VTR_FOND_TRANSPARENT ? VTR_FOND_TRANSPARENT : VTR_FOND_OPAQUE;
        return true;
    case kSetPolyFillMode:
        e.remplissage = mu(0) == VTR_REMPLISSAGE_ENROULE ? VTR_REMPLISSAGE_ENROULE
                                                         : VTR_REMPLISSAGE_ALTERNE;
        return true;
    case kSetTextAlign:
        e.alignement = mu(0);
        return true;
    case kSetBkColor:
        e.couleurFond = m32(0) & 0xFFFFFF;
        return true;
    case kSetTextColor:
        e.couleurTexte = m32(0) & 0xFFFFFF;
        return true;
    case kSetWindowOrg:
        e.origineFenetre = pt(0);
        mapping();
        return true;
    case kSetWindowExt:
        e.etendueFenetre = pt(0);
        mapping();
        return true;
    case kOffsetWindowOrg:
        e.origineFenetre.x += m(1);
        e.origineFenetre.y += m(0);
        mapping();
        return true;
    case kScaleWindowExt:
        // The words are y divisor, y factor, x divisor, x factor. A zero divisor skips the whole
        // record. The extents are doubles, so 1000 scaled by 3/2 and then by 2/3 doesn't lose
        // whole units on the way.
        if (m(0) != 0 && m(2) != 0) {
            e.etendueFenetre.x = e.etendueFenetre.x * m(3) / m(2);
            e.etendueFenetre.y = e.etendueFenetre.y * m(1) / m(0);
            mapping();
        }
        return true;
    case kMoveTo:
        e.position = pt(0);
        return true;
    case kLineTo:
        j_.ligneVers(pt(0));
        return true;
    case kCreatePenIndirect: {
        Objet o;
        o.genre = Objet::Genre::Stylo;
        // The mask keeps the line style and drops the flags stored above it; a style past the
        // known ones becomes solid, and a negative width 0.
        const std::int32_t style = mu(0) & 0x0F;
        o.stylo = {style <= VTR_STYLO_INTERIEUR ? style : VTR_STYLO_PLEIN, m(1) < 0 ? 0 : m(1),
                   m32(3) & 0xFFFFFF};
        j_.creer(o);
        return true;
    }
    case kCreateBrushIndirect: {
        Objet o;
        o.genre = Objet::Genre::Brosse;
        const std::uint16_t style = mu(0);
        const std::uint32_t couleur = m32(1) & 0xFFFFFF;
        // Styles other than hollow and hatched, pattern styles included, become a solid brush of
        // the record's colour.
        if (style == 1) o.brosse = {VTR_BROSSE_NULLE, 0, couleur};
        else if (style == 2) o.brosse = {VTR_BROSSE_HACHUREE, std::min<std::int32_t>(mu(3), 5), couleur};
        else o.brosse = {VTR_BROSSE_PLEINE, 0, couleur};
        j_.creer(o);
        return true;
    }
    case kCreateFontIndirect: {
        Objet o;
        o.genre = Objet::Genre::Police;
        // The face name starts at word 9 and takes up to 32 bytes; c_str then cuts it at the first
        // NUL, so padding after the name is dropped.
        const std::string nom = chaine(9, 32);
        o.police = vtr::police(std::string_view(nom.c_str()), m(0), m(4),
                               (mu(5) & 0xFF) != 0, (mu(8) >> 8) & 0xF0);
        j_.creer(o);
        return true;
    }
    // Here and in kDeleteObject an index outside the table returns false and stops the playing.
    // Too few points in a polygon record do the same.
    case kSelectObject:
        return j_.choisir(mu(0));
    case kDeleteObject:
        return j_.supprimer(mu(0));
    case kPolygon:
    case kPolyline: {
        const std::size_t n = mu(0);
        if (!points(1, n, points_)) return false;
        if (fonction == kPolyline) j_.polyligne(points_);
        else {
            const std::int32_t c = static_cast<std::int32_t>(n);
            j_.polygones(points_, std::span<const std::int32_t>(&c, 1));
        }
        return true;
    }
    case kPolyPolygon: {
        const std::size_t polygones = mu(0);
        // The table of counts must fit before it is read. The points follow it in one run, and
        // points checks their total, so the counts given to polygones match points_ exactly.
        if (1 + polygones > n_) return false;
        std::vector<std::int32_t> comptes;
        std::size_t total = 0;
        for (std::size_t i = 0; i < polygones; ++i) {
            comptes.push_back(mu(1 + i));
            total += mu(1 + i);
        }
        if (!points(1 + polygones, total, points_)) return false;
        j_.polygones(points_, comptes);
        return true;
    }
    case kRectangle:
        // The record stores bottom, right, top, left, so pt(2) is the top left corner and pt(0)
        // the bottom right one.
        j_.rectangle(pt(2), pt(0));
        return true;
    case kRoundRect:
        j_.rectangleArrondi(pt(4), pt(2), m(1), m(0));
        return true;
    case kEllipse:
        j_.ellipse(pt(2), pt(0));
        return true;
    case kArc:
    case kPie:
    case kChord:
        // The words run backwards: end radial, start radial, bottom right corner, top left corner.
        j_.arc(pt(6), pt(4), pt(2), pt(0), fonction == kArc ? 0 : fonction == kChord ? 1 : 2);
        return true;
    case kSetPixel: {
        const PointD p = pt(2);
        // A pixel becomes a square of one logical unit, so it grows with the drawing.
        j_.remplirRect(p, {p.x + 1, p.y + 1}, m32(0));
        return true;
    }
    case kIntersectClipRect:
        j_.intersecterClip(pt(2), pt(0));
        return true;
    case kPatBlt: {
        const PointD p = pt(4);
        j_.remplirAvecBrosse(p, {p.x + m(3), p.y + m(2)});
        return true;
    }
    case kTextOut: {
        const std::size_t longueur = mu(0);
        // The text is padded to a whole word and the position follows it: 5 characters take 3
        // words, so y is word 4 and x word 5.
        const std::size_t mots = (longueur + 1) / 2;
        j_.texte(pt(1 + mots), chaine(1, longueur), 0, std::nullopt);
        return true;
    }
    case kExtTextOut: {
        const PointD p = pt(0);
        const std::size_t longueur = mu(2);
        const std::uint16_t options = mu(3);
        std::optional<std::pair<PointD, PointD>> rect;
        std::size_t mot = 4;
        // The rectangle is there only when the opaque or clip option is set, and it pushes the
        // text from word 4 to word 8. Its corners are stored x before y, so pt can't read them.
        if (options & 0x6) {
            rect = std::pair{PointD{double(m(4)), double(m(5))}, PointD{double(m(6)), double(m(7))}};
            mot = 8;
        }
        j_.texte(p, chaine(mot, longueur), options, rect);
        return true;
    }
    case kDibStretchBlt:
    case kStretchDib:
    case kDibBitBlt: {
        // Where the destination lies and the bitmap starts, by record; the
        // forms without a bitmap carry one more word and fill with the brush.
        const bool sansBitmap = fonction != kStretchDib && n_ == std::size_t(fonction >> 8);
        // The high byte of the function number is the word count of the form without a bitmap:
        // 0x0940 gives 9. Such a kDibBitBlt has its extra word before the height, which moves y
        // from word 6 to word 7. Height and width are the two words before y.
        std::size_t y = 9, debut = 11;
        if (fonction == kDibStretchBlt) {
            y = sansBitmap ? 9 : 8;
            debut = 10;
        } else if (fonction == kDibBitBlt) {
            y = sansBitmap ? 7 : 6;
            debut = 8;
        }
        const PointD p = pt(y);
        const PointD q{p.x + m(y - 1), p.y + m(y - 2)};
        if (sansBitmap) j_.remplirAvecBrosse(p, q);
        else j_.bitmap(p, q, octetsDepuis(debut));
        return true;
    }
    case kSetMapMode:
    case kRealizePalette:
        return true;
    default:
        // The placeholder keeps the numbering right: without it, later objects would land one slot
        // too low and select records would pick the wrong ones.
        if (creeObjet(fonction)) j_.creer(Objet{Objet::Genre::Autre});
        return true;
    }
}

} // namespace

// Uses the same checks as jouerWmf, so both accept the same files. out is left untouched on
// failure.
bool lireEnteteWmf(std::span<const std::uint8_t> o, EnteteMetafichier& out) {
    Fichier f;
    if (!lire(o, f)) return false;
    out.genre = GenreMetafichier::Wmf;
    out.cadre = f.cadre;
    out.unitesParPouce = f.unites;
    // A mirrored frame has negative differences, so the proportions take their absolute values.
    out.proportions = {std::abs(f.cadre.droite - f.cadre.gauche), std::abs(f.cadre.bas - f.cadre.haut)};
    return true;
}

bool jouerWmf(const Surface& s, const VtrRect& r, std::span<const std::uint8_t> o) {
    Fichier f;
    if (!lire(o, f)) return false;
    // The temporary player is destroyed at the end of this statement, which undoes its clip and
    // any saves left open. A drawing cut short by a bad record still returns true; false means
    // that lire refused the file and nothing was drawn.
    JoueurWmf(s, r, o, f).jouer();
    return true;
}

} // namespace vtr::meta
