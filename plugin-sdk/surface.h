#pragma once
// The drawing surface that the host, the draw painter and the print
// plug-ins draw through: screen, printer, PDF, picture or a recording.
//
// Binary contract. VtrSurface is a plain table: a size word and a version
// first, the implementation's context, then the operations in a fixed order.
// Operations are only ever added at the end; a caller checks the size word
// before calling one (vtr::Surface below does), so that a plug-in built for
// a newer table runs on an older host and the other way round. Pens, brushes
// and fonts are plain descriptors, never handles. Text is Windows-1252.
// Nothing here throws. A surface handed to a plug-in (the print request's
// output and printer surfaces) is valid for the call it came with; plug-ins
// draw through vtr::Surface:
//     vtr::Surface s(requete->sortie);
//     s.police(vtr::police("Arial", -hauteur));
//     s.texteDansRect(cellule, texte, VTR_DT_CENTRE | VTR_DT_LIGNE_UNIQUE);
//
// Semantics are those of the Windows device contexts the drawings were made
// for:
// - Coordinates are logical units, mapped to device units by the current
//   transformation: device = logical x scale + offset (see Translater,
//   Echelle). A new surface maps one to one.
// - Lines and polylines do not draw their last point; rectangles, ellipses,
//   fills and clip rectangles exclude their right and bottom edges.
// - A pen of width 0 is one device pixel wide at any scale.
// - A font height below 0 is the character height, above 0 the cell height
//   (ascent + descent), 0 the 10-point default; logical units.
// - Text colour, background colour and background mode apply to text, to
//   the gaps of dashed pens and of hatched brushes. A new surface draws with
//   a black pen of width 0, a white brush, black text in opaque mode on a
//   white background, in the 10-point default sans-serif font.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "plugin-sdk/metriques.h"
#include "plugin-sdk/vtrcall.h"

constexpr std::uint32_t VTR_SURFACE_VERSION = 2;

// Colours are Windows colour values 0x00BBGGRR.
constexpr std::uint32_t vtrRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}

struct VtrPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const VtrPoint&, const VtrPoint&) = default;
};

struct VtrRect {
    std::int32_t gauche = 0;
    std::int32_t haut = 0;
    std::int32_t droite = 0; // excluded
    std::int32_t bas = 0;    // excluded
    friend bool operator==(const VtrRect&, const VtrRect&) = default;
};

struct VtrTaille {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    friend bool operator==(const VtrTaille&, const VtrTaille&) = default;
};

// Pen styles: the values of the settings file.
constexpr std::int32_t VTR_STYLO_PLEIN = 0;
constexpr std::int32_t VTR_STYLO_TIRETS = 1;
constexpr std::int32_t VTR_STYLO_POINTILLE = 2;
constexpr std::int32_t VTR_STYLO_TIRET_POINT = 3;
constexpr std::int32_t VTR_STYLO_TIRET_POINT_POINT = 4;
constexpr std::int32_t VTR_STYLO_NUL = 5;
constexpr std::int32_t VTR_STYLO_INTERIEUR = 6; // drawn as solid
constexpr std::int32_t VTR_STYLO_ALTERNE = 8;   // every other pixel

struct VtrStylo {
    std::int32_t style = VTR_STYLO_PLEIN;
    std::int32_t largeur = 0; // logical units, 0 = one device pixel
    std::uint32_t couleur = 0;
    friend bool operator==(const VtrStylo&, const VtrStylo&) = default;
};

constexpr std::int32_t VTR_BROSSE_PLEINE = 0;
constexpr std::int32_t VTR_BROSSE_NULLE = 1;
constexpr std::int32_t VTR_BROSSE_HACHUREE = 2;

constexpr std::int32_t VTR_HACHURE_HORIZONTALE = 0; // -----
constexpr std::int32_t VTR_HACHURE_VERTICALE = 1;   // |||||
constexpr std::int32_t VTR_HACHURE_DESCENDANTE = 2; // \\\\\ .
constexpr std::int32_t VTR_HACHURE_MONTANTE = 3;    // /////
constexpr std::int32_t VTR_HACHURE_CROIX = 4;       // +++++
constexpr std::int32_t VTR_HACHURE_DIAGONALES = 5;  // xxxxx

struct VtrBrosse {
    std::int32_t style = VTR_BROSSE_PLEINE;
    std::int32_t hachure = 0;
    std::uint32_t couleur = 0xFFFFFF;
    friend bool operator==(const VtrBrosse&, const VtrBrosse&) = default;
};

// Pitch and family byte of a font: low bits the pitch, high bits the family.
constexpr std::int32_t VTR_PAS_FIXE = 0x01;
constexpr std::int32_t VTR_FAMILLE_ROMAN = 0x10;
constexpr std::int32_t VTR_FAMILLE_SWISS = 0x20;
constexpr std::int32_t VTR_FAMILLE_MODERN = 0x30;

constexpr std::int32_t VTR_GRAISSE_NORMALE = 400;
constexpr std::int32_t VTR_GRAISSE_GRAS = 700;

struct VtrPolice {
    std::int32_t hauteur = 0;                   // < 0 character height, > 0 cell height, 0 default
    std::int32_t graisse = VTR_GRAISSE_NORMALE; // 100 to 900, 0 = normal
    std::int32_t italique = 0;
    std::int32_t famille = VTR_FAMILLE_SWISS; // pitch and family
    char nom[32] = {};                        // face name, zero-terminated
    friend bool operator==(const VtrPolice&, const VtrPolice&) = default;
};

struct VtrMetriquesPolice {
    std::int32_t hauteur = 0;    // ascent + descent, the height of a line
    std::int32_t ascendante = 0; // baseline below the top of the cell
    std::int32_t descendante = 0;
    std::int32_t interligne = 0; // internal leading: cell height - character height
    std::int32_t largeurMoyenne = 0;
};

static_assert(sizeof(VtrStylo) == 12 && sizeof(VtrBrosse) == 12);
static_assert(sizeof(VtrPolice) == 48 && offsetof(VtrPolice, nom) == 16);
static_assert(sizeof(VtrMetriquesPolice) == 20);

// Fill rules of polygons.
constexpr std::int32_t VTR_REMPLISSAGE_ALTERNE = 1; // even-odd
constexpr std::int32_t VTR_REMPLISSAGE_ENROULE = 2; // non-zero winding

// Background modes.
constexpr std::int32_t VTR_FOND_TRANSPARENT = 1;
constexpr std::int32_t VTR_FOND_OPAQUE = 2;

// Anchor of text drawn at a point: one horizontal and one vertical value.
constexpr std::int32_t VTR_TA_GAUCHE = 0;
constexpr std::int32_t VTR_TA_DROITE = 2;
constexpr std::int32_t VTR_TA_CENTRE = 6;
constexpr std::int32_t VTR_TA_HAUT = 0;
constexpr std::int32_t VTR_TA_BAS = 8;
constexpr std::int32_t VTR_TA_BASE = 24; // the point is on the baseline

// Text in a rectangle. Without VTR_DT_LIGNE_UNIQUE, CR, LF and CR LF break
// lines; VTR_DT_COUPURE_MOTS also breaks between words (at blanks) where a
// line would pass the right edge, a word wider than the rectangle standing
// alone on its line. Each line is aligned on its own; the vertical alignment
// places the whole block, on one line or several. Unless VTR_DT_SANS_CLIP
// the text is clipped to the rectangle. VTR_DT_POINTS_SUSPENSION ends a line
// that does not fit with "...". Prefix characters are never processed.
constexpr std::uint32_t VTR_DT_GAUCHE = 0x0;
constexpr std::uint32_t VTR_DT_CENTRE = 0x1;
constexpr std::uint32_t VTR_DT_DROITE = 0x2;
constexpr std::uint32_t VTR_DT_HAUT = 0x0;
constexpr std::uint32_t VTR_DT_VCENTRE = 0x4;
constexpr std::uint32_t VTR_DT_BAS = 0x8;
constexpr std::uint32_t VTR_DT_COUPURE_MOTS = 0x10;
constexpr std::uint32_t VTR_DT_LIGNE_UNIQUE = 0x20;
constexpr std::uint32_t VTR_DT_SANS_CLIP = 0x100;
// Draws nothing; the answer keeps the rectangle's left and top and is as wide
// as the widest line and as high as the lines.
constexpr std::uint32_t VTR_DT_CALCULER = 0x400;
constexpr std::uint32_t VTR_DT_SANS_PREFIXE = 0x800;
constexpr std::uint32_t VTR_DT_POINTS_SUSPENSION = 0x8000;

struct VtrSurface {
    std::uint16_t taille; // @0 bytes of the table
    std::uint16_t reserve;
    std::uint32_t version; // @4 VTR_SURFACE_VERSION of the implementation
    void* contexte;        // @8 the implementation's own

    // From @16, in this order.
    void(VTR_CALL* Metriques)(VtrSurface* s, VtrMetriques* out);
    // Saves pens, brush, font, colours, mode, clip and transformation;
    // answers the new depth, 0 when refused.
    std::int32_t(VTR_CALL* Sauver)(VtrSurface* s);
    // Back to the last saved state; 0 when nothing was saved.
    std::int32_t(VTR_CALL* Restaurer)(VtrSurface* s);
    // Moves the logical origin: the point (dx, dy) becomes the new (0, 0).
    void(VTR_CALL* Translater)(VtrSurface* s, std::int32_t dx, std::int32_t dy);
    // Multiplies the scale by numX/denX and numY/denY; 0 when a value is not
    // positive or the scale would leave 1/100000 to 100000.
    std::int32_t(VTR_CALL* Echelle)(VtrSurface* s, std::int32_t numX, std::int32_t denX,
                                    std::int32_t numY, std::int32_t denY);
    // The clip becomes its intersection with the rectangle.
    void(VTR_CALL* IntersecterClip)(VtrSurface* s, const VtrRect* r);
    void(VTR_CALL* ChoisirStylo)(VtrSurface* s, const VtrStylo* stylo);
    void(VTR_CALL* ChoisirBrosse)(VtrSurface* s, const VtrBrosse* brosse);
    void(VTR_CALL* ChoisirPolice)(VtrSurface* s, const VtrPolice* police);
    // The three setters answer the previous value.
    std::uint32_t(VTR_CALL* CouleurTexte)(VtrSurface* s, std::uint32_t couleur);
    std::uint32_t(VTR_CALL* CouleurFond)(VtrSurface* s, std::uint32_t couleur);
    std::int32_t(VTR_CALL* ModeFond)(VtrSurface* s, std::int32_t mode);
    void(VTR_CALL* Ligne)(VtrSurface* s, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                          std::int32_t y2);
    void(VTR_CALL* Polyligne)(VtrSurface* s, const VtrPoint* points, std::int32_t n);
    // Outlined with the pen, filled with the brush.
    void(VTR_CALL* Rectangle)(VtrSurface* s, const VtrRect* r);
    void(VTR_CALL* Ellipse)(VtrSurface* s, const VtrRect* r);
    void(VTR_CALL* RemplirRect)(VtrSurface* s, const VtrRect* r, std::uint32_t couleur);
    // Texts of n bytes, or up to their zero when n is -1.
    void(VTR_CALL* Texte)(VtrSurface* s, std::int32_t x, std::int32_t y, std::int32_t ancrage,
                          const char* texte, std::int32_t n);
    // Answers in *out the rectangle the text takes (see VTR_DT_CALCULER).
    void(VTR_CALL* TexteDansRect)(VtrSurface* s, const VtrRect* r, const char* texte,
                                  std::int32_t n, std::uint32_t format, VtrRect* out);
    // Width and line height of the text on one line in the current font.
    void(VTR_CALL* MesurerTexte)(VtrSurface* s, const char* texte, std::int32_t n, VtrTaille* out);
    void(VTR_CALL* MetriquesPolice)(VtrSurface* s, VtrMetriquesPolice* out);
    // A picture file's bytes (BMP, PNG, ...) stretched into the rectangle;
    // 0 when the bytes are not a picture the surface reads.
    std::int32_t(VTR_CALL* Image)(VtrSurface* s, const VtrRect* r, const void* octets,
                                  std::uint32_t taille);
    // The picture's size in pixels; 0 when unreadable.
    std::int32_t(VTR_CALL* TailleImage)(VtrSurface* s, const void* octets, std::uint32_t taille,
                                        VtrTaille* out);

    // From version 2. Closed polygons, nPolygones of them, the k-th made of
    // the next comptes[k] points: filled together with the brush by the fill
    // rule, each outlined with the pen.
    void(VTR_CALL* Polygones)(VtrSurface* s, const VtrPoint* points, const std::int32_t* comptes,
                              std::int32_t nPolygones, std::int32_t remplissage);
};

static_assert(offsetof(VtrSurface, version) == 4);
static_assert(offsetof(VtrSurface, contexte) == 8);
static_assert(offsetof(VtrSurface, Metriques) == 16);
static_assert(sizeof(void*) != 8 || sizeof(VtrSurface) == 16 + 24 * 8);

namespace vtr {

// A font descriptor from its face, height and weight.
inline VtrPolice police(std::string_view nom, std::int32_t hauteur,
                        std::int32_t graisse = VTR_GRAISSE_NORMALE, bool italique = false,
                        std::int32_t famille = VTR_FAMILLE_SWISS) {
    VtrPolice p;
    p.hauteur = hauteur;
    p.graisse = graisse;
    p.italique = italique ? 1 : 0;
    p.famille = famille;
    const std::size_t n = nom.size() < sizeof(p.nom) - 1 ? nom.size() : sizeof(p.nom) - 1;
    for (std::size_t i = 0; i < n; ++i)
        p.nom[i] = nom[i];
    return p;
}

// The caller's side of a surface: every call checks that the table has the
// operation, and does nothing (answering a neutral value) when it has not.
class Surface {
public:
    explicit Surface(VtrSurface* s) : s_(s) {}
    VtrSurface* table() const { return s_; }

    VtrMetriques metriques() const {
        VtrMetriques m;
        if (a(offsetof(VtrSurface, Metriques)) && s_->Metriques) s_->Metriques(s_, &m);
        return m;
    }
    int sauver() const {
        return a(offsetof(VtrSurface, Sauver)) && s_->Sauver ? s_->Sauver(s_) : 0;
    }
    bool restaurer() const {
        return a(offsetof(VtrSurface, Restaurer)) && s_->Restaurer && s_->Restaurer(s_) != 0;
    }
    void translater(std::int32_t dx, std::int32_t dy) const {
        if (a(offsetof(VtrSurface, Translater)) && s_->Translater) s_->Translater(s_, dx, dy);
    }
    bool echelle(std::int32_t numX, std::int32_t denX, std::int32_t numY, std::int32_t denY) const {
        return a(offsetof(VtrSurface, Echelle)) && s_->Echelle &&
               s_->Echelle(s_, numX, denX, numY, denY) != 0;
    }
    void intersecterClip(const VtrRect& r) const {
        if (a(offsetof(VtrSurface, IntersecterClip)) && s_->IntersecterClip)
            s_->IntersecterClip(s_, &r);
    }
    void stylo(const VtrStylo& p) const {
        if (a(offsetof(VtrSurface, ChoisirStylo)) && s_->ChoisirStylo) s_->ChoisirStylo(s_, &p);
    }
    void brosse(const VtrBrosse& b) const {
        if (a(offsetof(VtrSurface, ChoisirBrosse)) && s_->ChoisirBrosse) s_->ChoisirBrosse(s_, &b);
    }
    void police(const VtrPolice& f) const {
        if (a(offsetof(VtrSurface, ChoisirPolice)) && s_->ChoisirPolice) s_->ChoisirPolice(s_, &f);
    }
    std::uint32_t couleurTexte(std::uint32_t c) const {
        return a(offsetof(VtrSurface, CouleurTexte)) && s_->CouleurTexte ? s_->CouleurTexte(s_, c)
                                                                         : 0;
    }
    std::uint32_t couleurFond(std::uint32_t c) const {
        return a(offsetof(VtrSurface, CouleurFond)) && s_->CouleurFond ? s_->CouleurFond(s_, c)
                                                                       : 0xFFFFFF;
    }
    std::int32_t modeFond(std::int32_t mode) const {
        return a(offsetof(VtrSurface, ModeFond)) && s_->ModeFond ? s_->ModeFond(s_, mode)
                                                                 : VTR_FOND_OPAQUE;
    }
    void ligne(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const {
        if (a(offsetof(VtrSurface, Ligne)) && s_->Ligne) s_->Ligne(s_, x1, y1, x2, y2);
    }
    void polyligne(std::span<const VtrPoint> points) const {
        if (a(offsetof(VtrSurface, Polyligne)) && s_->Polyligne)
            s_->Polyligne(s_, points.data(), static_cast<std::int32_t>(points.size()));
    }
    void rectangle(const VtrRect& r) const {
        if (a(offsetof(VtrSurface, Rectangle)) && s_->Rectangle) s_->Rectangle(s_, &r);
    }
    void ellipse(const VtrRect& r) const {
        if (a(offsetof(VtrSurface, Ellipse)) && s_->Ellipse) s_->Ellipse(s_, &r);
    }
    void remplirRect(const VtrRect& r, std::uint32_t couleur) const {
        if (a(offsetof(VtrSurface, RemplirRect)) && s_->RemplirRect)
            s_->RemplirRect(s_, &r, couleur);
    }
    void texte(std::int32_t x, std::int32_t y, std::string_view t,
               std::int32_t ancrage = VTR_TA_GAUCHE | VTR_TA_HAUT) const {
        if (a(offsetof(VtrSurface, Texte)) && s_->Texte)
            s_->Texte(s_, x, y, ancrage, t.data(), longueur(t));
    }
    VtrRect texteDansRect(const VtrRect& r, std::string_view t, std::uint32_t format) const {
        VtrRect out{r.gauche, r.haut, r.gauche, r.haut};
        if (a(offsetof(VtrSurface, TexteDansRect)) && s_->TexteDansRect)
            s_->TexteDansRect(s_, &r, t.data(), longueur(t), format, &out);
        return out;
    }
    VtrTaille mesurerTexte(std::string_view t) const {
        VtrTaille out;
        if (a(offsetof(VtrSurface, MesurerTexte)) && s_->MesurerTexte)
            s_->MesurerTexte(s_, t.data(), longueur(t), &out);
        return out;
    }
    VtrMetriquesPolice metriquesPolice() const {
        VtrMetriquesPolice out;
        if (a(offsetof(VtrSurface, MetriquesPolice)) && s_->MetriquesPolice)
            s_->MetriquesPolice(s_, &out);
        return out;
    }
    bool image(const VtrRect& r, std::span<const std::uint8_t> octets) const {
        return a(offsetof(VtrSurface, Image)) && s_->Image &&
               s_->Image(s_, &r, octets.data(), static_cast<std::uint32_t>(octets.size())) != 0;
    }
    // False when the surface has no polygons (version 1).
    bool polygones(std::span<const VtrPoint> points, std::span<const std::int32_t> comptes,
                   std::int32_t remplissage = VTR_REMPLISSAGE_ALTERNE) const {
        if (!a(offsetof(VtrSurface, Polygones)) || !s_->Polygones) return false;
        s_->Polygones(s_, points.data(), comptes.data(), static_cast<std::int32_t>(comptes.size()),
                      remplissage);
        return true;
    }
    bool polygone(std::span<const VtrPoint> points) const {
        const std::int32_t n = static_cast<std::int32_t>(points.size());
        return polygones(points, std::span<const std::int32_t>(&n, 1));
    }
    bool tailleImage(std::span<const std::uint8_t> octets, VtrTaille& out) const {
        return a(offsetof(VtrSurface, TailleImage)) && s_->TailleImage &&
               s_->TailleImage(s_, octets.data(), static_cast<std::uint32_t>(octets.size()),
                               &out) != 0;
    }

private:
    // True when the table reaches the function pointer at this offset.
    bool a(std::size_t offset) const { return s_ && s_->taille >= offset + sizeof(void (*)()); }
    static std::int32_t longueur(std::string_view t) {
        return t.size() > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<std::int32_t>(t.size());
    }
    VtrSurface* s_;
};

// Saves the state of a surface and restores it when it goes.
class EtatSauve {
public:
    explicit EtatSauve(const Surface& s) : s_(s), sauve_(s.sauver() != 0) {}
    ~EtatSauve() {
        if (sauve_) s_.restaurer();
    }
    EtatSauve(const EtatSauve&) = delete;
    EtatSauve& operator=(const EtatSauve&) = delete;

private:
    Surface s_;
    bool sauve_;
};

} // namespace vtr
