// The WMF and EMF player over a recording surface: any bytes, as a logo
// file or a plug-in's picture could hold them.
#include <cstddef>
#include <cstdint>
#include <span>

#include "plugin-sdk/metafichier.h"
#include "plugin-sdk/surfaceenregistree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> octets(data, size);
    VtrMetriques m;
    m.dpiX = m.dpiY = 600;
    m.largeur = 4800;
    m.hauteur = 6800;
    m.papier = 1;
    vtr::SurfaceEnregistree enr(m);
    vtr::EnteteMetafichier e;
    const bool lu = vtr::lireEnteteMetafichier(octets, e);
    VtrRect r{20, 20, 4780, 366};
    if (lu) r = vtr::placerImage(r, e.proportions);
    const bool dessine = vtr::dessinerMetafichier(enr.surface(), r, octets);
    if (lu != (dessine || r.droite == r.gauche || r.bas == r.haut)) __builtin_trap();
    if (enr.etat().clipActif) __builtin_trap(); // the state always comes back
    return 0;
}
