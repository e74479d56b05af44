#include "model/requetespeintre.h"

namespace peintre {

namespace {

// The subtree of box b holds a player or an incoming qualifier.
bool Occupe(const CTableau& t, int b) {
    const CBoite* boite = t.GetBoite(b);
    if (!boite) return false;
    if (boite->m_Joueur != -1 || boite->GetQualifieEntrant() != 0) return true;
    return Occupe(t, 2 * b + 2) || Occupe(t, 2 * b + 1);
}

} // namespace

bool IsMatch(const CTableau& t, int i) {
    if (!t.IsBoiteValide(i)) return false;
    const int j1 = t.GetBoiteJoueur1(i), j2 = t.GetBoiteJoueur2(i);
    if (!t.GetBoite(j1) || !t.GetBoite(j2)) return false;
    if (t.IsPoule()) {
        const int n = t.GetNbColonnes();
        return i < n * n && !t.GetBoite(i)->IsCachee();
    }
    return Occupe(t, j2) || Occupe(t, j1);
}

bool IsBoiteInutilisee(const CTableau& t, int i) {
    const CBoite* boite = t.GetBoite(i);
    if (!boite) return true;
    if (t.IsPoule()) {
        const int n = t.GetNbColonnes();
        if (n == 0 || i >= n * n) return false;
        const int r = i / n, c = i % n;
        return r == c || (t.GetType() == POULE_SIMPLE && r >= c);
    }
    if (boite->m_Joueur != -1 || boite->GetQualifieEntrant() != 0) return false;
    const int j1 = 2 * i + 1, j2 = 2 * i + 2;
    if (j1 >= t.GetNbBoites() || j2 >= t.GetNbBoites()) return true;
    return IsBoiteInutilisee(t, j1) && IsBoiteInutilisee(t, j2);
}

} // namespace peintre
