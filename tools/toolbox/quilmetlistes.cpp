/*
 * Collects player records without duplicates and hands them out in surname order, by a full search
 * at each extraction; taken records stay in the vector and still count in GetNombre.
 */
#include "tools/toolbox/quilmetlistes.h"

#include <cstring>

#include "print/common/recordshote.h"

namespace vtr::quilmet {

using vtr::extension::Texte;

void CListeJoueursPlanning::Ajouter(const DllJoueur& rec) {
    if (Contient(rec.index)) return;
    m_Noeuds.push_back({rec, false});
}

bool CListeJoueursPlanning::Contient(int index) const {
    for (const Noeud& n : m_Noeuds)
        if (!n.pris && n.rec.index == index) return true;
    return false;
}

bool CListeJoueursPlanning::ExtrairePremier(DllJoueur& out) {
    Noeud* meilleur = nullptr;
    // Going backwards with a strict comparison lets the latest added win a tie: equal surnames
    // added as 4 then 9 come out as 9, then 4.
    for (auto it = m_Noeuds.rbegin(); it != m_Noeuds.rend(); ++it) {
        if (it->pris) continue;
        if (!meilleur || Texte(it->rec.nom) < Texte(meilleur->rec.nom)) meilleur = &*it;
    }
    if (!meilleur) return false;
    meilleur->pris = true;
    out = meilleur->rec;
    return true;
}

} // namespace vtr::quilmet
