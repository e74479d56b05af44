// The selection of the main frame, the messages window, the ranking type
// and the working copy, as plug-ins reach them.

#include <cstring>

#include "model/docvantrel.h"
#include "model/echangerecords.h"
#include "model/echangeselection.h"
#include "model/referencemessage.h"
#include "shell/copietravail.h"
#include "shell/fenetrehote.h"
#include "shell/fonctionshoteimpl.h"
#include "shell/hote.h"
#include "shell/menusextensions.h"

namespace vtr {
namespace {

constexpr std::size_t kLongueurLibelleMax = 255;

IFenetreHote* Fenetre() {
    CHote* hote = CHote::Courant();
    return hote ? hote->GetFenetre() : nullptr;
}

bool RemplirSelectionDocument(VtrDocument jeton, const CDocVantrel& d, DllSelection* rec) {
    ValeursSelection v;
    IFenetreHote* fenetre = Fenetre();
    if (!fenetre || !fenetre->GetSelection(jeton, v)) {
        v = ValeursSelection{};
        v.vues = VUE_AUTRE_FENETRE;
    }
    const CLignesMessages& lignes = d.GetMessages();
    v.lignes = static_cast<std::int16_t>(lignes.Existe() ? lignes.GetNbLignes() : 0);
    return RemplirSelection(rec, v);
}

void EcrireMot(DllSelection* rec, std::size_t offset, int valeur) {
    const auto mot = static_cast<std::int16_t>(valeur);
    std::memcpy(reinterpret_cast<unsigned char*>(rec) + offset, &mot, sizeof mot);
}

} // namespace

std::int32_t VTR_CALL HoteGetSelection(VtrDocument jeton, DllSelection* rec) {
    const CDocVantrel* d = DocumentDuJeton(jeton);
    if (!d || !rec) return 0;
    return RemplirSelectionDocument(jeton, *d, rec) ? 1 : 0;
}

std::int32_t VTR_CALL HoteAfficherMessage(VtrDocument jeton, const char* texte,
                                          const DllSelection* ref) {
    CDocVantrel* d = DocumentDuJeton(jeton);
    if (!d) return 0;
    CDocVantrel& cible = d->m_Copie ? *d->m_Copie : *d;
    if (!ref) {
        if (!texte)
            cible.FermerMessages();
        else
            cible.SetTitreMessages(LireTexteExtension(texte, kLongueurTexteHote));
        return 1;
    }
    const std::optional<SelectionLue> lu = LireSelection(ref);
    if (!lu) return 0;
    const int avant = cible.GetMessages().Existe() ? cible.GetMessages().GetNbLignes() : -1;
    cible.AfficherMessage(LireTexteExtension(texte, kLongueurTexteHote), lu->joueur, lu->epreuve,
                          lu->tableau, lu->boite, POSITION_DOCUMENT);
    return cible.GetMessages().GetNbLignes() > avant ? 1 : 0;
}

std::int32_t VTR_CALL HoteGetLigneMessage(VtrDocument jeton, char* texte, std::int32_t ligne,
                                          DllSelection* ref) {
    const CDocVantrel* d = DocumentDuJeton(jeton);
    if (!d) return 0;
    const bool avecReference = ref && RemplirSelectionDocument(jeton, *d, ref);
    const CLignesMessages& lignes = d->GetMessages();
    const LigneMessage* l = lignes.Existe() ? lignes.GetLigne(VtrArgument16(ligne)) : nullptr;
    if (!l) return 0;
    if (texte) CopierTexteBorne(texte, kTailleLigneMessage, l->m_Texte);
    if (avecReference) {
        const ReferenceMessage& r = l->m_Reference;
        const int tableau = r.GetTableau() >= 63 ? -1 : r.GetTableau();
        EcrireMot(ref, offsetof(DllSelection, joueur),
                  ReferenceMessage::Decoder(r.GetJoueur(), ReferenceMessage::JOUEUR_AUCUN));
        EcrireMot(ref, offsetof(DllSelection, epreuve),
                  ReferenceMessage::Decoder(r.GetEpreuve(), ReferenceMessage::EPREUVE_AUCUNE));
        EcrireMot(ref, offsetof(DllSelection, tableau), tableau);
        EcrireMot(ref, offsetof(DllSelection, boite),
                  ReferenceMessage::Decoder(r.GetBoite(), ReferenceMessage::BOITE_AUCUNE));
    }
    return 1;
}

std::int32_t VTR_CALL HoteSetSelection(VtrDocument jeton, const DllSelection* sel) {
    IFenetreHote* fenetre = Fenetre();
    if (!fenetre || !DocumentDuJeton(jeton)) return 0;
    const std::optional<SelectionLue> lu = LireSelection(sel);
    if (!lu) return 0;
    std::uint16_t taille = 0;
    std::memcpy(&taille, sel, sizeof taille);
    fenetre->SetSelection(jeton, *lu, taille);
    return 1;
}

std::int32_t VTR_CALL HoteGetTypes(VtrDocument jeton, IObjectFactory** out) {
    if (!out) return 0;
    const CDocVantrel* d = DocumentDuJeton(jeton);
    IObjectFactory* types = d ? d->GetTypes() : nullptr;
    *out = types;
    if (!types) return 0;
    types->AddRef();
    return 1;
}

std::int32_t VTR_CALL HoteValiderCopie(VtrDocument jeton, std::int32_t valider,
                                       const char* libelle) {
    CDocVantrel* d = DocumentDuJeton(jeton);
    if (!d || !d->m_Copie) return 0;
    return ValiderCopieTravail(*d, valider != 0, LireTexteExtension(libelle, kLongueurLibelleMax))
               ? 1
               : 0;
}

} // namespace vtr
