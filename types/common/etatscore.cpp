#include "types/common/etatscore.h"

#include <cstring>

namespace vtrtypes {
namespace {

bool resteDesChiffres(const char* p) {
    for (; *p; ++p)
        if (estChiffre(*p)) return true;
    return false;
}

void poser(EtatScore& e, int set, int cote, int jeux) {
    std::uint8_t& b = e.sets[set];
    b = cote == 0 ? static_cast<std::uint8_t>((b & 0xF0) | jeux)
                  : static_cast<std::uint8_t>((b & 0x0F) | (jeux << 4));
}

// "6436": one digit a side, set after set, ten digits at most.
const char* lireChiffres(const char* p, EtatScore& e) {
    int k = 0;
    for (; *p && k < 2 * EtatScore::kSets && estChiffre(*p); ++p, ++k)
        poser(e, k / 2, k % 2, *p - '0');
    return p;
}

// "6/4 3/6 7/6": per set the winner's games, "/" or "\", the other side's
// games, and a blank to the next set. A blank ends a set only once the
// other side's games have begun, so "6 / 4" and doubled blanks read as
// meant; other characters (the "AB" mark, punctuation) are skipped.
const char* lireSets(const char* p, EtatScore& e) {
    int set = 0;
    int cote = 0;
    int nombre = 0;
    bool chiffreApresBarre = false;
    for (; *p; ++p) {
        const char c = *p;
        if (estChiffre(c)) {
            const int n = nombre * 10 + (c - '0');
            if (n > 15) return p;
            nombre = n;
            poser(e, set, cote, n);
            if (cote == 1) chiffreApresBarre = true;
        } else if (c == '/' || c == '\\') {
            cote = 1;
            nombre = 0;
        } else if (c == ' ') {
            if (cote == 1 && chiffreApresBarre) {
                if (++set == EtatScore::kSets) return p + 1;
                cote = 0;
                nombre = 0;
                chiffreApresBarre = false;
            }
        }
    }
    return p;
}

} // namespace

EtatScore lireTexteScore(const char* texte, bool wo, bool abandon, bool vainqueurDefaillant,
                         bool& nonLu) {
    EtatScore e;
    e.drapeaux =
        static_cast<std::uint8_t>((wo ? EtatScore::kWO : 0) | (abandon ? EtatScore::kAbandon : 0) |
                                  (vainqueurDefaillant ? EtatScore::kVainqueurDefaillant : 0));
    nonLu = false;
    if (!texte) return e;
    const bool avecBarre = std::strchr(texte, '/') || std::strchr(texte, '\\');
    const char* fin = avecBarre ? lireSets(texte, e) : lireChiffres(texte, e);
    nonLu = resteDesChiffres(fin);
    // A 0/0 set cannot be held: it would end the sets and hide those after it.
    const int n = e.nombreSets();
    for (int i = n; i < EtatScore::kSets; ++i)
        if (e.sets[i] != 0) {
            nonLu = true;
            e.sets[i] = 0;
        }
    return e;
}

void ecrireSets(const EtatScore& e, Tampon<64>& t) {
    const int n = e.nombreSets();
    for (int i = 0; i < n; ++i) {
        if (i) t.ajouter(' ');
        t.ajouterEntier(e.gagnant(i));
        t.ajouter('/');
        t.ajouterEntier(e.autre(i));
    }
}

bool scoreValide(const EtatScore& e) {
    if (e.wo() && e.abandon()) return false;
    if (e.vainqueurDefaillant() && (e.wo() || e.abandon())) return false;
    if (e.abandon()) return true;
    const int n = e.nombreSets();
    for (int i = 0; i < n; ++i) {
        const int g = e.gagnant(i), a = e.autre(i);
        const int ecart = g > a ? g - a : a - g;
        if ((g >= 8 || a >= 8) && ecart != 2) return false;
    }
    return true;
}

} // namespace vtrtypes
