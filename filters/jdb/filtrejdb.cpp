// The entry point of the LET import.

#include "filters/paradox/filtre/entreeparadox.h"
#include "plugin-sdk/pointsentree.h"
#include "print/common/recordshote.h"

using namespace vtr::paradox;

// The host's version is turned into two flags, for 0x00090900 and 0x00090906, before ImporterLet
// is called, so the parser takes plain booleans and needs no access to the host table.
VTR_EXPORT std::int32_t VTR_CALL ImportJoueurs(VtrDocument doc, VtrFenetre* fenetre,
                                               const char* chemin, FonctionsHote* hote) {
    return ImporterParadox(
        doc, fenetre, chemin, hote, "Importation d'un fichier joueur LET",
        [](std::span<const std::uint8_t> f, const FonctionsHote* h, const AjouterJoueur& a) {
            return ImporterLet(f, vtr::extension::HoteAuMoins(h, 0x00090900),
                               vtr::extension::HoteAuMoins(h, 0x00090906), a);
        });
}
