// Where the winner of a match plays next.
#include "print/common/numerotation.h"
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"
#include "print/printpack/noyau/feuilles.h"
#include "print/printpack/noyau/textes.h"

namespace vtr::printpack {

using namespace vtr::extension;
using vtr::extension::Texte;

// Looks within the same draw first, then in the later draws for the box that receives this
// qualifier. The two output values are set only when the result is true.
bool GetMatchSuivant(const Contexte& c, int epreuve, int tableau, int boite, int& tableauSuivant,
                     int& boiteSuivante) {
    DllBoite b;
    if (!LireBoite(c.doc, c.hote, epreuve, tableau, boite, b)) return false;
    DllTableau t;
    if (!LireTableau(c.doc, c.hote, epreuve, tableau, t) || t.type > 1) return false;
    if (b.qualifieSortant == 0) {
        // The final leads nowhere: (0 - 1) / 2 would be the final itself.
        if (boite <= 0) return false;
        tableauSuivant = tableau;
        // Boxes are numbered as a binary tree with the final at 0, so 5 and 6 both lead to 2.
        boiteSuivante = (boite - 1) / 2;
        return true;
    }
    for (int d = tableau + 1; d < 63; ++d) {
        DllTableau suivant;
        if (!LireTableau(c.doc, c.hote, epreuve, d, suivant)) return false;
        // Draws with a non-zero position are passed over; the first one at 0 settles the answer,
        // found or not.
        if (suivant.position != 0) continue;
        if (suivant.type > 1) return false;
        // Goes from the last box down and stops before 0, which has no next match.
        for (int k = GetDerniereBoite(suivant.colonnes, suivant.sortants); k > 0; --k) {
            DllBoite e;
            if (!LireBoite(c.doc, c.hote, epreuve, d, k, e)) continue;
            if (e.qualifieEntrant == b.qualifieSortant) {
                tableauSuivant = d;
                // The qualifier enters at box k, so the match to play is the one k feeds: 8 gives
                // 3.
                boiteSuivante = (k - 1) / 2;
                return true;
            }
        }
        return false;
    }
    return false;
}

std::string TexteMatchSuivant(const Contexte& c, int epreuve, int tableau, int boite,
                              const DllBoite& match) {
    int t = 0, b = 0;
    if (!GetMatchSuivant(c, epreuve, tableau, boite, t, b)) return {};
    DllBoite suivant;
    if (!LireBoite(c.doc, c.hote, epreuve, t, b, suivant)) return {};
    const std::string date(Texte(suivant.dateLongue));
    if (date.empty()) return {};
    std::string heure(Texte(suivant.heure));
    FormaterHeure(heure);
    std::string jour;
    // A next match on the same day gets a fixed text in place of the date.
    if (date == Texte(match.dateLongue)) {
        jour = std::string(printpack::Texte(26));
    } else {
        jour = date;
        FormaterJourCourt(jour);
    }
    return jour + " " + heure;
}

} // namespace vtr::printpack
