// The host functions plug-ins call, and the table that carries them.

#include "plugin-sdk/fonctionshote.h"
#include "shell/hote.h"
#include "shell/versiondll.h"

namespace vtr {
namespace {

std::int32_t VTR_CALL HoteGetJoueur(VtrDocument, std::int32_t, DllJoueur*) { return 0; }
std::int32_t VTR_CALL HoteAjouterJoueur(VtrDocument, const DllJoueur*) { return 0; }
std::int32_t VTR_CALL HoteGetTournoi(VtrDocument, DllTournoi*) { return 0; }
std::int32_t VTR_CALL HoteGetEpreuve(VtrDocument, std::int32_t, DllEpreuve*) { return 0; }
std::int32_t VTR_CALL HoteGetTableau(VtrDocument, std::int32_t, std::int32_t, DllTableau*) {
    return 0;
}
std::int32_t VTR_CALL HoteGetBoite(VtrDocument, std::int32_t, std::int32_t, std::int32_t,
                                   DllBoite*) {
    return 0;
}
std::int32_t VTR_CALL HoteGetCourt(VtrDocument, std::int32_t, char*) { return 0; }
std::int32_t VTR_CALL HoteGetCreneau(VtrDocument, std::int32_t, std::int32_t, std::int32_t,
                                     DllCreneau*) {
    return 0;
}
std::int32_t VTR_CALL HoteGetQualifieEntrant(VtrDocument, std::int32_t, std::int32_t,
                                             std::int32_t, std::int16_t*) {
    return 0;
}
std::int32_t VTR_CALL HoteGetQualifieSortant(VtrDocument, std::int32_t, std::int32_t,
                                             std::int32_t, std::int16_t*) {
    return 0;
}
std::int32_t VTR_CALL HoteGetSelection(VtrDocument, DllSelection*) { return 0; }
std::int32_t VTR_CALL HoteAfficherMessage(VtrDocument, const char*, const DllSelection*) {
    return 0;
}

std::int32_t VTR_CALL HoteAjouterMenu(const DllMenu* item) {
    CHote* hote = CHote::Courant();
    if (!hote) return 0;
    return hote->Menus().Ajouter(item, hote->GetFenetre(), GetVersionDllCourante());
}

std::int32_t VTR_CALL HoteSetBoite(VtrDocument, std::int32_t, std::int32_t, std::int32_t,
                                   const DllBoite*) {
    return 0;
}
std::int32_t VTR_CALL HoteGetTypes(VtrDocument, IObjectFactory**) { return 0; }
std::int32_t VTR_CALL HoteGetLigneMessage(VtrDocument, char*, std::int32_t, DllSelection*) {
    return 0;
}
std::int32_t VTR_CALL HoteSetSelection(VtrDocument, const DllSelection*) { return 0; }
std::int32_t VTR_CALL HoteValiderCopie(VtrDocument, std::int32_t, const char*) { return 0; }

} // namespace

void InitFonctionsHote(FonctionsHote& table) {
    table = FonctionsHote{};
    table.taille = kTailleFonctionsHote;
    table.version = VERSION_HOTE;
    table.HoteGetJoueur = HoteGetJoueur;
    table.HoteAjouterJoueur = HoteAjouterJoueur;
    table.HoteGetTournoi = HoteGetTournoi;
    table.HoteGetEpreuve = HoteGetEpreuve;
    table.HoteGetTableau = HoteGetTableau;
    table.HoteGetBoite = HoteGetBoite;
    table.HoteGetCourt = HoteGetCourt;
    table.HoteGetCreneau = HoteGetCreneau;
    table.HoteGetQualifieEntrant = HoteGetQualifieEntrant;
    table.HoteGetQualifieSortant = HoteGetQualifieSortant;
    table.HoteGetSelection = HoteGetSelection;
    table.HoteAfficherMessage = HoteAfficherMessage;
    table.HoteAjouterMenu = HoteAjouterMenu;
    table.HoteSetBoite = HoteSetBoite;
    table.HoteGetTypes = HoteGetTypes;
    table.HoteGetLigneMessage = HoteGetLigneMessage;
    table.HoteSetSelection = HoteSetSelection;
    table.HoteValiderCopie = HoteValiderCopie;
    table.fin = 0;
}

} // namespace vtr
