/*
 * Packs a table-tennis score into eleven bytes and back, and passes that layout with the game's
 * description to the shared score code, which creates the object.
 */
#include "types/tt/scorett.h"

namespace vtrtypes {
namespace {

void ecrire(const EtatSets& s, std::uint8_t* b) {
    for (int i = 0; i < EtatSets::kSets; ++i) {
        // Set 4 lands in bytes 8 and 9, just below the flags.
        b[2 * i] = s.jeux[i][0];
        b[2 * i + 1] = s.jeux[i][1];
    }
    b[10] = s.drapeaux;
}

void lire(const std::uint8_t* b, EtatSets& s) {
    for (int i = 0; i < EtatSets::kSets; ++i) {
        s.jeux[i][0] = b[2 * i];
        s.jeux[i][1] = b[2 * i + 1];
    }
    s.drapeaux = b[10];
}

} // namespace

const Jeu kJeuTennisDeTable{11, 21, false, 22, 50, "/\\.,-=", " \t_"};
const FormeScore kFormeScoreTt{kJeuTennisDeTable, 11, ecrire, lire};

void* creerScoreTt(const ContexteObjets&) {
    return Score::creer(kFormeScoreTt, kReglesTennis, &kReglesEquipes);
}

} // namespace vtrtypes
