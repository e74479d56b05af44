// The entry point of the WTennis import.

#include "filters/paradox/filtre/entreeparadox.h"
#include "plugin-sdk/pointsentree.h"

using namespace vtr::paradox;

// The lambda leaves its host parameter unnamed because ImporterWTennis needs no more than the
// file's bytes and the callback that adds a player. The return value is that of ImporterParadox.
VTR_EXPORT std::int32_t VTR_CALL ImportJoueurs(VtrDocument doc, VtrFenetre* fenetre,
                                               const char* chemin, FonctionsHote* hote) {
    return ImporterParadox(doc, fenetre, chemin, hote, "Importation d'un fichier joueur WTennis",
                           [](std::span<const std::uint8_t> f, const FonctionsHote*,
                              const AjouterJoueur& a) { return ImporterWTennis(f, a); });
}
