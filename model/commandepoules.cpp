/*
 * Creates a set of groups in an event from a model draw, or replaces an existing set with a
 * regenerated or reshuffled one. The first run goes through Creer, which settles the entries,
 * saves the event's state, removes the old groups if need be and builds the new ones. From then on
 * undo and redo only exchange the saved state with the current one through Retablir, so the
 * shuffle is not drawn again.
 */
#include "model/commandepoules.h"

#include "model/commandetableau.h"
#include "model/documentactif.h"
#include "model/docvantrel.h"
#include "model/generation.h"
#include "model/groupetableaux.h"
#include "model/interfacemodele.h"
#include "model/selectionvue.h"

CCommandePoules::CCommandePoules(std::string_view nom, std::uint16_t code, CDocVantrel& document,
                                 const CTableau& modele, int epreuve, int index)
    : CCommande(nom, code, document), m_Epreuve(static_cast<std::int16_t>(epreuve)),
      m_Tableau(static_cast<std::int16_t>(index)), m_Modele(CopierTableau(modele)) {
    // The groups made from it begin a group of draws of their own.
    m_Modele->m_Suite = false;
}

bool CCommandePoules::Executer() {
    CDocumentActifFixe actif(&m_Document);
    switch (m_Code) {
    case CMD_CREER_POULES:
    case CMD_GENERER_POULES:
    case CMD_MELANGER_POULES:
        // A filled state means the groups were already made once: they are put back, not created
        // anew.
        return m_Etat.IsVide() ? Creer() : Retablir();
    case CMD_RESTAURER_POULES:
    case CMD_DEMELANGER_POULES:
        return Retablir();
    default:
        return true;
    }
}

bool CCommandePoules::Annuler() {
    CDocumentActifFixe actif(&m_Document);
    return Retablir();
}

bool CCommandePoules::Refaire() {
    CDocumentActifFixe actif(&m_Document);
    return Retablir();
}

bool CCommandePoules::Retablir() {
    if (!m_Etat.Echanger(m_Document, m_Epreuve, m_Tableau)) return false;
    m_Document.InvaliderPlanning();
    const bool editeur = m_Code == CMD_MELANGER_POULES || m_Code == CMD_DEMELANGER_POULES;
    Montrer(editeur ? SELECTION_TABLEAU : SELECTION_PANNEAU_DROIT, m_Epreuve, m_Tableau, -1);
    Modifie(Indice(INDICE_EPREUVE_MODIFIEE, m_Epreuve));
    return true;
}

bool CCommandePoules::SupprimerGroupe(int index) {
    CEpreuve& epreuve = *m_Document.GetEpreuve(m_Epreuve);
    // The set runs from index over the draws marked m_Suite: with index 2 and the mark on 3 and 4
    // but not on 5, dernier ends at 4.
    int dernier = index;
    while (epreuve.GetTableau(dernier + 1) && epreuve.GetTableau(dernier + 1)->m_Suite)
        ++dernier;
    const int position = m_Document.GetIndexDocument();
    // From the last draw down, so that the indices still to be deleted do not shift.
    for (int t = dernier; t >= index; --t) {
        if (!epreuve.SupprimerTableau(t)) return false;
        m_Document.GetMessages().RenumeroterTableaux(m_Epreuve, t, false, position);
    }
    return true;
}

bool CCommandePoules::Creer() {
    CEpreuve* epreuve = m_Document.GetEpreuve(m_Epreuve);
    // An index equal to the number of draws is accepted: new groups then go after the last one.
    if (!epreuve || m_Tableau < 0 || m_Tableau > epreuve->GetNbTableaux()) return false;
    const bool remplacer = m_Code != CMD_CREER_POULES;
    if (remplacer) {
        // Any draw of the set may be given; the work starts from its first.
        const int debut = epreuve->GetDebutSuite(m_Tableau);
        if (debut < 0) return false;
        m_Tableau = static_cast<std::int16_t>(debut);
    }
    // Listed and shuffled once: a run after a refusal reuses the same order.
    if (!m_Entrees) {
        std::vector<std::int16_t> entrees;
        if (m_Code == CMD_MELANGER_POULES) {
            epreuve->GetTableau(m_Tableau)->ListerJoueurs(entrees);
        } else {
            // The model stands where the groups will: its entries are the
            // players its limits admit and the qualifiers of the group of
            // draws before.
            CTableau* ici = epreuve->GetTableau(m_Tableau);
            m_Modele->m_Precedent =
                remplacer ? ici->GetGroupePrecedent()
                          : GetPremierTableauGroupe(epreuve->GetTableau(m_Tableau - 1));
            m_Modele->m_Suivant = remplacer ? GetTableauApresGroupe(ici) : ici;
            int nb = 0;
            m_Modele->ListerInscrits(m_Document, m_Epreuve, &entrees, nb);
            // The links served the listing only. They point at draws of the event, some of which a
            // replacement deletes below, so the model must not keep them.
            m_Modele->m_Precedent = nullptr;
            m_Modele->m_Suivant = nullptr;
        }
        MelangerJoueurs(m_Document, entrees);
        m_Entrees = std::move(entrees);
    }
    // Saved before the first deletion, so that a refusal further down can put the whole event
    // back.
    m_Etat.Sauver(m_Document, m_Epreuve);
    // Puts the saved draws back, then forgets the state; otherwise the next Executer would take
    // the groups as made and call Retablir.
    const auto refuser = [&] {
        m_Etat.Echanger(m_Document, m_Epreuve, m_Tableau);
        m_Etat.Oublier();
        InterfaceModele().MessagesModifies(m_Document);
        return false;
    };
    if (remplacer && !SupprimerGroupe(m_Tableau)) return refuser();
    m_Modele->ViderBoites();
    const int nb = epreuve->CreerPoules(m_Document, m_Tableau, *m_Entrees, *m_Modele);
    if (nb == 0) return refuser();
    const int position = m_Document.GetIndexDocument();
    for (int i = 0; i < nb; ++i)
        m_Document.GetMessages().RenumeroterTableaux(m_Epreuve, m_Tableau + i, true, position);
    InterfaceModele().MessagesModifies(m_Document);
    m_Document.InvaliderPlanning();
    const bool editeur = m_Code == CMD_MELANGER_POULES;
    Montrer(editeur ? SELECTION_TABLEAU : SELECTION_PANNEAU_DROIT, m_Epreuve, m_Tableau, -1);
    Modifie(Indice(INDICE_EPREUVE_MODIFIEE, m_Epreuve));
    return true;
}
