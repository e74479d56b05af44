#pragma once
// What the WMF and EMF players share: the device-context state of a
// metafile being played, its object table, the mapping of its coordinates
// onto the surface and the drawing of shapes in that mapping.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plugin-sdk/surface.h"

namespace vtr::meta {

// Little-endian reads that never pass the end.
class Lecture {
public:
    Lecture(std::span<const std::uint8_t> o) : o_(o) {}
    std::size_t taille() const { return o_.size(); }
    bool reste(std::size_t pos, std::size_t n) const { return pos <= o_.size() && n <= o_.size() - pos; }
    std::uint16_t u16(std::size_t pos) const {
        return reste(pos, 2) ? std::uint16_t(o_[pos] | (o_[pos + 1] << 8)) : 0;
    }
    std::int16_t i16(std::size_t pos) const { return static_cast<std::int16_t>(u16(pos)); }
    std::uint32_t u32(std::size_t pos) const {
        return reste(pos, 4) ? std::uint32_t(u16(pos)) | (std::uint32_t(u16(pos + 2)) << 16) : 0;
    }
    std::int32_t i32(std::size_t pos) const { return static_cast<std::int32_t>(u32(pos)); }
    float f32(std::size_t pos) const;
    std::uint8_t u8(std::size_t pos) const { return pos < o_.size() ? o_[pos] : 0; }
    std::span<const std::uint8_t> octets(std::size_t pos, std::size_t n) const {
        return reste(pos, n) ? o_.subspan(pos, n) : std::span<const std::uint8_t>{};
    }

private:
    std::span<const std::uint8_t> o_;
};

struct PointD {
    double x = 0, y = 0;
};

// x' = a x + c y + e, y' = b x + d y + f.
struct Matrice {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    PointD appliquer(PointD p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // This one after m.
    Matrice apres(const Matrice& m) const;
    bool droite() const { return b == 0 && c == 0; }
    double echelleX() const;
    double echelleY() const;
};

struct Objet {
    enum class Genre { Libre, Stylo, Brosse, Police, Autre } genre = Genre::Libre;
    VtrStylo stylo{};
    VtrBrosse brosse{};
    VtrPolice police{};     // height in the metafile's logical units
    bool styloLogique = true; // width in logical units (cosmetic pens: 0)
};

struct Etat {
    VtrStylo stylo{};                        // black, one pixel
    VtrBrosse brosse{};                      // white
    VtrPolice police = vtr::police("Arial", 0);
    std::uint32_t couleurTexte = 0;
    std::uint32_t couleurFond = 0xFFFFFF;
    std::int32_t modeFond = VTR_FOND_OPAQUE;
    std::int32_t remplissage = VTR_REMPLISSAGE_ALTERNE;
    std::uint32_t alignement = 0;
    PointD position{};
    // Mapping: window onto viewport, then the world transform (EMF).
    std::int32_t modeMapping = 1;
    PointD origineFenetre{}, etendueFenetre{1, 1};
    PointD origineVue{}, etendueVue{1, 1};
    Matrice monde{};
    bool fenetreDonnee = false;
};

class Joueur {
public:
    static constexpr std::size_t kEnregistrementsMax = 1u << 20;
    static constexpr std::size_t kObjetsMax = 0xFFFF;
    static constexpr int kProfondeurMax = 200;

    Joueur(const Surface& s, const VtrRect& r, std::size_t objets);
    ~Joueur();

    Etat& etat() { return etat_; }
    // Set by the player whenever the mapping changes: metafile logical
    // units to surface units.
    void changerMatrice(const Matrice& m) { matrice_ = m; }
    const Matrice& matrice() const { return matrice_; }

    // The object table; false for an index outside it.
    bool creer(const Objet& o);              // first free slot (WMF)
    bool creerEn(std::uint32_t i, const Objet& o); // given slot (EMF)
    bool choisir(std::uint32_t i);
    bool supprimer(std::uint32_t i);
    void choisirStock(std::uint32_t i);

    bool sauver();
    bool restaurer(std::int32_t n); // n < 0: relative, as RestoreDC

    // Drawing in logical units of the metafile.
    void ligneVers(PointD p);
    void polyligne(std::span<const PointD> p);
    void polygones(std::span<const PointD> p, std::span<const std::int32_t> comptes);
    void rectangle(PointD a, PointD b);
    void rectangleArrondi(PointD a, PointD b, double rx, double ry);
    void ellipse(PointD a, PointD b);
    // Arc (0), chord (1), pie (2) of the ellipse in (a, b), counter-clockwise
    // from the radial through debut to the one through fin.
    void arc(PointD a, PointD b, PointD debut, PointD fin, int genre);
    void texte(PointD p, std::string_view texte1252, std::uint32_t options,
               std::optional<std::pair<PointD, PointD>> rect);
    void remplirRect(PointD a, PointD b, std::uint32_t couleur);
    void remplirAvecBrosse(PointD a, PointD b);
    void intersecterClip(PointD a, PointD b);
    // A device-independent bitmap (header, colours, bits) stretched into the
    // rectangle.
    void bitmap(PointD a, PointD b, std::span<const std::uint8_t> dib,
                std::span<const std::uint8_t> bits = {});

    // Paths (EMF).
    bool dansChemin() const { return chemin_; }
    void commencerChemin();
    void finirChemin() { chemin_ = false; }
    void fermerFigure();
    void abandonnerChemin();
    void dessinerChemin(bool remplir, bool contour);
    void bezier(std::span<const PointD> p, bool depuisPosition);

    // Arc points, counter-clockwise on the screen.
    static std::vector<PointD> pointsArc(PointD a, PointD b, PointD debut, PointD fin);

private:
    VtrPoint versSurface(PointD p) const;
    void appliquerStylo();
    void appliquerBrosse(bool nulle = false);
    void ajouterAuChemin(std::span<const PointD> p, bool fermee, bool nouvelle);
    void dessinerPolygonesSurface(const std::vector<VtrPoint>& p,
                                  const std::vector<std::int32_t>& comptes, bool contour,
                                  bool remplir);

    Surface s_;
    VtrRect rect_;
    Matrice matrice_{};
    Etat etat_;
    struct Sauvegarde {
        Etat etat;
        bool surface = false; // the surface saved its state too
    };
    std::vector<Sauvegarde> pile_;
    std::vector<Objet> objets_;
    bool base_ = false;

    struct Figure {
        std::vector<PointD> points; // surface units
        bool fermee = false;
    };
    bool chemin_ = false;
    std::vector<Figure> figures_;
};

// The 1252 form of a UTF-16 text; characters outside it become '?'.
std::string depuisUtf16(std::span<const std::uint8_t> octets, std::size_t caracteres);

bool jouerWmf(const Surface& s, const VtrRect& r, std::span<const std::uint8_t> octets);
bool jouerEmf(const Surface& s, const VtrRect& r, std::span<const std::uint8_t> octets);

} // namespace vtr::meta
