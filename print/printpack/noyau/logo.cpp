/*
 * Finds the logo file, fits it into a box and draws it. DessinerLogo picks the file and the box,
 * Dessiner chooses the path by extension, and Placer computes the final rectangle. Bitmaps are
 * decoded and written anew before they reach the surface, while metafiles are passed on as read
 * once their header is accepted. When drawing fails, DessinerLogoDans writes a text in the box
 * instead.
 */
#include "print/printpack/noyau/logo.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/codepage.h"
#include "platform/inifile.h"
#include "plugin-sdk/metafichier.h"
#include "print/printpack/noyau/cadrepage.h"
#include "print/printpack/noyau/contexte.h"
#include "print/printpack/noyau/lecturebmp.h"
#include "print/printpack/noyau/textes.h"


namespace vtr::printpack {

namespace {

constexpr std::size_t kTailleMaxLogo = 32u << 20;

bool Lire(const std::string& chemin, std::vector<std::uint8_t>& out) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    f.seekg(0, std::ios::end);
    const std::streamoff n = f.tellg();
    // Refuses an empty file, a failed position (-1) and anything over 32 MiB before the buffer is
    // allocated.
    if (n <= 0 || static_cast<std::size_t>(n) > kTailleMaxLogo) return false;
    f.seekg(0);
    out.resize(static_cast<std::size_t>(n));
    return static_cast<bool>(f.read(reinterpret_cast<char*>(out.data()), n));
}

std::string Extension(const std::string& chemin) {
    const std::size_t point = chemin.rfind('.');
    const std::size_t barre = chemin.rfind('/');
    // A dot before the last slash belongs to a folder: "logos.v2/club" has no extension.
    if (point == std::string::npos || (barre != std::string::npos && point < barre)) return {};
    return vtr::toLower1252(chemin.substr(point + 1));
}

// The picture's place in r for its proportions.
VtrRect Placer(const VtrRect& r, std::int64_t largeur, std::int64_t hauteur, bool centre) {
    const std::int64_t h = r.bas - r.haut, w = r.droite - r.gauche;
    if (largeur <= 0 || hauteur <= 0 || h <= 0 || w <= 0) return r;
    // Tries the full height first and falls back to the full width. In a 300 x 300 box, a 400 x
    // 200 picture would be 600 wide, so it becomes 300 x 150. The 64-bit products keep large
    // dimensions from overflowing.
    std::int64_t dw = h * largeur / hauteur, dh = h;
    if (dw > w) {
        dw = w;
        dh = w * hauteur / largeur;
    }
    // Integer division can bring a very long, thin picture down to 0; one unit is kept.
    if (dw < 1) dw = 1;
    if (dh < 1) dh = 1;
    VtrRect p{};
    if (centre) {
        p.gauche = r.gauche + static_cast<std::int32_t>((w - dw) / 2);
        p.haut = r.haut + static_cast<std::int32_t>((h - dh) / 2);
    } else {
        p.gauche = r.droite - static_cast<std::int32_t>(dw);
        p.haut = r.haut;
    }
    p.droite = p.gauche + static_cast<std::int32_t>(dw);
    p.bas = p.haut + static_cast<std::int32_t>(dh);
    return p;
}

bool Dessiner(const vtr::Surface& s, const VtrRect& r, const std::string& fichier, bool centre) {
    if (fichier.empty()) return false;
    const std::string ext = Extension(fichier);
    if (ext != "bmp" && ext != "wmf" && ext != "emf") return false;
    std::vector<std::uint8_t> octets;
    if (!Lire(fichier, octets)) return false;
    if (ext == "bmp") {
        ImageBmp image;
        if (!LireBmp(octets, image)) return false;
        const std::vector<std::uint8_t> propre = EcrireBmp24(image);
        return s.image(Placer(r, image.largeur, image.hauteur, centre), propre);
    }
    EnteteMetafichier entete;
    if (!lireEnteteMetafichier(octets, entete)) return false;
    // The extension and the header must agree: a WMF named .emf is refused, and so is the reverse.
    if ((ext == "wmf") != (entete.genre == GenreMetafichier::Wmf)) return false;
    return dessinerMetafichier(
        s, Placer(r, entete.proportions.cx, entete.proportions.cy, centre), octets);
}

} // namespace

std::string CheminLogo(const Contexte& c) {
    std::string f = c.LireTexte("LogoFile");
    // The host's setting is read only when the sheet's own is empty.
    if (f.empty()) f = vtr::IniFile(c.fichierIni).getString("ImprimeImp", "s_IM_Logo");
    return f;
}

int TailleLogo(const Contexte& c) {
    int t = c.LireEntier("DimLogo", 30);
    // Zero or less goes back to 30, while 1 to 4 are raised to 5.
    if (t < 5) t = t <= 0 ? 30 : 5;
    if (t > 100) t = 100;
    return t;
}

bool DessinerLogoDans(const vtr::Surface& s, const VtrRect& r, const std::string& fichier,
                      bool centre) {
    if (Dessiner(s, r, fichier, centre)) return true;
    s.couleurTexte(kNoir);
    s.texteDansRect(r, Texte(53), VTR_DT_CENTRE | VTR_DT_VCENTRE | VTR_DT_COUPURE_MOTS);
    return false;
}

void DessinerLogo(const Contexte& c, CCadrePage& cadre, int page) {
    if (page != 0 || c.LireEntier("Logo", 1) != 1) return;
    const std::string fichier = CheminLogo(c);
    if (fichier.empty()) return;
    // Millimetres to tenths: 30 becomes 300, which Px and Py convert separately for each axis.
    const int t = TailleLogo(c) * 10;
    const VtrRect& z = cadre.ZoneTexte();
    const VtrRect r{z.droite - cadre.Px(t), z.haut, z.droite, z.haut + cadre.Py(t)};
    DessinerLogoDans(cadre.Sortie(), r, fichier);
}

} // namespace vtr::printpack
