// Shape and placement of a knock-out draw. The shape is m_Entrees: per
// level, the boxes that a match of the level below decides; the other used
// boxes under a match (and, on the outgoing level, the outgoing boxes that
// no match decides) are entry boxes, where a player starts.

#include <algorithm>
#include <array>

#include "model/docvantrel.h"
#include "model/groupetableaux.h"
#include "model/tableau.h"

namespace {

constexpr int JOUEUR_MAX = CDocVantrel::NB_JOUEURS_MAX - 1;

bool EntreeValide(std::int16_t e) {
    return (e >= 0 && e <= JOUEUR_MAX) || e == ENTREE_QUALIFIE_NON_NUMEROTE ||
           (e < 0 && e >= -BOITE_NUMERO_MAX);
}

// The outgoing numbers and seeds taken in a group of draws, as
// CTableau::ChercherQualifieSortant and CTableau::ChercherTeteSerie find
// them.
struct MarquesGroupe {
    std::array<bool, BOITE_NUMERO_MAX + 1> sortants{};
    std::array<bool, BOITE_NUMERO_MAX + 1> tetes{};
};

MarquesGroupe Marques(CTableau* premier) {
    MarquesGroupe m;
    int places = 0;
    ParcourirGroupe(premier, [&](CTableau& t) {
        if (t.IsPoule()) places += t.GetNbSortants();
        const int n = t.GetNbColonnes();
        for (int i = t.GetPremiereBoiteUtile(); i < t.GetNbBoites(); ++i) {
            const CBoite& b = *t.GetBoite(i);
            if (const int qs = b.GetQualifieSortant(); qs > 0) m.sortants[static_cast<std::size_t>(qs)] = true;
            // Seeds of a group stand in its player boxes only.
            if (const int ts = b.GetTeteSerie(); ts > 0 && (!t.IsPoule() || i >= n * n))
                m.tetes[static_cast<std::size_t>(ts)] = true;
        }
        return false;
    });
    // A group's places exist before its players are ranked.
    if (!premier->m_Suite)
        for (int k = 1; k <= BOITE_NUMERO_MAX && k <= places; ++k)
            m.sortants[static_cast<std::size_t>(k)] = true;
    return m;
}

} // namespace

int CTableau::AjusterColonnes(int nb, const CFormatMatch& format) {
    if (IsPoule() || m_NbSortants == 0 || nb < 1) return 0;
    const int sortants = GetNiveauSortants();
    int niveau = GetNbBoites() == 0 ? sortants : std::max(sortants, GetDernierNiveau());
    while (niveau < NB_NIVEAUX_MAX && GetNbBoitesNiveau(niveau) < nb)
        ++niveau;
    if (niveau >= NB_NIVEAUX_MAX) return 0;
    return Redimensionner(niveau - sortants + 1, m_NbSortants, format, nullptr);
}

int CTableau::RepartirEntrees(int matches, int niveau) {
    if (IsPoule()) return 0;
    niveau = std::max(niveau, 0);
    for (int k = niveau; k < NB_NIVEAUX_MAX; ++k)
        m_Entrees[static_cast<std::size_t>(k)] = 0;
    const int sortants = GetNiveauSortants();
    // The last level has no match below it.
    const int dernier = GetDernierNiveau();
    for (int k = std::max(niveau, sortants); k < dernier && matches > 0; ++k) {
        int v = std::min(matches, GetNbBoitesNiveau(k));
        if (k > sortants) v = std::min(v, 2 * m_Entrees[static_cast<std::size_t>(k - 1)]);
        m_Entrees[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(v);
        matches -= v;
    }
    return 1;
}

int CTableau::RecalculerEntrees() {
    if (IsPoule()) return 0;
    m_Entrees.fill(0);
    if (GetNbBoites() == 0 || m_NbSortants == 0) return 1;
    const int sortants = GetNiveauSortants();
    const int dernier = GetDernierNiveau();
    const auto entrees = [&](int k) {
        int e = 0;
        for (int i = GetPremiereBoiteNiveau(k); i <= GetDerniereBoiteNiveau(k); ++i)
            if (IsEntree(i) || GetBoite(i)->GetGenre() == BOITE_QUALIFIE_ENTRANT) ++e;
        return e;
    };
    const auto m = [&](int k) -> std::int16_t& { return m_Entrees[static_cast<std::size_t>(k)]; };

    int total = 0;
    for (int k = sortants; k <= dernier; ++k)
        total += entrees(k);
    // Players who qualify without a match stand on the outgoing level.
    m(sortants) = static_cast<std::int16_t>(std::max(0, m_NbSortants - entrees(sortants)));
    int repere = sortants + 1;
    int arret = dernier;
    for (int k = sortants + 1; k <= dernier; ++k) {
        const int e = entrees(k);
        m(k) = static_cast<std::int16_t>(std::max(0, 2 * m(k - 1) - e));
        if (e == 0) repere = k;
        if (e >= 2 * m(k - 1)) {
            arret = k;
            break;
        }
    }
    // Entries below a level where every player enters: spread again.
    for (int k = arret + 1; k <= dernier; ++k)
        if (const int e = entrees(k); e > 0) {
            RepartirEntrees(e, repere);
            break;
        }
    // As many matches as entrants beyond the outgoing places.
    int reste = total - m_NbSortants;
    for (int k = sortants; k <= dernier; ++k) {
        if (m(k) > reste) {
            RepartirEntrees(reste, k);
            break;
        }
        reste -= m(k);
    }
    // No level without matches above a level with matches.
    for (int k = sortants + 1; k < dernier; ++k)
        if (m(k) > 0 && m(k - 1) == 0) {
            int somme = 0;
            for (int j = k - 1; j <= dernier; ++j)
                somme += m(j);
            RepartirEntrees(somme, k - 1);
            break;
        }
    return 1;
}

int CTableau::EntreesEnLigne() {
    if (IsPoule() || GetNbBoites() == 0) return 0;
    const int sortants = GetNiveauSortants();
    int dessous = 0;
    for (int k = NB_NIVEAUX_MAX - 1; k > sortants; --k) {
        const int v = m_Entrees[static_cast<std::size_t>(k)];
        const int place = std::min(
            {v + dessous, GetNbBoitesNiveau(k), 2 * m_Entrees[static_cast<std::size_t>(k - 1)]});
        if (v < place) {
            ++m_Entrees[static_cast<std::size_t>(k)];
            RepartirEntrees(dessous - 1, k + 1);
            return 1;
        }
        dessous += v;
    }
    return 0;
}

int CTableau::EntreesEchelonnees() {
    if (IsPoule() || GetNbBoites() == 0) return 0;
    const int sortants = GetNiveauSortants();
    const int dernier = GetDernierNiveau();
    for (int k = NB_NIVEAUX_MAX - 2; k > sortants; --k) {
        auto& v = m_Entrees[static_cast<std::size_t>(k)];
        auto& w = m_Entrees[static_cast<std::size_t>(k + 1)];
        if (v > 1 && k + 1 < dernier && 2 * (v - 1) >= w + 1) {
            --v;
            ++w;
            return 1;
        }
    }
    return 0;
}

int CTableau::ListerJoueurs(std::vector<std::int16_t>& liste) {
    liste.clear();
    const auto entree = [&](const CBoite& b) {
        const int qe = b.GetQualifieEntrant();
        if (qe == -1)
            liste.push_back(ENTREE_QUALIFIE_NON_NUMEROTE);
        else if (qe > 0)
            liste.push_back(static_cast<std::int16_t>(-qe));
        else
            liste.push_back(b.m_Joueur);
    };
    if (!IsPoule()) {
        for (int i = GetPremiereBoiteUtile(); i < GetNbBoites(); ++i)
            if (GetBoite(i)->GetGenre() == BOITE_QUALIFIE_ENTRANT || IsEntree(i))
                entree(*GetBoite(i));
        return 1;
    }
    ParcourirGroupe(this, [&](CTableau& t) {
        const int n = t.GetNbColonnes();
        for (int i = n * n; i < t.GetNbBoites(); ++i)
            if (t.GetBoite(i)->GetGenre() == BOITE_QUALIFIE_ENTRANT || t.IsEntree(i))
                entree(*t.GetBoite(i));
        return false;
    });
    return 1;
}

int CTableau::PlacerEntrees(const std::vector<std::int16_t>& entrees) {
    if (IsPoule() || GetNbBoites() == 0 || m_NbSortants == 0) return 0;
    if (!std::all_of(entrees.begin(), entrees.end(), EntreeValide)) return 0;
    const int b = m_NbSortants;
    const int sortants = GetNiveauSortants();
    const int dernier = GetDernierNiveau();
    const bool hautBas = IsTdsHautBas();
    const int nb = static_cast<int>(entrees.size());
    const auto ix = [](int i) { return static_cast<std::size_t>(i); };

    // Boxes in seeding order: shallower levels first.
    const std::vector<int> rangs = GetRangsNiveau(GetNbBoites(), b, hautBas);
    std::vector<int> ordre(ix(GetNbBoites()), -1);
    for (int k = sortants; k <= dernier; ++k)
        for (int i = GetPremiereBoiteNiveau(k); i <= GetDerniereBoiteNiveau(k); ++i) {
            if (rangs[ix(i)] < 0) continue;
            const int o = GetNbBoitesNiveau(k) + rangs[ix(i)] - b - 1;
            if (o >= 0 && o < GetNbBoites()) ordre[ix(o)] = i;
        }

    // The shape: which boxes a match decides and where players enter, the
    // best seeding positions of each level taking its entries.
    std::vector<char> match(ix(GetNbBoites()), 0);
    std::vector<char> entree(ix(GetNbBoites()), 0);
    int places = 0;
    int directs = 0;
    int arret = -1;
    int niveau = -1;
    int m = 0;
    int e = 0;
    for (int slot = 0; slot < GetNbBoites() && places < nb; ++slot) {
        const int i = ordre[ix(slot)];
        if (i < 0) continue;
        const int k = GetNiveau(i);
        if (k != niveau) {
            niveau = k;
            m = m_Entrees[ix(k)];
            e = k == sortants ? b - m : 2 * m_Entrees[ix(k - 1)] - m;
        }
        if (k != sortants && !match[ix((i - 1) / 2)]) continue;
        if (e > 0) {
            entree[ix(i)] = 1;
            --e;
            ++places;
            if (k == sortants) ++directs;
            arret = slot;
        } else if (m > 0) {
            match[ix(i)] = 1;
            --m;
        }
    }
    // Every entrant gets a place, or nothing changes.
    if (places < nb) return 0;
    // The first entries qualify without a match, in outgoing boxes. A box
    // holds one mark, so a qualifier place cannot go straight through: it
    // changes places with the next player (qualifier places count as
    // unranked, so no ranking order changes).
    std::vector<std::int16_t> liste(entrees);
    for (int x = 0; x < directs; ++x) {
        if (liste[ix(x)] >= 0) continue;
        const auto joueur = std::find_if(liste.begin() + directs, liste.end(),
                                         [](std::int16_t v) { return v >= 0; });
        if (joueur == liste.end()) return 0;
        std::swap(liste[ix(x)], *joueur);
    }

    ViderBoites();
    CTableau* premier = GetPremierTableauGroupe(this);
    // The marks the group holds, gathered once; each one this placing gives
    // joins them.
    const MarquesGroupe marques = Marques(premier);
    std::array<bool, BOITE_NUMERO_MAX + 1> sortantPris = marques.sortants;
    std::array<bool, BOITE_NUMERO_MAX + 1> tetePrise = marques.tetes;
    if (m_Type != TABLEAU_FINAL) {
        // Numbers already given in the group are skipped, each of them.
        int n = 1;
        for (int i = GetDerniereBoiteNiveau(sortants); i >= GetPremiereBoiteNiveau(sortants); --i) {
            while (n <= BOITE_NUMERO_MAX && sortantPris[ix(n)])
                ++n;
            if (n > BOITE_NUMERO_MAX) break;
            CBoite& boite = *GetBoite(i);
            boite.SetQualifieSortant(n);
            if (boite.GetQualifieSortant() == n) sortantPris[ix(n)] = true;
            ++n;
        }
    }
    int tetes = b;
    if (b == 1) tetes = 1 << ((dernier - sortants) / 2);
    tetes = std::min(tetes, BOITE_NUMERO_MAX);
    const bool sansTetes = !m_ClassementMin.IsNul() && !m_ClassementMax.IsNul() &&
                           !m_ClassementMin->IsVide() && !m_ClassementMax->IsVide() &&
                           m_ClassementMin->IsNonClasse() && m_ClassementMax->IsNonClasse();

    int p = nb - 1;
    for (int slot = arret; slot >= 0 && p >= 0; --slot) {
        const int i = ordre[ix(slot)];
        if (i < 0 || !entree[ix(i)]) continue;
        if (liste[ix(p)] < 0 && GetNiveau(i) != sortants) {
            // Two qualifiers do not meet in their first match.
            const int voisine = i % 2 ? i + 1 : i - 1;
            if (GetBoite(voisine)->GetGenre() == BOITE_QUALIFIE_ENTRANT)
                for (int q = p - 1; q >= tetes; --q)
                    if (liste[ix(q)] >= 0) {
                        std::swap(liste[ix(p)], liste[ix(q)]);
                        break;
                    }
        }
        const std::int16_t v = liste[ix(p--)];
        if (v < 0) {
            SetQualifieEntrant(i, v == ENTREE_QUALIFIE_NON_NUMEROTE ? -1 : -v, -1);
            continue;
        }
        SetJoueur(i, v);
        // Outgoing boxes carry their outgoing mark, never a seed.
        if (sansTetes || GetNiveau(i) == sortants) continue;
        const int position = rangs[ix(i)];
        if (position >= 1 && position <= tetes && !tetePrise[ix(position)]) {
            SetTeteSerie(i, position);
            if (GetBoite(i)->GetTeteSerie() == position) tetePrise[ix(position)] = true;
        }
    }
    return 1;
}
