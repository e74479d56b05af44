#pragma once
// The score of one match (or, in team events, of one encounter).

#include "plugin-sdk/objetcompte.h"
#include "types/common/etatscore.h"
#include "types/common/fabrique.h"
#include "types/common/reglesscore.h"

namespace vtrtypes {

class Score final : public VtrObjetCompte<Score, IScore> {
public:
    explicit Score(const ReglesScore& regles) : regles_(regles) {}
    static void* creer(const ReglesScore& regles);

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
    // The team flag belongs to the table-tennis types; tennis reads none.
    std::int32_t VTR_CALL GetDifferenceSets(VTR_BOOL winner, IFormatMatch* format,
                                            VTR_BOOL team) override;
    std::int32_t VTR_CALL GetDifferenceJeux(VTR_BOOL winner, IFormatMatch* format,
                                            VTR_BOOL team) override;
    std::int32_t VTR_CALL GetPoints(VTR_BOOL winner, IFormatMatch* format, VTR_BOOL team) override;

    const EtatScore& etat() const { return etat_; }

private:
    const ReglesScore& regles_;
    EtatScore etat_;
    // Set by a text whose digits were not all read; not stored, since the
    // callers refuse an invalid score before keeping it.
    bool nonLu_ = false;
};

} // namespace vtrtypes
