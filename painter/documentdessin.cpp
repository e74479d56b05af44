/*
 * Answers the painter's questions straight from the document, held by reference; only the
 * court-name function is taken once, at construction.
 */
#include "painter/documentdessin.h"

CDocumentDessin::CDocumentDessin(const CDocVantrel& document)
    : m_Document(document), m_NomCourt(document.GetNomCourt()) {}

void CDocumentDessin::FormaterJoueur(std::string& texte, int joueur, std::uint32_t champs) const {
    // When the document has no such player, texte keeps what it already held.
    if (const CJoueur* j = m_Document.GetJoueur(joueur)) j->Formater(texte, champs, &m_Document);
}

std::optional<std::string> CDocumentDessin::GetNomCourt(std::int16_t court) const {
    return m_NomCourt ? m_NomCourt(court) : std::nullopt;
}

int CDocumentDessin::GetNbJours() const {
    return m_Document.m_NbJours;
}

bool CDocumentDessin::IsRangsPouleAffiches() const {
    return m_Document.m_Infos.m_AfficherRangsPoule != 0;
}
