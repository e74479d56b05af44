/*
 * Pairs a message text with the reference of its place and hands both to the host through
 * EnvoyerMessage; closing the window calls the host's table directly.
 */
#include "types/common/messagesfft.h"

#include <cstring>

#include "print/common/recordshote.h"
#include "types/common/texte.h"

namespace vtrtypes {

DllSelection reference(int joueur, int e, int t, int b) {
    DllSelection r;
    std::memset(&r, 0xFF, sizeof r);
    r.taille = kTailleMinDllSelection;
    r.joueur = static_cast<std::int16_t>(joueur);
    r.epreuve = static_cast<std::int16_t>(e);
    r.tableau = static_cast<std::int16_t>(t);
    r.boite = static_cast<std::int16_t>(b);
    return r;
}

bool message(VtrDocument doc, FonctionsHote* hote, std::string_view texte, int joueur, int e, int t,
             int b) {
    Tampon<128> ligne;
    ligne.ajouter(texte);
    const DllSelection ref = reference(joueur, e, t, b);
    return vtr::extension::EnvoyerMessage(doc, hote, ligne.c_str(), &ref);
}

bool fermerMessages(VtrDocument doc, FonctionsHote* hote) {
    // The host's table may be shorter than the one compiled here, so taille must cover the
    // callback's slot before the slot is read; a null slot also gives false.
    if (!hote || hote->taille < offsetof(FonctionsHote, HoteAfficherMessage) + sizeof(void*) ||
        !hote->HoteAfficherMessage)
        return false;
    return hote->HoteAfficherMessage(doc, nullptr, nullptr) != 0;
}

} // namespace vtrtypes
