/*
 * Tells whether a draw's box is unused, from row and column in a group and by recursion through
 * the feeding boxes in a knock-out draw.
 */
#include "model/requetespeintre.h"

namespace peintre {

bool IsBoiteInutilisee(const CTableau& t, int i) {
    const CBoite* boite = t.GetBoite(i);
    if (!boite) return true;
    if (t.IsPoule()) {
        const int n = t.GetNbColonnes();
        if (n == 0 || i >= n * n) return false;
        // With 4 columns, cell 6 is row 1, column 2 and used; cell 9 is row 2, column 1 and unused
        // in a POULE_SIMPLE group.
        const int r = i / n, c = i % n;
        return r == c || (t.GetType() == POULE_SIMPLE && r >= c);
    }
    if (boite->m_Joueur != -1 || boite->GetQualifieEntrant() != 0) return false;
    const int j1 = 2 * i + 1, j2 = 2 * i + 2;
    if (j1 >= t.GetNbBoites() || j2 >= t.GetNbBoites()) return true;
    return IsBoiteInutilisee(t, j1) && IsBoiteInutilisee(t, j2);
}

} // namespace peintre
