/*
 * Computes box numbers and levels of a knock-out draw from its columns and outgoing players, and
 * asks the host whether a box is a match. The first and last boxes of a draw follow from the level
 * functions, all resting on GetNiveau and CalculerPuissance2.
 */
#include "print/common/numerotation.h"

#include <bit>

#include "print/common/recordshote.h"

namespace vtr::extension {

int GetNiveau(int boite) {
    if (boite < 0) return 255;
    // Box 5 gives 6, three bits wide, hence level 2; the unsigned sum cannot overflow.
    return std::bit_width(static_cast<unsigned>(boite) + 1u) - 1;
}

int CalculerPuissance2(int n) {
    if (n < 0) return 0;
    if (n > 30) n = 30;
    return 1 << n;
}

int GetDerniereBoiteNiveau(int niveau) { return CalculerPuissance2(niveau + 1) - 2; }

int GetNiveauSortants(int sortants) {
    // One outgoing player is the winner of box 0; none counts the same.
    if (sortants <= 1) return 0;
    // Three outgoing players give GetNiveau(1) + 1 = 2, five give GetNiveau(3) + 1 = 3.
    return GetNiveau(sortants - 2) + 1;
}

int GetNiveauEntree(int colonnes, int sortants) {
    return (GetNiveauSortants(sortants) - 1 + colonnes) & 0xFF;
}

int GetNbBoites(int niveau, int sortants) {
    const int ecart = niveau - GetNiveauSortants(sortants);
    if (ecart < 0 || sortants <= 0) return ecart < 0 ? 0 : CalculerPuissance2(ecart);
    const long long n = static_cast<long long>(sortants) * CalculerPuissance2(ecart);
    return n > 0x3FFFFFFF ? 0x3FFFFFFF : static_cast<int>(n);
}

int GetPremiereBoite(int niveau, int sortants) {
    // A draw takes the end of each level: with 3 outgoing players, level 2 has boxes 4 to 6 and
    // level 3 has 9 to 14.
    return GetDerniereBoiteNiveau(niveau) - GetNbBoites(niveau, sortants) + 1;
}

int GetPremierSortant(int sortants) {
    return GetPremiereBoite(GetNiveauSortants(sortants), sortants);
}

int GetDerniereBoite(int colonnes, int sortants) {
    return GetDerniereBoiteNiveau(GetNiveauEntree(colonnes, sortants));
}

int GetBoiteParente(int boite) { return boite <= 0 ? -1 : (boite - 1) / 2; }

bool IsBoiteMatch(VtrDocument doc, FonctionsHote* hote, int epreuve, int tableau, int boite) {
    // The range test comes first so that the host is not asked for a box outside it.
    DllBoite b;
    if (boite < 0 || boite > 0x3FFF || !LireBoite(doc, hote, epreuve, tableau, boite, b))
        return false;
    // A winner carries the negated number of the player's first entry in
    // the event: only a positive number marks an entry.
    if (b.ordre > 0 || b.qualifieEntrant != 0 || b.inutilisee) return false;
    DllBoite enfant;
    if (!LireBoite(doc, hote, epreuve, tableau, 2 * boite + 2, enfant)) return false;
    const bool videInutilisee =
        enfant.joueur == -1 && enfant.qualifieEntrant == 0 && enfant.inutilisee;
    return !videInutilisee;
}

} // namespace vtr::extension
