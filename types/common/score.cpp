#include "types/common/score.h"

#include <new>

#include "types/common/archive.h"

namespace vtrtypes {
namespace {

Tampon<64> tamponTexte;

// The rules read the format's key (format G is key 32, not its position 6).
std::uint8_t cleDe(IFormatMatch* format) {
    return format ? static_cast<std::uint8_t>(format->GetCle()) : 0;
}

} // namespace

void* Score::creer(const ReglesScore& regles) {
    auto* s = new (std::nothrow) Score(regles);
    return s ? s->Principal() : nullptr;
}

VTR_BOOL Score::SetTexte(const char* text, VTR_BOOL walkover, VTR_BOOL retired,
                         VTR_BOOL winnerDefaulted) {
    etat_ = lireTexteScore(text, walkover, retired, winnerDefaulted, nonLu_);
    return 1;
}

IScore* Score::Copier(IScore* other) {
    if (!other) return Effacer();
    const auto* o = static_cast<Score*>(other);
    etat_ = o->etat_;
    nonLu_ = o->nonLu_;
    return this;
}

IScore* Score::Effacer() {
    etat_ = EtatScore{};
    nonLu_ = false;
    return this;
}

void Score::Serialize(IArchive* archive) {
    if (!archive) return;
    std::uint8_t b[6];
    if (enregistre(archive)) {
        for (int i = 0; i < EtatScore::kSets; ++i)
            b[i] = etat_.sets[i];
        b[5] = etat_.drapeaux;
        archive->Write(b, 6);
        return;
    }
    lireExact(archive, b, 6);
    for (int i = 0; i < EtatScore::kSets; ++i)
        etat_.sets[i] = b[i];
    etat_.drapeaux = b[5];
    nonLu_ = false;
}

const char* Score::GetTexte() {
    tamponTexte.vider();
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
    return etat_.nombreSets() - 1;
}

std::int32_t Score::GetDifferenceSets(VTR_BOOL winner, IFormatMatch* format, VTR_BOOL) {
    return regles_.differenceSets(etat_, winner != 0, cleDe(format));
}

std::int32_t Score::GetDifferenceJeux(VTR_BOOL winner, IFormatMatch* format, VTR_BOOL) {
    return regles_.differenceJeux(etat_, winner != 0, cleDe(format));
}

std::int32_t Score::GetPoints(VTR_BOOL winner, IFormatMatch* format, VTR_BOOL) {
    return regles_.points(etat_, winner != 0, cleDe(format));
}

} // namespace vtrtypes
