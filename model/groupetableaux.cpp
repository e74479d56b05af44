/*
 * Follows the links between neighbouring draws, with m_Suite marking where a group goes on.
 */
#include "model/groupetableaux.h"

CTableau* GetPremierTableauGroupe(CTableau* tableau) {
    // A continuing draw that has no predecessor counts as the first of its group.
    while (tableau && tableau->m_Suite && tableau->m_Precedent)
        tableau = tableau->m_Precedent;
    return tableau;
}

CTableau* GetTableauSuivantGroupe(CTableau* tableau) {
    if (!tableau || !tableau->m_Suivant || !tableau->m_Suivant->m_Suite) return nullptr;
    return tableau->m_Suivant;
}

CTableau* GetTableauApresGroupe(CTableau* tableau) {
    CTableau* dernier = GetDernierTableauGroupe(tableau);
    return dernier ? dernier->m_Suivant : nullptr;
}
