#include "tools/toolbox/quilmetlistes.h"

#include <cstring>

#include "print/common/recordshote.h"

namespace vtr::quilmet {

using vtr::extension::Texte;

void CListeCreneauxPlanning::Ajouter(const DllCreneau& rec) {
    m_Noeuds.push_back({rec, false});
}

void CListeCreneauxPlanning::AjouterEnFin(const DllCreneau& rec) {
    m_Noeuds.insert(m_Noeuds.begin(), Noeud{rec, false});
}

bool CListeCreneauxPlanning::ExtrairePremier(DllCreneau& out) {
    Noeud* meilleur = nullptr;
    // From the head: a later record wins only with a strictly smaller time.
    for (auto it = m_Noeuds.rbegin(); it != m_Noeuds.rend(); ++it) {
        if (it->pris) continue;
        if (!meilleur || Texte(it->rec.boiteMatch.heure) < Texte(meilleur->rec.boiteMatch.heure))
            meilleur = &*it;
    }
    if (!meilleur) return false;
    meilleur->pris = true;
    out = meilleur->rec;
    return true;
}

bool CListeCreneauxPlanning::ExtraireSuivant(DllCreneau& out) {
    for (auto it = m_Noeuds.rbegin(); it != m_Noeuds.rend(); ++it) {
        if (it->pris) continue;
        it->pris = true;
        out = it->rec;
        return true;
    }
    return false;
}

DllCreneau* CListeCreneauxPlanning::ChercherMatch(int epreuve, int tableau, int boite) {
    for (auto it = m_Noeuds.rbegin(); it != m_Noeuds.rend(); ++it)
        if (!it->pris && it->rec.epreuve == epreuve && it->rec.tableau == tableau &&
            it->rec.boite == boite)
            return &it->rec;
    return nullptr;
}

std::vector<DllCreneau*> CListeCreneauxPlanning::Tous() {
    std::vector<DllCreneau*> t;
    t.reserve(m_Noeuds.size());
    for (auto it = m_Noeuds.rbegin(); it != m_Noeuds.rend(); ++it)
        t.push_back(&it->rec);
    return t;
}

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
