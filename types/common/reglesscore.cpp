/*
 * Works out what a score is worth to either side: set difference, game difference and points, for
 * tennis and for team encounters. Walkovers get fixed values before any set is read. A retired
 * tennis match first goes through completer, which plays it out for the winner, and the set and
 * game differences are taken from that result. The points functions call the difference functions
 * to recognise a draw.
 */
#include "types/common/reglesscore.h"

#include <algorithm>
#include <cstdlib>

namespace vtrtypes {

ScoreComplete completer(const EtatSets& e, std::uint8_t cle) {
    ScoreComplete c;
    const int aGagner = (cle & kCle5Sets) ? 3 : 2;
    const int g = (cle & kCleSetsA4Jeux) ? e.jeu->setCourt : e.jeu->setNormal;
    const bool departage = e.jeu->departageAUnJeu;
    // Zero-based index of the last possible set: 2 when two sets win the match, 4 when three do.
    const int decisif = 2 * aGagner - 2;
    // Three tie-breaks: every set is played as the deciding tie-break is.
    auto jeuDecisif = [&](int i) {
        return (cle & kCle3JeuxDecisifs) || ((cle & kCleJeuDecisif) && i == decisif);
    };
    auto ajouter = [&](int w, int l) {
        c.jeux[c.nombre][0] = w;
        c.jeux[c.nombre][1] = l;
        ++c.nombre;
    };

    const int n = e.nombreSets();
    int i = 0;
    for (; i < n; ++i) {
        // Once the winner has the sets needed, any further written sets are ignored.
        if (c.setsGagnant >= aGagner && c.setsGagnant > c.setsAutre) return c;
        const int w = e.gagnant(i), l = e.autre(i);
        // With g = 6, 6-4 and 7-5 are finished and 6-5 is not; 7-6 is finished only where
        // departage is set.
        const int ecart = std::abs(w - l);
        bool fini;
        if (jeuDecisif(i))
            fini = std::max(w, l) >= 7 && ecart >= 2;
        else
            fini = (std::max(w, l) >= g && ecart >= 2) ||
                   (departage && w >= g && l >= g && ecart == 1);
        // An unfinished tie-break is dropped, then counted below as won.
        if (!fini) break;
        ajouter(w, l);
        (w > l ? c.setsGagnant : c.setsAutre)++;
    }
    // i still points at the unfinished set, so that set is completed first and later ones start
    // from 0-0. For 6-4 3-2 under key 0, the second set becomes 6-2: two sets to none and a game
    // difference of 2 + 4 = 6.
    for (; c.setsGagnant < aGagner && c.nombre < ScoreComplete::kMax; ++i) {
        if (jeuDecisif(i)) {
            ++c.setsGagnant;
            continue;
        }
        const int w = i < n ? e.gagnant(i) : 0;
        const int l = i < n ? e.autre(i) : 0;
        // With g = 6 and departage, a loser on 5 or 6 games gives a target of 7. Without it the
        // target is two games clear: 7 against 5, 10 against 8.
        int cible = g;
        if (departage && (l == g || l == g - 1))
            cible = g + 1;
        else if (l >= g - 1)
            cible = l + 2; // an advantage set goes on
        ajouter(std::max(w, cible), l);
        ++c.setsGagnant;
    }
    return c;
}

namespace {

// Sets won by the winner's side minus sets won by the other, as written.
int ecartSets(const EtatSets& e) {
    int d = 0;
    for (int i = 0, n = e.nombreSets(); i < n; ++i) {
        if (e.gagnant(i) > e.autre(i))
            ++d;
        else if (e.gagnant(i) < e.autre(i))
            --d;
    }
    return d;
}

int ecartJeux(const EtatSets& e) {
    int d = 0;
    for (int i = 0, n = e.nombreSets(); i < n; ++i)
        d += e.gagnant(i) - e.autre(i);
    return d;
}

std::int32_t setsTennis(const EtatSets& e, bool vainqueur, std::uint8_t cle) {
    if (e.wo()) return vainqueur ? 3 : -3;
    int d;
    if (e.abandon()) {
        const ScoreComplete c = completer(e, cle);
        d = c.setsGagnant - c.setsAutre;
    } else {
        d = ecartSets(e);
    }
    // Doubling lets a walkover's set and a half stay an integer between the others: 2-1 gives 2, a
    // walkover 3, 2-0 gives 4.
    return 2 * (vainqueur ? d : -d);
}

std::int32_t jeuxTennis(const EtatSets& e, bool vainqueur, std::uint8_t cle) {
    if (e.wo()) return vainqueur ? 5 : -5;
    int d = 0;
    if (e.abandon()) {
        const ScoreComplete c = completer(e, cle);
        for (int i = 0; i < c.nombre; ++i)
            d += c.jeux[i][0] - c.jeux[i][1];
    } else {
        d = ecartJeux(e);
    }
    return vainqueur ? d : -d;
}

std::int32_t pointsTennis(const EtatSets& e, bool vainqueur, std::uint8_t cle) {
    if (e.wo()) return vainqueur ? 2 : 0;
    // A score such as 6-4 4-6, level in sets and games, gives no point to either side. Asking for
    // the winner's view is enough, since the loser's differences are its negation. An empty score
    // skips this test and gives 2 and 1.
    if (!e.vide() && setsTennis(e, true, cle) == 0 && jeuxTennis(e, true, cle) == 0) return 0;
    return vainqueur ? 2 : 1;
}

std::int32_t setsEquipes(const EtatSets& e, bool, std::uint8_t) {
    // The same for both sides: the standings do not use it.
    return e.wo() ? 0 : ecartSets(e);
}

std::int32_t matchsEquipes(const EtatSets& e, bool vainqueur, std::uint8_t) {
    if (e.wo()) return vainqueur ? 5 : -5;
    // A retired encounter leaves the match difference untouched, though pointsEquipes still gives
    // 3 and -2 for it.
    if (e.abandon()) return 0;
    const int d = ecartJeux(e);
    return vainqueur ? d : -d;
}

std::int32_t pointsEquipes(const EtatSets& e, bool vainqueur, std::uint8_t cle) {
    if (e.wo() || e.abandon()) return vainqueur ? 3 : -2;
    // A draw, such as a single 3-3, gives both teams 2 points.
    if (!e.vide() && setsEquipes(e, true, cle) == 0 && matchsEquipes(e, true, cle) == 0) return 2;
    return vainqueur ? 3 : 1;
}

} // namespace

const ReglesScore kReglesTennis{setsTennis, jeuxTennis, pointsTennis};
const ReglesScore kReglesEquipes{setsEquipes, matchsEquipes, pointsEquipes};

} // namespace vtrtypes
