#include "types/common/etatsets.h"

#include <cstring>

namespace vtrtypes {

const Jeu kJeuTennis{4, 6, true, 8, 15, "/\\", " "};

namespace {

bool resteDesChiffres(const char* p) {
    for (; *p; ++p)
        if (estChiffre(*p)) return true;
    return false;
}

bool parmi(char c, const char* liste) {
    return c != '\0' && std::strchr(liste, c) != nullptr;
}

bool contientUnDe(const char* texte, const char* liste) {
    for (const char* p = texte; *p; ++p)
        if (parmi(*p, liste)) return true;
    return false;
}

// "6436": one digit a side, set after set, ten digits at most.
const char* lireChiffres(const char* p, EtatSets& e) {
    int k = 0;
    for (; *p && k < 2 * EtatSets::kSets && estChiffre(*p); ++p, ++k)
        e.jeux[k / 2][k % 2] = static_cast<std::uint8_t>(*p - '0');
    return p;
}

// "6/4 3/6 7/6": per set the winner's games, a barre, the other side's
// games, and a set end to the next set. A set ends only once the other
// side's games have begun, so "6 / 4" and doubled blanks read as meant;
// other characters (the "AB" mark, punctuation) are skipped.
const char* lireEcrits(const char* p, const Jeu& jeu, EtatSets& e) {
    int set = 0;
    int cote = 0;
    int nombre = 0;
    bool chiffreApresBarre = false;
    for (; *p; ++p) {
        const char c = *p;
        if (estChiffre(c)) {
            const int n = nombre * 10 + (c - '0');
            if (n > jeu.maximum) return p;
            nombre = n;
            e.jeux[set][cote] = static_cast<std::uint8_t>(n);
            if (cote == 1) chiffreApresBarre = true;
        } else if (parmi(c, jeu.barres)) {
            cote = 1;
            nombre = 0;
        } else if (parmi(c, jeu.finsSet)) {
            if (cote == 1 && chiffreApresBarre) {
                if (++set == EtatSets::kSets) return p + 1;
                cote = 0;
                nombre = 0;
                chiffreApresBarre = false;
            }
        }
    }
    return p;
}

} // namespace

std::uint8_t drapeauxScore(bool wo, bool abandon, bool vainqueurDefaillant) {
    return static_cast<std::uint8_t>((wo ? EtatSets::kWO : 0) | (abandon ? EtatSets::kAbandon : 0) |
                                     (vainqueurDefaillant ? EtatSets::kVainqueurDefaillant : 0));
}

EtatSets lireSets(const char* texte, const Jeu& jeu, bool& nonLu) {
    EtatSets e;
    e.jeu = &jeu;
    nonLu = false;
    if (!texte) return e;
    const char* fin =
        contientUnDe(texte, jeu.barres) ? lireEcrits(texte, jeu, e) : lireChiffres(texte, e);
    nonLu = resteDesChiffres(fin);
    // A 0/0 set cannot be held: it would end the sets and hide those after it.
    for (int i = e.nombreSets(); i < EtatSets::kSets; ++i)
        if (e.jeux[i][0] != 0 || e.jeux[i][1] != 0) {
            nonLu = true;
            e.jeux[i][0] = e.jeux[i][1] = 0;
        }
    return e;
}

void ecrireSets(const EtatSets& e, Tampon<64>& t) {
    const int n = e.nombreSets();
    for (int i = 0; i < n; ++i) {
        if (i) t.ajouter(' ');
        t.ajouterEntier(e.gagnant(i));
        t.ajouter('/');
        t.ajouterEntier(e.autre(i));
    }
}

bool scoreValide(const EtatSets& e) {
    if (e.wo() && e.abandon()) return false;
    if (e.vainqueurDefaillant() && (e.wo() || e.abandon())) return false;
    if (e.abandon()) return true;
    const int n = e.nombreSets();
    for (int i = 0; i < n; ++i) {
        const int g = e.gagnant(i), a = e.autre(i);
        const int ecart = g > a ? g - a : a - g;
        if ((g >= e.jeu->seuilEcart || a >= e.jeu->seuilEcart) && ecart != 2) return false;
    }
    return true;
}

} // namespace vtrtypes
