/*
 * Adds, deletes or renames a court of the document and keeps in the command what the opposite run
 * needs. A deletion stores the court's name, availability and planned boxes, which an addition run
 * later on the same object writes back; a rename trades the kept name with the court's. The kept
 * fields change only once the document has accepted the edit.
 */
#include "model/commandecourt.h"

#include <algorithm>

#include "model/docvantrel.h"
#include "model/selectionvue.h"

CCommandeCourt::CCommandeCourt(std::string_view nom, std::uint16_t code, CDocVantrel& document,
                               std::string_view nomCourt, int index)
    : CCommande(nom, code, document), m_Index(static_cast<std::int16_t>(index)),
      m_NomCourt(nomCourt) {}

bool CCommandeCourt::Executer() {
    switch (m_Code) {
    case CMD_AJOUTER_COURT:
        return Ajouter();
    case CMD_SUPPRIMER_COURT:
        return Supprimer();
    case CMD_RENOMMER_COURT:
        return Renommer();
    default:
        return true;
    }
}

bool CCommandeCourt::Ajouter() {
    if (m_Document.AjouterCourt(m_Index, m_NomCourt) == -1) return false;
    // Set only by an earlier deletion; a brand-new court keeps the availability that AjouterCourt
    // gave it.
    if (m_Disponibilites)
        m_Document.m_Courts[static_cast<std::size_t>(m_Index)].m_Disponibilites = *m_Disponibilites;
    RestaurerBoites(m_Document, m_Boites);
    m_Document.InvaliderPlanning();
    Montrer(SELECTION_PLANNING, -1, -1, m_Index);
    Modifie(Indice(INDICE_COURT_AJOUTE, m_Index));
    return true;
}

bool CCommandeCourt::Supprimer() {
    if (m_Index < 0 || m_Index >= m_Document.m_NbCourts) return false;
    const CCourt& court = m_Document.m_Courts[static_cast<std::size_t>(m_Index)];
    std::string nom = court.m_Nom;
    const auto disponibilites = court.m_Disponibilites;
    // The availability doubles as the mark of an earlier deletion: a later one keeps the boxes
    // saved the first time.
    const bool premiere = !m_Disponibilites;
    std::vector<CBoiteSauvee> boites;
    if (premiere) boites = SauverBoitesCourt(m_Document, m_Index);
    if (!m_Document.SupprimerCourt(m_Index, false)) return false;
    m_NomCourt = std::move(nom);
    m_Disponibilites = disponibilites;
    if (premiere) m_Boites = std::move(boites);
    m_Document.InvaliderPlanning();
    // Deleting index 3 of 4 courts leaves 3 and shows index 2; deleting the only court gives -1.
    const int montre = std::min<int>(m_Index, m_Document.m_NbCourts - 1);
    Montrer(SELECTION_PLANNING, -1, -1, montre);
    Modifie(Indice(INDICE_COURT_SUPPRIME, m_Index));
    return true;
}

bool CCommandeCourt::Renommer() {
    if (m_Index < 0 || m_Index >= m_Document.m_NbCourts) return false;
    std::string avant = m_Document.m_Courts[static_cast<std::size_t>(m_Index)].m_Nom;
    if (!m_Document.RenommerCourt(m_Index, m_NomCourt)) return false;
    m_NomCourt = std::move(avant);
    Montrer(SELECTION_PLANNING, -1, -1, m_Index);
    Modifie(Indice(INDICE_COURT_RENOMME, m_Index));
    return true;
}
