/*
 * Runs one edit of a draw as a command that can be run again, undone and redone. Executer picks
 * the work from the command code: additions and deletions are each other's inverse, and a change
 * of settings swaps the event's draw with the kept one. The resize, layout and generation commands
 * instead keep the event's draws in m_Etat on their first run, and from then on every run, undo or
 * redo exchanges that state. Once the event has accepted an edit, messages, planning and views are
 * brought up to date.
 */
#include "model/commandetableau.h"

#include <algorithm>

#include "model/documentactif.h"
#include "model/docvantrel.h"
#include "model/epreuve.h"
#include "model/interfacemodele.h"
#include "model/selectionvue.h"

// The caller owns the copy. The shape and identifier go to the constructor, the assignment brings
// the fields, and the links are then cleared so that the copy cannot lead into the event's list of
// draws.
std::unique_ptr<CTableau> CopierTableau(const CTableau& tableau) {
    auto copie = std::make_unique<CTableau>(tableau.GetTypes(), tableau.m_Identifiant);
    *copie = tableau;
    copie->m_Precedent = nullptr;
    copie->m_Suivant = nullptr;
    return copie;
}

// Values are narrowed to the widths of the members: columns must fit in 8 bits, outgoing
// qualifiers in 16. Without a draw m_Sauve stays null, which Supprimer later takes as the sign of
// its first run.
CCommandeTableau::CCommandeTableau(std::string_view nom, std::uint16_t code, CDocVantrel& document,
                                   const CTableau* tableau, int epreuve, int index, int colonnes,
                                   int sortants)
    : CCommande(nom, code, document), m_Epreuve(static_cast<std::int16_t>(epreuve)),
      m_Tableau(static_cast<std::int16_t>(index)),
      m_NbColonnes(static_cast<std::uint8_t>(colonnes)),
      m_NbSortants(static_cast<std::uint16_t>(sortants)) {
    if (tableau) m_Sauve = CopierTableau(*tableau);
}

CEpreuve* CCommandeTableau::GetEpreuve() const {
    return m_Document.GetEpreuve(m_Epreuve);
}

bool CCommandeTableau::Executer() {
    // The draw operations report to, and rank groups for, this tournament.
    CDocumentActifFixe actif(&m_Document);
    switch (m_Code) {
    case CMD_AJOUTER_TABLEAU:
        return Ajouter();
    case CMD_MODIFIER_TABLEAU:
        return Echanger(true);
    case CMD_SUPPRIMER_TABLEAU:
        return Supprimer();
    case CMD_DIMENSIONNER_TABLEAU:
    case CMD_ECHELONNER_TABLEAU:
    case CMD_ALIGNER_TABLEAU:
    case CMD_MELANGER_TABLEAU:
    case CMD_GENERER_TABLEAU:
        // m_Etat is empty until a first run has succeeded. A later run exchanges states instead of
        // transforming again, because a new drawing of lots would give another result.
        return m_Etat.IsVide() ? Transformer() : Retablir();
    default:
        return true;
    }
}

// With a kept state, undo and redo are the same exchange: each leaves in m_Etat what it took out
// of the event. The other commands go through the base class.
bool CCommandeTableau::Annuler() {
    if (m_Etat.IsVide()) return CCommande::Annuler();
    CDocumentActifFixe actif(&m_Document);
    return Retablir();
}

bool CCommandeTableau::Refaire() {
    if (m_Etat.IsVide()) return CCommande::Refaire();
    CDocumentActifFixe actif(&m_Document);
    return Retablir();
}

bool CCommandeTableau::Retablir() {
    // A refused exchange returns before Change, so nothing is marked as modified.
    if (!m_Etat.Echanger(m_Document, m_Epreuve, 0)) return false;
    Change(m_Code == CMD_DIMENSIONNER_TABLEAU);
    return true;
}

bool CCommandeTableau::Transformer() {
    CEpreuve* epreuve = GetEpreuve();
    CTableau* tableau = epreuve ? epreuve->GetTableau(m_Tableau) : nullptr;
    if (!tableau) return false;
    // The state is taken before the first operation that can alter a draw; the refusal path below
    // depends on it.
    m_Etat.Sauver(m_Document, m_Epreuve);
    bool ok = false;
    switch (m_Code) {
    case CMD_DIMENSIONNER_TABLEAU:
        ok = tableau->Redimensionner(m_NbColonnes, m_NbSortants, epreuve->m_FormatMatch, nullptr);
        break;
    case CMD_GENERER_TABLEAU:
        ok = tableau->Generer(m_Document, m_Epreuve, epreuve->m_FormatMatch);
        break;
    // Spacing out, aligning and shuffling share this path. Each recalculates the entries, the
    // first two add their own layout, and then the players are listed and placed. The tests on ok
    // stop the chain at the first refusal.
    default: {
        ok = tableau->RecalculerEntrees();
        if (ok && m_Code == CMD_ECHELONNER_TABLEAU) ok = tableau->EntreesEchelonnees();
        if (ok && m_Code == CMD_ALIGNER_TABLEAU) ok = tableau->EntreesEnLigne();
        std::vector<std::int16_t> liste;
        if (ok) ok = tableau->ListerJoueurs(liste) && tableau->PlacerJoueurs(m_Document, liste);
        break;
    }
    }
    if (!ok) {
        // A step refused after others had changed the draws: they go back,
        // so that a refused command leaves nothing it cannot undo.
        m_Etat.Echanger(m_Document, m_Epreuve, 0);
        // After the exchange m_Etat holds the half-changed draws. Left there, it would make IsVide
        // false and the next run would put them into the event.
        m_Etat.Oublier();
        return false;
    }
    if (m_Code == CMD_GENERER_TABLEAU) Montrer(SELECTION_TABLEAU, m_Epreuve, m_Tableau, -1);
    Change(m_Code == CMD_DIMENSIONNER_TABLEAU);
    return true;
}

void CCommandeTableau::Change(bool marquer) {
    if (m_Document.GetMessages().ContientTableau(m_Epreuve, m_Tableau,
                                                 m_Document.GetIndexDocument()))
        m_Document.FermerMessages();
    // The cached planning goes before Modifie announces the change, so that a view redrawn on the
    // hint does not use old matches.
    m_Document.InvaliderPlanning();
    if (marquer) m_Document.MarquerJoueurs(m_Epreuve, m_Tableau);
    Modifie(Indice(INDICE_TABLEAU_MODIFIE, m_Tableau));
}

// Serves a new draw as well as the return of a deleted one. For a new draw m_Suivants is empty and
// the loop below does nothing.
bool CCommandeTableau::Ajouter() {
    CEpreuve* epreuve = GetEpreuve();
    if (!epreuve || !m_Sauve || !epreuve->AjouterTableau(m_Tableau, *m_Sauve)) return false;
    m_Document.GetMessages().RenumeroterTableaux(m_Epreuve, m_Tableau, true,
                                                 m_Document.GetIndexDocument());
    InterfaceModele().MessagesModifies(m_Document);
    // The draws it fed take back the qualifiers its deletion took from them.
    for (const auto& [index, suivant] : m_Suivants) {
        // The indices were kept as they stand without the deleted draw. If draw 1 was deleted, a
        // draw then at 2 was kept as 1, and is found at 1 + 1 = 2 now that draw 1 is back.
        CTableau* tableau = epreuve->GetTableau(index + 1);
        if (!tableau) continue;
        // The modification date is read before the kept fields go in and put back after, so that
        // regaining qualifiers does not count as an edit of the fed draw.
        const CDate date = tableau->m_DateModif;
        if (epreuve->ModifierTableau(index + 1, *suivant)) tableau->m_DateModif = date;
    }
    m_Document.InvaliderPlanning();
    Montrer(SELECTION_EPREUVES, m_Epreuve, m_Tableau, -1);
    Modifie(Indice(INDICE_TABLEAU_AJOUTE, m_Tableau));
    return true;
}

// Its own inverse: with A in the event and B kept, one run leaves B in the event and A kept, and
// the next run reverses that.
bool CCommandeTableau::Echanger(bool marquer) {
    CEpreuve* epreuve = GetEpreuve();
    const CTableau* actuel = epreuve ? epreuve->GetTableau(m_Tableau) : nullptr;
    if (!actuel || !m_Sauve) return false;
    // The kept draw changes only once the event took the other, so that a
    // refusal leaves both sides as they were.
    auto avant = CopierTableau(*actuel);
    if (!epreuve->ModifierTableau(m_Tableau, *m_Sauve)) return false;
    m_Sauve = std::move(avant);
    Change(marquer);
    return true;
}

bool CCommandeTableau::Supprimer() {
    CEpreuve* epreuve = GetEpreuve();
    CTableau* tableau = epreuve ? epreuve->GetTableau(m_Tableau) : nullptr;
    if (!tableau) return false;
    // Copies are taken on the first deletion alone; a redo uses those already kept. They wait in
    // local variables until the event accepts the deletion, so a refusal leaves m_Sauve null and
    // the next attempt is again a first run.
    const bool premiere = !m_Sauve;
    std::unique_ptr<CTableau> sauve;
    std::vector<std::pair<int, std::unique_ptr<CTableau>>> suivants;
    if (premiere) {
        sauve = CopierTableau(*tableau);
        // The group of draws after this one's group receives its qualifiers.
        CTableau* dernier = GetDernierTableauGroupe(tableau);
        // The first draw after the group is taken whatever its m_Suite, then those that continue
        // it. With C, D (m_Suite set) and E (not set) after the group, C and D are copied and E
        // ends the loop.
        for (CTableau* t = dernier ? dernier->m_Suivant : nullptr; t; t = t->m_Suivant) {
            if (t != dernier->m_Suivant && !t->m_Suite) break;
            suivants.emplace_back(epreuve->GetIndexTableau(t) - 1, CopierTableau(*t));
        }
    }
    if (!epreuve->SupprimerTableau(m_Tableau)) return false;
    if (premiere) {
        m_Sauve = std::move(sauve);
        m_Suivants = std::move(suivants);
    }
    m_Document.GetMessages().RenumeroterTableaux(m_Epreuve, m_Tableau, false,
                                                 m_Document.GetIndexDocument());
    InterfaceModele().MessagesModifies(m_Document);
    m_Document.InvaliderPlanning();
    // Shows the draw that took the place, or the new last one: deleting index 2 of three draws
    // gives min(2, 1) = 1. Deleting the sole draw gives -1, no draw.
    const int montre = std::min<int>(m_Tableau, epreuve->GetNbTableaux() - 1);
    m_Document.MarquerJoueurs(m_Epreuve, montre);
    Montrer(SELECTION_EPREUVES, m_Epreuve, montre, -1);
    Modifie(Indice(INDICE_TABLEAU_SUPPRIME, m_Tableau));
    return true;
}
