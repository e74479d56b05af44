/*
 * Keeps one match score as an EtatSets and answers questions about it from that state. The state
 * comes in as text through SetTexte, as bytes through Serialize or from another score through
 * Copier. The FormeScore fixes the game and the stored bytes, while the ReglesScore tables give
 * the differences and points. The state must keep pointing at the game of its own form, because
 * completer reads the set lengths through etat_.jeu.
 */
#include "types/common/score.h"

#include <new>

#include "types/common/archive.h"
#include "types/common/etatscore.h"

namespace vtrtypes {
namespace {

// Shared by all scores and by both GetTexte and GetSets, so a call to either one overwrites the
// text the other returned.
Tampon<64> tamponTexte;

// The rules read the format's key (format G is key 32, not its position 6).
std::uint8_t cleDe(IFormatMatch* format) {
    // Without a format the key is 0: two normal sets win, and no set is replaced by a tie-break.
    return format ? static_cast<std::uint8_t>(format->GetCle()) : 0;
}

void ecrireTennis(const EtatSets& s, std::uint8_t* b) {
    const EtatScore e = EtatScore::depuis(s);
    for (int i = 0; i < EtatScore::kSets; ++i)
        b[i] = e.sets[i];
    b[5] = e.drapeaux;
}

void lireTennis(const std::uint8_t* b, EtatSets& s) {
    EtatScore e;
    for (int i = 0; i < EtatScore::kSets; ++i)
        e.sets[i] = b[i];
    e.drapeaux = b[5];
    s = e;
}

} // namespace

const FormeScore kFormeTennis{kJeuTennis, 6, ecrireTennis, lireTennis};

void* Score::creer(const ReglesScore& regles) {
    return creer(kFormeTennis, regles, nullptr);
}

void* Score::creer(const FormeScore& forme, const ReglesScore& regles,
                   const ReglesScore* reglesEquipes) {
    auto* s = new (std::nothrow) Score(forme, regles, reglesEquipes);
    return s ? s->Principal() : nullptr;
}

VTR_BOOL Score::SetTexte(const char* text, VTR_BOOL walkover, VTR_BOOL retired,
                         VTR_BOOL winnerDefaulted) {
    etat_ = lireSets(text, forme_.jeu, nonLu_);
    // Set after the sets, since the assignment above replaces the whole state. The result is 1
    // even for a text not fully read; IsValide is what reports that.
    etat_.drapeaux = drapeauxScore(walkover, retired, winnerDefaulted);
    return 1;
}

IScore* Score::Copier(IScore* other) {
    if (!other) return Effacer();
    const auto* o = static_cast<Score*>(other);
    etat_ = o->etat_;
    // The copied state carries the other score's game pointer, so it is turned back to this form's
    // game.
    etat_.jeu = &forme_.jeu;
    nonLu_ = o->nonLu_;
    return this;
}

IScore* Score::Effacer() {
    etat_ = EtatSets{};
    etat_.jeu = &forme_.jeu;
    nonLu_ = false;
    return this;
}

void Score::Serialize(IArchive* archive) {
    if (!archive) return;
    // Sized for the longest form; longueur, not the array size, decides how many bytes are written
    // or read.
    std::uint8_t b[FormeScore::kMaxOctets] = {};
    if (enregistre(archive)) {
        forme_.ecrire(etat_, b);
        archive->Write(b, forme_.longueur);
        return;
    }
    lireExact(archive, b, forme_.longueur);
    forme_.lire(b, etat_);
    // The game is not among the stored bytes and has to be set again after reading.
    etat_.jeu = &forme_.jeu;
    nonLu_ = false;
}

const char* Score::GetTexte() {
    tamponTexte.vider();
    // A walkover hides any sets and shows its mark alone, while a retirement keeps them and adds
    // "Ab". GetSets writes neither mark.
    if (etat_.wo()) {
        tamponTexte.ajouter("W.O.");
        return tamponTexte.c_str();
    }
    ecrireSets(etat_, tamponTexte);
    if (etat_.abandon()) tamponTexte.ajouter("Ab");
    return tamponTexte.c_str();
}

const char* Score::GetSets() {
    tamponTexte.vider();
    ecrireSets(etat_, tamponTexte);
    return tamponTexte.c_str();
}

VTR_BOOL Score::IsVide() {
    return etat_.vide();
}
VTR_BOOL Score::IsValide() {
    return !nonLu_ && scoreValide(etat_);
}
VTR_BOOL Score::IsWO() {
    return etat_.wo();
}
VTR_BOOL Score::IsAbandon() {
    return etat_.abandon();
}
VTR_BOOL Score::IsVainqueurDefaillant() {
    return etat_.vainqueurDefaillant();
}
std::int32_t Score::GetDernierSet() {
    // A zero-based index, so a score without sets gives -1.
    return etat_.nombreSets() - 1;
}

std::int32_t Score::GetDifferenceSets(VTR_BOOL winner, IFormatMatch* format, VTR_BOOL team) {
    return regles(team).differenceSets(etat_, winner != 0, cleDe(format));
}

std::int32_t Score::GetDifferenceJeux(VTR_BOOL winner, IFormatMatch* format, VTR_BOOL team) {
    return regles(team).differenceJeux(etat_, winner != 0, cleDe(format));
}

std::int32_t Score::GetPoints(VTR_BOOL winner, IFormatMatch* format, VTR_BOOL team) {
    return regles(team).points(etat_, winner != 0, cleDe(format));
}

} // namespace vtrtypes
