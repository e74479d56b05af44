/*
 * Converts a score between its packed bytes and the sets the rules work on, and packs a score
 * text.
 */
#include "types/common/etatscore.h"

namespace vtrtypes {

EtatScore::operator EtatSets() const {
    EtatSets s;
    for (int i = 0; i < kSets; ++i) {
        s.jeux[i][0] = sets[i] & 0x0F;
        s.jeux[i][1] = static_cast<std::uint8_t>(sets[i] >> 4);
    }
    s.drapeaux = drapeaux;
    return s;
}

EtatScore EtatScore::depuis(const EtatSets& s) {
    EtatScore e;
    // Masking keeps only 4 bits a side, so 16 would be stored as 0; a 6/4 set packs to 0x46.
    for (int i = 0; i < kSets; ++i)
        e.sets[i] = static_cast<std::uint8_t>((s.jeux[i][0] & 0x0F) | (s.jeux[i][1] & 0x0F) << 4);
    e.drapeaux = s.drapeaux;
    return e;
}

EtatScore lireTexteScore(const char* texte, bool wo, bool abandon, bool vainqueurDefaillant,
                         bool& nonLu) {
    EtatSets s = lireSets(texte, kJeuTennis, nonLu);
    s.drapeaux = drapeauxScore(wo, abandon, vainqueurDefaillant);
    return EtatScore::depuis(s);
}

} // namespace vtrtypes
