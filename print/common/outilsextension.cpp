/*
 * Shortens paths, groups digits, converts lengths between tenths of a millimetre and device units,
 * and finds the files that go with the library. Conversions rest on a surface's metrics, for which
 * MetriquesPage has a fallback. The help functions build on each other, from the library's path to
 * its folder to a page.
 */
#include "print/common/outilsextension.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/muldiv.h"
#include "platform/paths.h"
#include "plugin-sdk/surface.h"

namespace vtr::extension {

std::string RaccourcirChemin(std::string_view chemin, std::size_t longueur) {
    // A path of exactly longueur characters is shortened too.
    if (chemin.size() < longueur) return std::string(chemin);
    // Three characters, the dots and at least one of the tail need 7 places.
    if (longueur < 7) return std::string(chemin.substr(0, longueur));
    const std::size_t reste = longueur - 6;
    auto separateur = [](char c) { return c == '/' || c == '\\'; };
    // First index whose tail still fits. For "/home/user/docs/a.txt" in 15, it is 21 - 15 + 6 =
    // 12; the next separator is at 15, giving "/ho.../a.txt".
    std::size_t depuis = chemin.size() - longueur + 6;
    std::size_t pos = std::string_view::npos;
    for (std::size_t i = depuis; i < chemin.size(); ++i)
        if (separateur(chemin[i])) {
            pos = i;
            break;
        }
    if (pos == std::string_view::npos)
        for (std::size_t i = chemin.size(); i-- > 0;)
            if (separateur(chemin[i])) {
                pos = i;
                break;
            }
    std::string_view queue =
        pos == std::string_view::npos ? chemin.substr(chemin.size() - reste) : chemin.substr(pos);
    // A separator found by the backward search lies before depuis, so its tail is too long and
    // loses its front.
    if (queue.size() > reste) queue = queue.substr(queue.size() - reste);
    std::string out(chemin.substr(0, 3));
    out += "...";
    out += queue;
    return out;
}

std::string GrouperChiffres(std::string_view texte) {
    std::string out;
    int n = 0;
    for (char c : texte) {
        if (c < '0' || c > '9') continue;
        out += c;
        // Only digits are counted, so separators in the input do not shift the pairs.
        if (++n % 2 == 0) out += ' ';
    }
    return out;
}

bool IsFichierExistant(const std::string& chemin) {
    // The test is whether the file opens for reading, so one that exists but may not be read
    // answers false.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

namespace {

VtrMetriques Metriques(VtrSurface* s) { return vtr::Surface(s).metriques(); }

std::int32_t Echelle(std::int32_t v, std::int32_t num, std::int32_t den) {
    if (num <= 0) return v;
    return vtr::MulDiv(v, num, den);
}

} // namespace

std::int32_t ConvertirEnPixelsX(const VtrMetriques& m, std::int32_t d) {
    // An inch is 254 tenths of a millimetre: at 300 dpi, 100 tenths become 118 pixels.
    return Echelle(d, m.dpiX, 254);
}
std::int32_t ConvertirEnPixelsY(const VtrMetriques& m, std::int32_t d) {
    return Echelle(d, m.dpiY, 254);
}

VtrMetriques MetriquesPage(const DllImpression& r) {
    const bool dessin = r.phase == IMP_IMPRIMER || r.phase == IMP_APERCU;
    // The preferred surface comes first; the other serves when it is null or any of its size and
    // resolution values is not positive.
    VtrSurface* ordre[2] = {dessin ? r.sortie : r.attributs, dessin ? r.attributs : r.sortie};
    for (VtrSurface* s : ordre) {
        if (!s) continue;
        const VtrMetriques m = Metriques(s);
        if (m.largeur > 0 && m.hauteur > 0 && m.dpiX > 0 && m.dpiY > 0) return m;
    }
    VtrMetriques a4;
    // At 254 dpi one unit is a tenth of a millimetre, so the 2100 by 2970 sheet less 50 on each
    // side leaves 2000 by 2870.
    a4.dpiX = a4.dpiY = 254;
    a4.papier = 1;
    a4.largeurPapier = 2100;
    a4.hauteurPapier = 2970;
    a4.margeGauche = a4.margeHaut = 50;
    a4.largeur = 2000;
    a4.hauteur = 2870;
    return a4;
}

std::int32_t ConvertirEnPixelsX(VtrSurface* s, std::int32_t d) {
    return s ? Echelle(d, Metriques(s).dpiX, 254) : d;
}
std::int32_t ConvertirEnPixelsY(VtrSurface* s, std::int32_t d) {
    return s ? Echelle(d, Metriques(s).dpiY, 254) : d;
}
std::int32_t ConvertirEnDixiemesX(VtrSurface* s, std::int32_t p) {
    if (!s) return p;
    const std::int32_t dpi = Metriques(s).dpiX;
    // Without a usable resolution the value comes back unchanged, which also avoids dividing by
    // zero.
    return dpi > 0 ? vtr::MulDiv(p, 254, dpi) : p;
}
std::int32_t ConvertirEnDixiemesY(VtrSurface* s, std::int32_t p) {
    if (!s) return p;
    const std::int32_t dpi = Metriques(s).dpiY;
    return dpi > 0 ? vtr::MulDiv(p, 254, dpi) : p;
}

std::string CheminModule() {
    // The address of a static in this code lies inside the library it is linked into, which is how
    // modulePath can tell which one it is.
    static const int repere = 0;
    return vtr::modulePath(&repere);
}

std::string NomModule() {
    const std::string chemin = CheminModule();
    const std::size_t barre = chemin.rfind('/');
    std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    const std::size_t point = nom.rfind('.');
    if (point != std::string::npos && point > 0) nom.resize(point);
    return nom;
}

std::string FichierReglages() { return vtr::settingsFile(); }

std::string GetCheminAide() {
    std::string chemin = CheminModule();
    const std::size_t barre = chemin.rfind('/');
    const std::size_t point = chemin.rfind('.');
    // A dot before the last slash belongs to a folder name and must not cut the path.
    if (point != std::string::npos && (barre == std::string::npos || point > barre))
        chemin.resize(point);
    return chemin + "/";
}

std::string PageAide(int contexte) {
    return GetCheminAide() + (contexte <= 0 ? std::string("index") : std::to_string(contexte)) +
           ".html";
}

bool IsAideExistante() { return IsFichierExistant(PageAide(0)); }

} // namespace vtr::extension
