/*
 * Works out a player's category from birth date and sex through a category object that may be
 * missing.
 */
#include "model/categorie.h"

#include "model/objetdate.h"

void CCategorie::SetNaissance(const CDate& naissance, std::uint8_t sexe) {
    if (!m_pObjet) return;
    CDate reference;
    reference.SetValeur(GetDateReferenceCourante());
    if (reference.IsVide()) reference = CDate::Aujourdhui();
    CRefDate dateNaissance(naissance);
    CRefDate dateReference(reference);
    m_pObjet->SetDates(dateNaissance.get(), dateReference.get(), sexe);
}

// Without an object the answer is false.
bool CCategorie::IsJeune() const { return m_pObjet && m_pObjet->GetAgeMax() < 18; }
