// The library's entry points: the print dialog's eight entries and the
// menu items of the help and tools menus.
#include <QApplication>

#include "plugin-sdk/pointsentree.h"
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"
#include "print/printpack/dialogues.h"
#include "print/printpack/noyau/engagements.h"
#include "print/printpack/noyau/feuilles.h"
#include "print/printpack/noyau/textes.h"

using namespace vtr::printpack;

namespace {

// Takes the dialogs straight from the instance, with no need of SetDialogues, and returns 1
// whatever the dialog does.
std::int32_t VTR_CALL MenuAideExtension(VtrDocument doc, VtrFenetre* fenetre, std::int32_t,
                                        FonctionsHote* hote) {
    const Contexte c = PreparerContexte(doc, fenetre, hote);
    DialoguesPack::Instance().Aide(c, 0);
    return 1;
}

std::int32_t VTR_CALL MenuAideExtensionEnabled(VtrDocument, VtrFenetre*, std::int32_t,
                                               FonctionsHote*) {
    return vtr::extension::IsAideExistante() ? 1 : 0;
}

std::int32_t VTR_CALL MenuEngagementCommande(VtrDocument doc, VtrFenetre* fenetre, std::int32_t,
                                             FonctionsHote* hote) {
    // Installed before the call so that the command finds its dialogs whichever entry point ran
    // first.
    SetDialogues(&DialoguesPack::Instance());
    return MenuEngagement(doc, fenetre, hote);
}

std::int32_t VTR_CALL MenuVerifReglementCommande(VtrDocument doc, VtrFenetre* fenetre,
                                                 std::int32_t, FonctionsHote* hote) {
    SetDialogues(&DialoguesPack::Instance());
    return MenuVerifReglement(doc, fenetre, hote);
}

// Serves both tools commands, so they are enabled or disabled together.
std::int32_t VTR_CALL MenuEngagementEnabled(VtrDocument doc, VtrFenetre*, std::int32_t,
                                            FonctionsHote* hote) {
    return MenuEngagementActif(doc, hote);
}

void Ajouter(FonctionsHote* hote, std::int16_t position, std::string_view texte,
             PFN_FonctionMenu commande, PFN_FonctionMenuActive active, std::uint16_t valeur,
             std::string_view aide) {
    // taille is tested before the pointer is read, since a host with a shorter table has no such
    // field. The 8 added is the size of the pointer, which must lie wholly inside the table.
    if (!hote || hote->taille < offsetof(FonctionsHote, HoteAjouterMenu) + 8 ||
        !hote->HoteAjouterMenu)
        return;
    // The copies supply the closing zero that a string_view does not promise, and they live
    // through the host call below.
    const std::string t(texte), a(aide);
    DllMenu m{};
    m.taille = kTailleDllMenu;
    m.position = position;
    m.texte = texte.empty() ? nullptr : t.c_str();
    m.commande = commande;
    m.active = active;
    m.valeur = valeur;
    m.aide = aide.empty() ? nullptr : a.c_str();
    hote->HoteAjouterMenu(&m);
}

} // namespace

// Installs the dialogs itself, so printing does not depend on InitDll or a menu command having
// run.
VTR_EXPORT std::int32_t VTR_CALL Print(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote,
                                       DllImpression* impression) {
    SetDialogues(&DialoguesPack::Instance());
    return ImprimerPack(doc, fenetre, hote, impression);
}

// Offers the help item to a host of any version that has HoteAjouterMenu, and the tools items from
// kHote0908 on, with an entry without text or command ahead of them. The result is 1 even when
// nothing could be added.
VTR_EXPORT std::int32_t VTR_CALL InitDll(VtrDocument, VtrFenetre*, FonctionsHote* hote) {
    Ajouter(hote, MENU_AIDE, Texte(75), MenuAideExtension, MenuAideExtensionEnabled, 1, Texte(76));
    if (vtr::extension::VersionHote(hote) >= kHote0908) {
        Ajouter(hote, MENU_OUTIL, {}, nullptr, nullptr, 0, {});
        Ajouter(hote, MENU_OUTIL, Texte(112), MenuEngagementCommande, MenuEngagementEnabled, 5,
                Texte(113));
        Ajouter(hote, MENU_OUTIL, Texte(110), MenuVerifReglementCommande, MenuEngagementEnabled, 6,
                Texte(111));
    }
    return 1;
}

