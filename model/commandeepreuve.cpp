/*
 * Adds, changes or deletes an event of the document, holding in m_Epreuve the side that is not in
 * place. A deletion fills it with the event and its draws, and m_Inscrits with the registered
 * players; an addition on the same object rebuilds the event from both. A change trades the
 * event's own fields with the kept ones, so running it again reverses it.
 */
#include "model/commandeepreuve.h"

#include <algorithm>

#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "model/selectionvue.h"

CCommandeEpreuve::CCommandeEpreuve(std::string_view nom, std::uint16_t code, CDocVantrel& document,
                                   const CEpreuve* epreuve, int index)
    : CCommande(nom, code, document), m_Index(static_cast<std::int16_t>(index)) {
    // A null event leaves m_Epreuve empty, which Supprimer reads as its first run.
    if (epreuve) m_Epreuve = std::make_unique<CEpreuve>(*epreuve);
}

bool CCommandeEpreuve::Executer() {
    switch (m_Code) {
    case CMD_AJOUTER_EPREUVE:
        return Ajouter();
    case CMD_MODIFIER_EPREUVE:
        return Modifier();
    case CMD_SUPPRIMER_EPREUVE:
        return Supprimer();
    default:
        return true;
    }
}

bool CCommandeEpreuve::Ajouter() {
    if (!m_Epreuve || !m_Document.AjouterEpreuve(m_Index, *m_Epreuve)) return false;
    CEpreuve& epreuve = *m_Document.GetEpreuve(m_Index);
    const int position = m_Document.GetIndexDocument();
    // Draws go in by ascending index, so each lands just after those already inserted, and the
    // messages are renumbered after each insertion to follow the shifted draws.
    for (int t = 0; t < m_Epreuve->GetNbTableaux(); ++t) {
        if (!epreuve.AjouterTableau(t, *m_Epreuve->GetTableau(t))) return false;
        m_Document.GetMessages().RenumeroterTableaux(m_Index, t, true, position);
    }
    InterfaceModele().MessagesModifies(m_Document);
    // Empty for a new event. After a deletion it brings the registrations back, which needs the
    // event at its index first.
    for (const std::int16_t joueur : m_Inscrits)
        m_Document.InscrireJoueur(joueur, m_Index, true);
    m_Document.InvaliderPlanning();
    Montrer(SELECTION_EPREUVES, m_Index, -1, -1);
    Modifie(Indice(INDICE_EPREUVE_AJOUTEE, m_Index));
    return true;
}

bool CCommandeEpreuve::Modifier() {
    const CEpreuve* actuelle = m_Document.GetEpreuve(m_Index);
    if (!actuelle || !m_Epreuve) return false;
    // The event's own fields only; the kept ones change once the document
    // took the others, so that a refusal leaves both sides as they were.
    auto avant = std::make_unique<CEpreuve>(actuelle->GetTypes(), actuelle->m_Identifiant);
    *avant = *actuelle;
    if (!m_Document.ModifierEpreuve(m_Index, *m_Epreuve)) return false;
    m_Epreuve = std::move(avant);
    m_Document.InvaliderPlanning();
    Montrer(SELECTION_EPREUVES, m_Index, -1, -1);
    Modifie(Indice(INDICE_EPREUVE_MODIFIEE, m_Index));
    return true;
}

bool CCommandeEpreuve::Supprimer() {
    const CEpreuve* epreuve = m_Document.GetEpreuve(m_Index);
    if (!epreuve) return false;
    std::unique_ptr<CEpreuve> sauvee;
    std::vector<std::int16_t> inscrits;
    const bool premiere = !m_Epreuve;
    // Read before the deletion takes them away, but stored only once it succeeds: a refused first
    // run leaves m_Epreuve null and so still counts as the first.
    if (premiere) {
        sauvee = std::make_unique<CEpreuve>(*epreuve);
        for (int j = 0; j < m_Document.GetNbJoueurs(); ++j)
            if (m_Document.GetJoueur(j)->IsInscrit(m_Index))
                inscrits.push_back(static_cast<std::int16_t>(j));
    }
    if (!m_Document.SupprimerEpreuve(m_Index, false)) return false;
    if (premiere) {
        m_Epreuve = std::move(sauvee);
        m_Inscrits = std::move(inscrits);
    }
    m_Document.InvaliderPlanning();
    // Deleting index 2 of 3 events leaves 2 and shows index 1; deleting the only event gives -1.
    const int montree = std::min<int>(m_Index, m_Document.GetNbEpreuves() - 1);
    Montrer(SELECTION_EPREUVES, montree, -1, -1);
    Modifie(Indice(INDICE_EPREUVE_SUPPRIMEE, m_Index));
    return true;
}
