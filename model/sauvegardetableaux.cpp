/*
 * Holds copies of one event's draws and exchanges them with the draws the event has now. Sauver or
 * an earlier exchange must have filled the object before Echanger is called. Since each successful
 * exchange leaves the replaced draws in the object, the same call serves to undo and then to redo.
 * m_Fait tells a saved event without draws from nothing saved.
 */
#include "model/sauvegardetableaux.h"

#include <algorithm>

#include "model/commandetableau.h"
#include "model/docvantrel.h"
#include "model/interfacemodele.h"

namespace {

std::vector<std::unique_ptr<CTableau>> Copier(const CEpreuve& epreuve) {
    std::vector<std::unique_ptr<CTableau>> copies;
    copies.reserve(static_cast<std::size_t>(epreuve.GetNbTableaux()));
    for (int t = 0; t < epreuve.GetNbTableaux(); ++t)
        copies.push_back(CopierTableau(*epreuve.GetTableau(t)));
    return copies;
}

} // namespace

// An event that does not exist leaves the object empty, not with the draws of the previous call.
void CSauvegardeTableaux::Sauver(const CDocVantrel& document, int e) {
    m_Tableaux.clear();
    m_Fait = false;
    const CEpreuve* epreuve = document.GetEpreuve(e);
    if (!epreuve) return;
    m_Tableaux = Copier(*epreuve);
    m_Fait = true;
}

void CSauvegardeTableaux::Oublier() {
    m_Tableaux.clear();
    m_Fait = false;
}

bool CSauvegardeTableaux::Echanger(CDocVantrel& document, int e, int pivot) {
    CEpreuve* epreuve = document.GetEpreuve(e);
    if (!epreuve || !m_Fait) return false;
    const int voulu = static_cast<int>(m_Tableaux.size());
    // pivot may equal the smaller of the two counts, which means adding or removing at the end.
    if (pivot < 0 || pivot > std::min(voulu, epreuve->GetNbTableaux())) return false;
    // Copied before the first change, as the steps below overwrite the event's draws in place.
    std::vector<std::unique_ptr<CTableau>> actuels = Copier(*epreuve);
    const int position = document.GetIndexDocument();
    CLignesMessages& messages = document.GetMessages();
    // The draws about to be replaced may be deleted in any order: what
    // their deletion does to the others is replaced too.
    while (epreuve->GetNbTableaux() > voulu && pivot < epreuve->GetNbTableaux()) {
        if (!epreuve->SupprimerTableau(pivot)) return false;
        messages.RenumeroterTableaux(e, pivot, false, position);
    }
    // With 3 draws saved, 2 present and pivot 1, saved draw 1 is inserted at 1. When several are
    // missing, each insertion uses that same draw; the loop further down gives every position its
    // own contents. The index is valid because pivot is at most the current count, which is below
    // voulu.
    while (epreuve->GetNbTableaux() < voulu) {
        if (!epreuve->AjouterTableau(pivot, *m_Tableaux[static_cast<std::size_t>(pivot)]))
            return false;
        messages.RenumeroterTableaux(e, pivot, true, position);
    }
    InterfaceModele().MessagesModifies(document);
    for (int t = 0; t < voulu; ++t) {
        const CTableau& sauve = *m_Tableaux[static_cast<std::size_t>(t)];
        if (!epreuve->ModifierTableau(t, sauve)) return false;
        // A draw put back keeps the date it had.
        epreuve->GetTableau(t)->m_DateModif = sauve.m_DateModif;
    }
    // Reached only when every draw was put back; before that the object still holds the saved
    // draws.
    m_Tableaux = std::move(actuels);
    return true;
}
