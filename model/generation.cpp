/*
 * Orders entrants by fetching each ranking through a callback, sorting on it, then shuffling each
 * run of equals in place. A null ranking stands for both qualifier places and unset rankings,
 * which therefore form a single last run. The document versions only supply the callback.
 */
#include "model/generation.h"

#include <algorithm>
#include <utility>

#include "model/docvantrel.h"
#include "platform/random.h"

namespace {

// The ranking of an entry, null for a qualifier place or an unset ranking.
IClassement* Classement(std::int16_t entree, const ClassementJoueur& classement) {
    // Negative entries never reach the callback. With an empty callback every entry is unranked,
    // so the whole list is shuffled as one run.
    if (entree < 0 || !classement) return nullptr;
    IClassement* c = classement(entree);
    return c && !c->IsVide() ? c : nullptr;
}

int Signe(std::int32_t v) {
    return (v > 0) - (v < 0);
}

} // namespace

int ComparerClassements(std::int16_t a, std::int16_t b, const ClassementJoueur& classement) {
    IClassement* ca = Classement(a, classement);
    IClassement* cb = Classement(b, classement);
    // When only a is ranked this gives 0 - 1 = -1, placing a first; two unranked entries give 0.
    if (!ca || !cb) return (ca == nullptr) - (cb == nullptr);
    return Signe(ca->Comparer(cb));
}

int MelangerJoueurs(std::vector<std::int16_t>& liste, const ClassementJoueur& classement) {
    // Each entry's ranking looked up once, not at every comparison.
    struct Entree {
        std::int16_t entree;
        IClassement* classement;
    };
    std::vector<Entree> entrees;
    entrees.reserve(liste.size());
    for (const std::int16_t e : liste)
        entrees.push_back({e, Classement(e, classement)});
    const auto comparer = [](const Entree& a, const Entree& b) {
        if (!a.classement || !b.classement) return (a.classement == nullptr) - (b.classement == nullptr);
        return Signe(a.classement->Comparer(b.classement));
    };
    std::stable_sort(entrees.begin(), entrees.end(),
                     [&](const Entree& a, const Entree& b) { return comparer(a, b) < 0; });
    vtr::Random& lot = vtr::random();
    for (auto debut = entrees.begin(); debut != entrees.end();) {
        auto fin = debut + 1;
        while (fin != entrees.end() && comparer(*debut, *fin) == 0)
            ++fin;
        // Position k swaps with one drawn from 0 to k; k itself must be possible, or some orders
        // could not occur.
        for (auto k = fin - debut - 1; k > 0; --k)
            std::swap(debut[k], debut[lot.below(static_cast<int>(k + 1))]);
        debut = fin;
    }
    for (std::size_t k = 0; k < liste.size(); ++k)
        liste[k] = entrees[k].entree;
    return 1;
}

ClassementJoueur ClassementsDocument(const CDocVantrel& document) {
    // The callback keeps a reference, so the document must outlive it.
    return [&document](int joueur) -> IClassement* {
        const CJoueur* j = document.GetJoueur(joueur);
        return j ? j->GetClassement().GetObjet() : nullptr;
    };
}

int MelangerJoueurs(const CDocVantrel& document, std::vector<std::int16_t>& liste) {
    return MelangerJoueurs(liste, ClassementsDocument(document));
}
