#include "model/generation.h"

#include <algorithm>
#include <utility>

#include "model/docvantrel.h"
#include "platform/random.h"

namespace {

// The ranking of an entry, null for a qualifier place or an unset ranking.
IClassement* Classement(std::int16_t entree, const ClassementJoueur& classement) {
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
    if (!ca || !cb) return (ca == nullptr) - (cb == nullptr);
    return Signe(ca->Comparer(cb));
}

int MelangerJoueurs(std::vector<std::int16_t>& liste, const ClassementJoueur& classement) {
    std::stable_sort(liste.begin(), liste.end(), [&](std::int16_t a, std::int16_t b) {
        return ComparerClassements(a, b, classement) < 0;
    });
    vtr::Random& lot = vtr::random();
    for (auto debut = liste.begin(); debut != liste.end();) {
        auto fin = debut + 1;
        while (fin != liste.end() && ComparerClassements(*debut, *fin, classement) == 0)
            ++fin;
        for (auto k = fin - debut - 1; k > 0; --k)
            std::swap(debut[k], debut[lot.below(static_cast<int>(k + 1))]);
        debut = fin;
    }
    return 1;
}

ClassementJoueur ClassementsDocument(const CDocVantrel& document) {
    return [&document](int joueur) -> IClassement* {
        const CJoueur* j = document.GetJoueur(joueur);
        return j ? j->GetClassement().GetObjet() : nullptr;
    };
}

int MelangerJoueurs(const CDocVantrel& document, std::vector<std::int16_t>& liste) {
    return MelangerJoueurs(liste, ClassementsDocument(document));
}
