/*
 * Applies edits that reach across the tournament: merging a working copy, deleting or clearing the
 * listed players, registering players from the draws, and resetting match formats. Executer writes
 * a snapshot before the first change, hands over to the method for the code, then invalidates the
 * planning and signals the change. With the restore code the same object reads that snapshot back,
 * so the individual edits keep no reverse data of their own. The merge is the one edit that can
 * report a refusal once the snapshot exists.
 */
#include "model/commandedocument.h"

#include <algorithm>
#include <functional>

#include "model/copie.h"
#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "model/selectionvue.h"
#include "model/valeurstype.h"

CCommandeDocument::CCommandeDocument(std::string_view nom, std::uint16_t code,
                                     CDocVantrel& document, int epreuve, int tableau,
                                     std::unique_ptr<CDocVantrel> copie)
    : CCommande(nom, code, document), m_Epreuve(static_cast<std::int16_t>(epreuve)),
      m_Tableau(static_cast<std::int16_t>(tableau)), m_Copie(std::move(copie)),
      m_Sauvegarde(document) {}

// Defined here, where docvantrel.h makes CDocVantrel a complete type: the header only declares it,
// and destroying m_Copie needs the full definition.
CCommandeDocument::~CCommandeDocument() = default;

const std::vector<int>& CCommandeDocument::Joueurs() {
    // A redo deletes or clears the very players the first run did, whatever
    // the list shows by then.
    if (!m_Joueurs) m_Joueurs = InterfaceModele().GetJoueursAffiches(m_Document);
    return *m_Joueurs;
}

bool CCommandeDocument::Executer() {
    if (m_Code == CMD_RESTAURER_DOCUMENT) {
        if (!m_Sauvegarde.Restaurer()) return false;
        m_Document.InvaliderPlanning();
        Modifie(INDICE_TOUT);
        return true;
    }
    // The clearing codes are tested as a range, so any code numbered between the two bounds is
    // accepted here and goes to Effacer, which ignores those it has no case for. A code outside
    // this test succeeds without writing a snapshot or signalling a change.
    const bool connu = m_Code == CMD_VALIDER_COPIE || m_Code == CMD_SUPPRIMER_JOUEURS_LISTES ||
                       m_Code == CMD_INSCRIRE_JOUEURS_PROGRAMMES ||
                       m_Code == CMD_MODIFIER_FORMAT_MATCHES ||
                       (m_Code >= CMD_EFFACER_ADRESSES && m_Code <= CMD_EFFACER_TELEPHONES);
    if (!connu) return true;
    // Without its snapshot the command could not be undone: it is refused
    // before anything changes.
    if (m_Sauvegarde.IsVide() && !m_Sauvegarde.Enregistrer()) return false;
    // Clearing touches player fields only, so it alone narrows this hint.
    std::uint32_t indice = INDICE_TOUT;
    switch (m_Code) {
    case CMD_VALIDER_COPIE:
        if (!Fusionner()) return false;
        break;
    case CMD_SUPPRIMER_JOUEURS_LISTES:
        SupprimerJoueurs();
        break;
    case CMD_INSCRIRE_JOUEURS_PROGRAMMES:
        InscrireJoueurs();
        break;
    case CMD_MODIFIER_FORMAT_MATCHES:
        ModifierFormats();
        break;
    default:
        Effacer();
        indice = INDICE_JOUEURS_MODIFIES;
        break;
    }
    m_Document.InvaliderPlanning();
    Modifie(indice);
    return true;
}

bool CCommandeDocument::Fusionner() {
    if (!m_Copie) return false;
    const ResultatFusion resultat = FusionnerCopie(m_Document, *m_Copie, m_Epreuve, m_Tableau);
    if (resultat.m_Fait) return true;
    // A refused merge is no change to undo: what it merged before the
    // refusal goes, and it leaves no entry. The lines telling why stay.
    if (resultat.m_Change) m_Sauvegarde.Restaurer(true);
    return false;
}

void CCommandeDocument::SupprimerJoueurs() {
    Montrer(SELECTION_JOUEURS, -1, -1, -1);
    // A copy, because the sort below must not reorder the list kept for a redo.
    std::vector<int> joueurs = Joueurs();
    // Highest index first, since a deletion shifts the players after it: for 2, 5 and 7, removing
    // 2 first would leave 5 naming the player who stood at 6.
    std::sort(joueurs.begin(), joueurs.end(), std::greater<>());
    for (const int j : joueurs)
        if (!m_Document.SupprimerJoueur(j, true)) break;
}

void CCommandeDocument::InscrireJoueurs() {
    CEpreuve* epreuve = m_Document.GetEpreuve(m_Epreuve);
    if (!epreuve) return;
    for (int t = 0; t < epreuve->GetNbTableaux(); ++t) {
        // A negative m_Tableau takes in every draw of the event; otherwise only the draw of that
        // index is read.
        if (m_Tableau >= 0 && t != m_Tableau) continue;
        const CTableau& tableau = *epreuve->GetTableau(t);
        for (int b = 0; b < tableau.GetNbBoites(); ++b) {
            const CBoite& boite = *tableau.GetBoite(b);
            // The box of the player's first entry into the event.
            if (boite.m_NumeroEntree <= 0) continue;
            const CJoueur* joueur = m_Document.GetJoueur(boite.m_Joueur);
            // Registration is asked afresh for each box, so a player entered in several draws is
            // registered once. Players whose flags do not suit the event are passed over.
            if (joueur && !joueur->IsInscrit(m_Epreuve) && epreuve->IsCompatible(joueur->m_Flags))
                m_Document.InscrireJoueur(boite.m_Joueur, m_Epreuve, true);
        }
    }
}

// Copies the event's match format onto each match box of all its draws, whatever m_Tableau holds;
// boxes that are not matches keep their own.
void CCommandeDocument::ModifierFormats() {
    CEpreuve* epreuve = m_Document.GetEpreuve(m_Epreuve);
    if (!epreuve) return;
    for (int t = 0; t < epreuve->GetNbTableaux(); ++t) {
        CTableau& tableau = *epreuve->GetTableau(t);
        for (int b = 0; b < tableau.GetNbBoites(); ++b)
            if (tableau.IsMatch(b)) tableau.GetBoite(b)->SetFormat(epreuve->m_FormatMatch);
    }
}

// Clears the one group of fields the code names, for each listed player. No player is removed, so
// the indices hold throughout and the list needs no sorting, unlike in SupprimerJoueurs.
void CCommandeDocument::Effacer() {
    Montrer(SELECTION_JOUEURS, -1, -1, -1);
    for (const int j : Joueurs()) {
        CJoueur* joueur = m_Document.GetJoueur(j);
        if (!joueur) continue;
        switch (m_Code) {
        case CMD_EFFACER_ADRESSES:
            joueur->m_Adresse1.Effacer();
            joueur->m_Adresse2.Effacer();
            joueur->m_CodePostal.Effacer();
            joueur->m_Ville.Effacer();
            break;
        case CMD_EFFACER_CLASSEMENTS:
            EffacerType(joueur->m_Classement);
            EffacerType(joueur->m_ClassementDouble);
            // Only a team has its team ranking cleared; the singles and doubles rankings and the
            // status go for individuals and teams alike.
            if (joueur->IsEquipe()) EffacerType(joueur->m_ClassementEquipe);
            joueur->m_Statut = 0;
            break;
        case CMD_EFFACER_CLUBS:
            joueur->m_Club.Effacer();
            break;
        case CMD_EFFACER_COMMENTAIRES:
            joueur->m_Commentaire.clear();
            break;
        case CMD_EFFACER_NAISSANCES:
            joueur->m_Naissance.SetValeur(0);
            // The category follows from the birth date, as a file read
            // would make it.
            joueur->m_Categorie.SetNaissance(joueur->m_Naissance, 0);
            break;
        case CMD_EFFACER_DISPONIBILITES:
            joueur->m_Disponibilites.fill(0);
            break;
        case CMD_EFFACER_INSCRIPTIONS:
            joueur->m_Inscriptions = 0;
            break;
        case CMD_EFFACER_EMAILS:
            joueur->m_Email.Effacer();
            break;
        case CMD_EFFACER_LICENCES:
            // A team in the list is passed over and its licence field stays as it is.
            if (!joueur->IsEquipe()) EffacerType(joueur->m_Licence);
            break;
        case CMD_EFFACER_SOLDES:
            joueur->m_Solde.SetCentimes(0);
            joueur->m_Especes.SetCentimes(0);
            joueur->m_Cheque.SetCentimes(0);
            break;
        case CMD_EFFACER_TELEPHONES:
            joueur->m_Telephone1.Effacer();
            joueur->m_Telephone2.Effacer();
            break;
        default:
            break;
        }
    }
}
