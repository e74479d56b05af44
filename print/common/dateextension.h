#pragma once
// A date object that a plug-in hands to a ranking-type object (for an age
// category: ICategorie::SetDates). Reference counted: a new object holds
// one reference, its creator's; the last Release frees it. Slot 11 is the
// extensions' own SetAujourdhui.

#include <cstdint>

#include "plugin-sdk/records.h"
#include "plugin-sdk/typesobjets.h"

namespace vtr::extension {

class CDateExtension final : public IDate {
public:
    // The calendar record: the nine fields of the C library's calendar
    // time (month 0-11, years since 1900).
    struct Calendrier {
        std::int32_t secondes = 0, minutes = 0, heures = 0, jour = 0, mois = 0, annees = 0,
                     jourSemaine = 0, jourAnnee = 0, heureEte = 0;
    };

    CDateExtension() = default;

    VTR_RESULT VTR_CALL QueryInterface(const void* iid, void** out) override;
    std::uint32_t VTR_CALL AddRef() override;
    std::uint32_t VTR_CALL Release() override;
    void VTR_CALL SetTexte(const char* text) override;
    void VTR_CALL SetJourMoisAnnee(std::int32_t day, std::int32_t month,
                                   std::int32_t year) override;
    void VTR_CALL Effacer() override;
    std::int32_t VTR_CALL GetJour() override;
    std::int32_t VTR_CALL GetMois() override;
    std::int32_t VTR_CALL GetAnnee() override;
    // "Sun Sep 16 01:03:52 1973\n", the C library's 26-character form.
    const char* VTR_CALL GetTexte() override;
    VTR_BOOL VTR_CALL IsVide() override;
    virtual CDateExtension* VTR_CALL SetAujourdhui();

    const Calendrier& calendrier() const { return cal_; }

private:
    ~CDateExtension() = default;

    std::uint32_t references_ = 1;
    Calendrier cal_;
    char texte_[64] = {};
};

// A new date from the tournament's start date; today when it has none.
CDateExtension* CreerDateTournoi(const DllTournoi& tournoi);
// A new date from the player's birth date (empty when he has none; the
// caller tests IsVide).
CDateExtension* CreerDateNaissance(const DllJoueur& joueur);

// Releases an IDate-derived object when the holder goes.
class DateTenue {
public:
    explicit DateTenue(CDateExtension* d) : d_(d) {}
    ~DateTenue() {
        if (d_) d_->Release();
    }
    DateTenue(const DateTenue&) = delete;
    DateTenue& operator=(const DateTenue&) = delete;
    CDateExtension* operator->() const { return d_; }
    CDateExtension* get() const { return d_; }

private:
    CDateExtension* d_;
};

} // namespace vtr::extension
