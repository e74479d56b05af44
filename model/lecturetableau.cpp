/*
 * Builds a draw's title from the first source that applies: the typed title, the final draw's
 * fixed string, or the ranking bounds.
 */
#include "model/lecturetableau.h"

#include "model/chaines.h"
#include "model/valeurstype.h"

namespace {

constexpr std::uint32_t IDS_TABLEAU_FINAL = 5088;
constexpr std::uint32_t IDS_POULE = 5089;
constexpr std::uint32_t IDS_A = 5090;

} // namespace

std::string GetTitre(const CTableau& tableau) {
    if (!tableau.GetTitreSaisi().empty()) return tableau.GetTitreSaisi();
    if (tableau.GetType() == TABLEAU_FINAL) return Chaine(IDS_TABLEAU_FINAL);
    std::string titre;
    if (tableau.IsPoule()) titre = Chaine(IDS_POULE);
    titre += GetTexteType(tableau.m_ClassementMin);
    const CClassement& min = tableau.m_ClassementMin;
    const CClassement& max = tableau.m_ClassementMax;
    // Both bounds must exist before Comparer is called through min; equal bounds leave the minimum
    // standing alone.
    if (!min.IsNul() && !max.IsNul() && min->Comparer(max.GetObjet()) != 0) {
        titre += Chaine(IDS_A);
        titre += GetTexteType(max);
    }
    return titre;
}
