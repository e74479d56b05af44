#pragma once
// The score of one match (or, in team events, of one encounter), in the
// stored form and the game of its kind.

#include <cstdint>

#include "plugin-sdk/objetcompte.h"
#include "types/common/etatsets.h"
#include "types/common/fabrique.h"
#include "types/common/reglesscore.h"

namespace vtrtypes {

// How a kind of score is written and stored.
struct FormeScore {
    static constexpr std::uint32_t kMaxOctets = 11;
    const Jeu& jeu;
    std::uint32_t longueur; // bytes stored, kMaxOctets at most
    void (*ecrire)(const EtatSets&, std::uint8_t* octets);
    void (*lire)(const std::uint8_t* octets, EtatSets&);
};

// Tennis: the five set bytes of EtatScore, then the flags.
extern const FormeScore kFormeTennis;

class Score final : public VtrObjetCompte<Score, IScore> {
public:
    // reglesEquipes: the rules the team flag selects; null where the flag
    // is not read.
    Score(const FormeScore& forme, const ReglesScore& regles, const ReglesScore* reglesEquipes)
        : forme_(forme), regles_(regles), reglesEquipes_(reglesEquipes) {
        etat_.jeu = &forme.jeu;
    }
    // A tennis score under the given rules.
    static void* creer(const ReglesScore& regles);
    static void* creer(const FormeScore& forme, const ReglesScore& regles,
                       const ReglesScore* reglesEquipes);

    VTR_BOOL VTR_CALL SetTexte(const char* text, VTR_BOOL walkover, VTR_BOOL retired,
                               VTR_BOOL winnerDefaulted) override;
    IScore* VTR_CALL Copier(IScore* other) override;
    IScore* VTR_CALL Effacer() override;
    void VTR_CALL Serialize(IArchive* archive) override;
    const char* VTR_CALL GetTexte() override;
    const char* VTR_CALL GetSets() override;
    VTR_BOOL VTR_CALL IsVide() override;
    VTR_BOOL VTR_CALL IsValide() override;
    VTR_BOOL VTR_CALL IsWO() override;
    VTR_BOOL VTR_CALL IsAbandon() override;
    VTR_BOOL VTR_CALL IsVainqueurDefaillant() override;
    std::int32_t VTR_CALL GetDernierSet() override;
    std::int32_t VTR_CALL GetDifferenceSets(VTR_BOOL winner, IFormatMatch* format,
                                            VTR_BOOL team) override;
    std::int32_t VTR_CALL GetDifferenceJeux(VTR_BOOL winner, IFormatMatch* format,
                                            VTR_BOOL team) override;
    std::int32_t VTR_CALL GetPoints(VTR_BOOL winner, IFormatMatch* format, VTR_BOOL team) override;

    const EtatSets& etat() const { return etat_; }

private:
    const ReglesScore& regles(VTR_BOOL team) const {
        return team && reglesEquipes_ ? *reglesEquipes_ : regles_;
    }

    const FormeScore& forme_;
    const ReglesScore& regles_;
    const ReglesScore* reglesEquipes_;
    EtatSets etat_;
    // Set by a text whose digits were not all read; not stored, since the
    // callers refuse an invalid score before keeping it.
    bool nonLu_ = false;
};

} // namespace vtrtypes
