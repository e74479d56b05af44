/*
 * Finds the box behind a planning entry and manages a day's entries. Entries hold indices rather
 * than pointers, so each lookup goes back through the document and can give null.
 */
#include "model/court.h"

#include <cstdlib>

#include "model/docvantrel.h"

CTableau* Creneau::GetTableau() const {
    return m_Document ? m_Document->GetTableau(m_Epreuve, m_Tableau) : nullptr;
}

CBoite* Creneau::GetBoite() const {
    return m_Document ? m_Document->GetBoite(m_Epreuve, m_Tableau, m_Boite) : nullptr;
}

bool CreneauxJour::Ajouter(const Creneau& creneau) {
    if (m_Nb < 0 || m_Nb >= NB_CRENEAUX_MAX) return false;
    m_Creneaux[static_cast<std::size_t>(m_Nb++)] = creneau;
    return true;
}

int CreneauxJour::ChercherCreneau(const CDocVantrel* document, std::uint16_t heure,
                                  int marge) const {
    // The min keeps the scan inside the array even if m_Nb exceeds its size.
    for (int i = std::min<int>(m_Nb, NB_CRENEAUX_MAX) - 1; i >= 0; --i) {
        const Creneau& c = m_Creneaux[static_cast<std::size_t>(i)];
        if (c.m_Document != document) continue;
        const CBoite* boite = c.GetBoite();
        if (!boite) continue;
        const int h = boite->m_Heure.GetValeur();
        // The margin is exclusive: with 30, a match at 629 answers for 600, but one at 630 does
        // not.
        if (heure == 0 ? h == 0 : std::abs(h - heure) < marge) return i;
    }
    return -1;
}
