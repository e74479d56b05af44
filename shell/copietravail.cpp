#include "shell/copietravail.h"

#include <vector>

#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "platform/codepage.h"

namespace vtr {
namespace {

constexpr std::uint32_t INDICE_JOUEURS_MODIFIES = 0x40000;

bool FusionnerJoueurs(CDocVantrel& document, CDocVantrel& copie) {
    if (!equalsNoCase1252(copie.GetNomType(), document.GetNomType())) return false;
    std::vector<int> table(static_cast<std::size_t>(copie.GetNbJoueurs()), -1);
    bool complet = true;
    for (int i = 0; i < copie.GetNbJoueurs(); ++i) {
        const CJoueur& source = *copie.GetJoueur(i);
        CJoueur joueur(source);
        for (int m = 0; m < joueur.m_NbEquipiers; ++m) {
            std::int16_t& membre = joueur.m_Equipiers[static_cast<std::size_t>(m)];
            membre = membre >= 0 && membre < i ? static_cast<std::int16_t>(table[membre]) : -1;
        }
        const int avant = document.GetNbJoueurs();
        const int k = document.AjouterJoueur(avant, joueur, &document, true);
        if (k < 0) {
            complet = false;
            break;
        }
        table[static_cast<std::size_t>(i)] = k;
        if (document.GetNbJoueurs() > avant) document.InscrireJoueur(k, -1, false);
        for (int e = 0; e < document.GetNbEpreuves(); ++e)
            if (source.IsInscrit(e)) document.InscrireJoueur(k, e, true);
    }
    if (copie.GetNbJoueurs() == 0) return complet;

    // The copy's lines about its players now speak of ours.
    const CLignesMessages& lignes = copie.GetMessages();
    document.FermerMessages();
    document.SetTitreMessages(lignes.GetTitre());
    const int position = document.GetIndexDocument();
    for (int l = 0; l < lignes.GetNbLignes(); ++l) {
        const LigneMessage& ligne = *lignes.GetLigne(l);
        const int j = ReferenceMessage::Decoder(ligne.m_Reference.GetJoueur(),
                                                ReferenceMessage::JOUEUR_AUCUN);
        ReferenceMessage reference;
        reference.Set(j >= 0 && j < static_cast<int>(table.size()) ? table[j] : -1, -1, -1, -1,
                      position);
        document.GetMessages().AjouterMessage(reference, 0, ligne.m_Texte, {});
    }
    InterfaceModele().MessagesModifies(document);
    return complet;
}

// The whole tournament as the copy holds it (the plug-ins' box changes);
// the copy's lines come over with it, naming the same places here.
bool PrendreDocument(CDocVantrel& document, const CDocVantrel& copie) {
    if (!equalsNoCase1252(copie.GetNomType(), document.GetNomType())) return false;
    document.CopierContenu(copie);
    const CLignesMessages& lignes = copie.GetMessages();
    if (lignes.IsVide()) return true;
    document.FermerMessages();
    document.SetTitreMessages(lignes.GetTitre());
    const int position = document.GetIndexDocument();
    for (int l = 0; l < lignes.GetNbLignes(); ++l) {
        const LigneMessage& ligne = *lignes.GetLigne(l);
        ReferenceMessage reference = ligne.m_Reference;
        reference.SetPosition(position);
        document.GetMessages().AjouterMessage(reference, 0, ligne.m_Texte, {});
    }
    InterfaceModele().MessagesModifies(document);
    return true;
}

} // namespace

bool ValiderCopieTravail(CDocVantrel& document, bool valider, std::string_view /*libelle*/) {
    if (!document.m_Copie) return false;
    // The copy leaves the tournament before it is merged, as the undo
    // history will own it.
    std::unique_ptr<CDocVantrel> copie = std::move(document.m_Copie);
    if (!valider) return true;
    bool resultat = true;
    if (copie->m_Genre == COPIE_JOUEURS) resultat = FusionnerJoueurs(document, *copie);
    if (copie->m_Genre == COPIE_DOCUMENT) resultat = PrendreDocument(document, *copie);
    document.SetModifiedFlag();
    InterfaceModele().MettreAJourVues(document, INDICE_JOUEURS_MODIFIES);
    return resultat;
}

} // namespace vtr
