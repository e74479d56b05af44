// The tools extension's entry points: binding at the creation of the main
// window, its menu items, and the empty print entry.

#include <string>

#include "plugin-sdk/pointsentree.h"
#include "print/common/recordshote.h"
#include "tools/toolbox/arrangement.h"
#include "tools/toolbox/avancement.h"
#include "tools/toolbox/commandes.h"
#include "tools/toolbox/module.h"
#include "tools/toolbox/quilmet.h"
#include "tools/toolbox/verification.h"

using namespace vtr::toolbox;

namespace {

// One row of the menu table. A separator has no text, command or state function, and its null
// pointers go to the host as they are.
struct ElementMenu {
    std::int16_t position;
    std::uint32_t texte; // 0: a separator
    std::uint32_t aide;
    PFN_FonctionMenu commande;
    PFN_FonctionMenuActive active;
    std::uint16_t valeur;
    bool recent; // only for hosts of 0.9.9.9 or later
};

// Rows are added in this order, so a separator must stand before the items it sets apart. It needs
// the same recent flag as those items, or an older host would show a separator with nothing after
// it. Such a host gets five of the fourteen rows.
constexpr ElementMenu kMenus[] = {
    {MENU_TABLEAU, 0, 0, nullptr, nullptr, 0, false},
    {MENU_OUTIL, 0, 0, nullptr, nullptr, 0, false},
    {MENU_OUTIL, 53, 54, _VerifierJoueursLic, _MenuVerifierLicEnabled, 1, false},
    {MENU_OUTIL, 51, 1, _VerifierJoueursNom, _MenuVerifierNomEnabled, 2, false},
    {MENU_OUTIL, 103, 104, _VerifierEtCompleter, _MenuVerifierEtCompleterEnabled, 3, true},
    {MENU_OUTIL, 97, 98, _EnvoyerMail, _MenuEnvoyerMailEnabled, 4, true},
    {MENU_OUTIL, 101, 102, _MajExt, _MenuMajExtEnabled, 5, true},
    {MENU_TABLEAU, 57, 58, _Avancement, _MenuAvancementEnabled, 6, false},
    {MENU_PLANNING, 0, 0, nullptr, nullptr, 0, true},
    {MENU_PLANNING, 85, 86, _ArrangeCourt, _MenuArrangeCourtEnabled, 7, true},
    {MENU_PLANNING, 0, 0, nullptr, nullptr, 0, true},
    {MENU_PLANNING, 60, 61, _ExporterQlm, _MenuExporterQlmEnabled, 8, true},
    // Receiving is enabled exactly when sending is.
    {MENU_PLANNING, 62, 63, _ImporterQlm, _MenuExporterQlmEnabled, 9, true},
    {MENU_AIDE, 112, 113, _Aide, _MenuAideEnabled, 10, true},
};

void AjouterMenus(FonctionsHote* hote) {
    // The size is tested before the pointer is read: a host whose table ends before this
    // eight-byte entry has no such field to look at.
    if (!hote || hote->taille < offsetof(FonctionsHote, HoteAjouterMenu) + 8 ||
        !hote->HoteAjouterMenu)
        return;
    const bool recent = Etat().v0999;
    for (const ElementMenu& e : kMenus) {
        if (e.recent && !recent) continue;
        // Both strings are named locals because m holds pointers into them; they must outlive the
        // call to HoteAjouterMenu at the end of the pass.
        const std::string texte = e.texte ? ChargerChaine(e.texte) : std::string();
        const std::string aide = e.aide ? ChargerChaine(e.aide) : std::string();
        // Zeroed first, so a field not assigned below reaches the host as 0.
        DllMenu m{};
        m.taille = kTailleDllMenu;
        m.position = e.position;
        m.texte = e.texte ? texte.c_str() : nullptr;
        m.commande = e.commande;
        m.active = e.active;
        m.valeur = e.valeur;
        m.aide = e.aide ? aide.c_str() : nullptr;
        hote->HoteAjouterMenu(&m);
    }
}

} // namespace

// Returns 1 whatever the steps did. A null hote or one without HoteAjouterMenu merely adds no
// menus, and the later steps still run.
VTR_EXPORT std::int32_t VTR_CALL InitDll(VtrDocument doc, VtrFenetre* fenetre,
                                         FonctionsHote* hote) {
    LierHote(doc, hote);
    AjouterMenus(hote);
    LierHote(doc, hote);
    DemarrerAuChargement(doc, fenetre, hote);
    return 1;
}

// The library prints nothing.
VTR_EXPORT std::int32_t VTR_CALL Print(VtrDocument, VtrFenetre*, FonctionsHote*, DllImpression*) {
    return 0;
}
