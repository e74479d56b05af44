#include "model/lecturetableau.h"

#include "model/chaines.h"
#include "model/valeurstype.h"

namespace {

constexpr std::uint32_t IDS_TABLEAU_FINAL = 5088;
constexpr std::uint32_t IDS_POULE = 5089;
constexpr std::uint32_t IDS_A = 5090;

bool Occupee(const CBoite& boite) {
    return boite.m_Joueur != -1 || boite.GetQualifieEntrant() != 0;
}

// Box k or a box of its subtree holds a player or an incoming qualifier.
bool AlimenteMatch(const CTableau& tableau, int k) {
    const CBoite* boite = tableau.GetBoite(k);
    if (!boite) return false;
    if (Occupee(*boite)) return true;
    int curseur = -1;
    while (ParcourirSousArbre(k, curseur, tableau, true))
        if (Occupee(*tableau.GetBoite(curseur))) return true;
    return false;
}

bool FeuillesExistent(const CTableau& tableau, int i) {
    return tableau.IsBoiteValide(i) && tableau.GetBoite(tableau.GetBoiteJoueur1(i)) &&
           tableau.GetBoite(tableau.GetBoiteJoueur2(i));
}

} // namespace

bool IsMatch(const CTableau& tableau, int i) {
    if (!FeuillesExistent(tableau, i)) return false;
    if (tableau.IsPoule()) {
        const int n = tableau.GetNbColonnes();
        return i / n < n && !tableau.GetBoite(i)->IsCachee();
    }
    return AlimenteMatch(tableau, tableau.GetBoiteJoueur2(i)) ||
           AlimenteMatch(tableau, tableau.GetBoiteJoueur1(i));
}

bool IsMatchJoue(const CTableau& tableau, int i) {
    if (!FeuillesExistent(tableau, i)) return false;
    return tableau.GetBoite(i)->m_Joueur != -1 &&
           tableau.GetBoite(tableau.GetBoiteJoueur1(i))->m_Joueur != -1 &&
           tableau.GetBoite(tableau.GetBoiteJoueur2(i))->m_Joueur != -1;
}

int ChercherJoueur(const CTableau& tableau, int j) {
    for (int i = tableau.GetPremiereBoiteUtile(); i < tableau.GetNbBoites(); ++i)
        if (tableau.GetBoite(i)->m_Joueur == j) return i;
    return -1;
}

std::string GetTitre(const CTableau& tableau) {
    if (!tableau.GetTitreSaisi().empty()) return tableau.GetTitreSaisi();
    if (tableau.GetType() == TABLEAU_FINAL) return Chaine(IDS_TABLEAU_FINAL);
    std::string titre;
    if (tableau.IsPoule()) titre = Chaine(IDS_POULE);
    titre += GetTexteType(tableau.m_ClassementMin);
    const CClassement& min = tableau.m_ClassementMin;
    const CClassement& max = tableau.m_ClassementMax;
    if (!min.IsNul() && !max.IsNul() && min->Comparer(max.GetObjet()) != 0) {
        titre += Chaine(IDS_A);
        titre += GetTexteType(max);
    }
    return titre;
}
