/*
 * Holds the behaviour shared by the undoable commands. Undo maps the command's code to its inverse
 * and runs Executer under it, while redo runs Executer under the unchanged code. Derived commands
 * report their changes through Modifie and Montrer, which pass them on to the model's interface.
 */
#include "model/commande.h"

#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "model/selectionvue.h"

std::uint16_t GetCodeInverse(std::uint16_t code) {
    switch (code) {
    case CMD_AJOUTER_JOUEUR:
        return CMD_SUPPRIMER_JOUEUR;
    case CMD_SUPPRIMER_JOUEUR:
        return CMD_AJOUTER_JOUEUR;
    case CMD_AJOUTER_EPREUVE:
        return CMD_SUPPRIMER_EPREUVE;
    case CMD_SUPPRIMER_EPREUVE:
        return CMD_AJOUTER_EPREUVE;
    // The mapping is not symmetric: 33 gives 36, but 36 gives 34. Inverting twice may therefore
    // not return the first code.
    case CMD_CREER_POULES:
    case CMD_GENERER_POULES:
        return CMD_RESTAURER_POULES;
    case CMD_RESTAURER_POULES:
        return CMD_GENERER_POULES;
    case CMD_MELANGER_POULES:
        return CMD_DEMELANGER_POULES;
    case CMD_DEMELANGER_POULES:
        return CMD_MELANGER_POULES;
    case CMD_AJOUTER_TABLEAU:
        return CMD_SUPPRIMER_TABLEAU;
    case CMD_SUPPRIMER_TABLEAU:
        return CMD_AJOUTER_TABLEAU;
    case CMD_ECHELONNER_TABLEAU:
    case CMD_ALIGNER_TABLEAU:
    case CMD_MELANGER_TABLEAU:
    // These four are undone as a plain modification of the draw, 41, which is its own inverse.
    case CMD_GENERER_TABLEAU:
        return CMD_MODIFIER_TABLEAU;
    case CMD_PROGRAMMER_JOUEUR:
    case CMD_ENLEVER_JOUEUR:
    case CMD_RESULTAT_MATCH:
    case CMD_RESULTAT_MATCH_2:
    case CMD_AJOUTER_QUALIFIE_ENTRANT:
    case CMD_ENLEVER_QUALIFIE_ENTRANT:
        return CMD_RESTAURER_BOITE;
    case CMD_AJOUTER_QUALIFIE_SORTANT:
        return CMD_ENLEVER_QUALIFIE_SORTANT;
    case CMD_ENLEVER_QUALIFIE_SORTANT:
        return CMD_AJOUTER_QUALIFIE_SORTANT;
    case CMD_AJOUTER_TETE_SERIE:
        return CMD_ENLEVER_TETE_SERIE;
    case CMD_ENLEVER_TETE_SERIE:
        return CMD_AJOUTER_TETE_SERIE;
    case CMD_DEPLACER_JOUEUR:
        return CMD_REPLACER_JOUEUR;
    case CMD_REPLACER_JOUEUR:
        return CMD_DEPLACER_JOUEUR;
    case CMD_PERMUTER_JOUEURS:
        return CMD_REPERMUTER_JOUEURS;
    case CMD_REPERMUTER_JOUEURS:
        return CMD_PERMUTER_JOUEURS;
    case CMD_AJOUTER_COURT:
        return CMD_SUPPRIMER_COURT;
    case CMD_SUPPRIMER_COURT:
        return CMD_AJOUTER_COURT;
    case CMD_VALIDER_COPIE:
    case CMD_SUPPRIMER_JOUEURS_LISTES:
    case CMD_INSCRIRE_JOUEURS_PROGRAMMES:
    case CMD_MODIFIER_FORMAT_MATCHES:
        return CMD_RESTAURER_DOCUMENT;
    default:
        break;
    }
    // The whole range from 100 to 110 is undone by restoring the document, so a code added inside
    // it gets that inverse too.
    if (code >= CMD_EFFACER_ADRESSES && code <= CMD_EFFACER_TELEPHONES)
        return CMD_RESTAURER_DOCUMENT;
    // 10, 21, 31, 41, 42, 54, 64 and 72 undo themselves.
    return code;
}

CCommande::CCommande(std::string_view nom, std::uint16_t code, CDocVantrel& document)
    : m_Nom(nom), m_Document(document), m_Code(code) {}

CCommande::~CCommande() = default;

bool CCommande::Annuler() {
    const std::uint16_t code = m_Code;
    // Executer reads m_Code, so the inverse has to be in place before the call. The saved code is
    // put back whether or not the run succeeds; inverting again would turn 33 into 34.
    m_Code = GetCodeInverse(code);
    const bool resultat = Executer();
    m_Code = code;
    return resultat;
}

bool CCommande::Refaire() {
    return Executer();
}

void CCommande::Modifie(std::uint32_t indice) {
    // The document is marked as modified before the views are told, so a view that reads the flag
    // while updating sees it set.
    m_Document.SetModifiedFlag();
    InterfaceModele().MettreAJourVues(m_Document, indice);
}

void CCommande::Montrer(std::uint32_t genre, int a, int b, int c) {
    InterfaceModele().AfficherSelection(m_Document, SelectionVue{genre, a, b, c});
}
