#pragma once
// The host's date handed to ICategorie::SetDates. Reference counted from a
// first reference held by its creator, so a plug-in's AddRef/Release pair
// can never free a date still in use.

#include "model/date.h"
#include "plugin-sdk/typesobjets.h"

class CObjetDate final : public IDate {
public:
    // Lives on the heap only; the creator holds the first reference.
    static CObjetDate* Creer(const CDate& date = CDate());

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
    const char* VTR_CALL GetTexte() override;
    VTR_BOOL VTR_CALL IsVide() override;
    // The main program's own slot: copies the date of another host date.
    virtual void VTR_CALL Copier(IDate* other);

    const CDate& GetDate() const { return m_date; }

private:
    explicit CObjetDate(const CDate& date) : m_date(date) {}
    ~CObjetDate() = default;

    std::uint32_t m_compte = 1;
    CDate m_date;
    std::string m_texte;
};

// Holds the creator's reference of a host date.
class CRefDate {
public:
    explicit CRefDate(const CDate& date) : m_p(CObjetDate::Creer(date)) {}
    ~CRefDate() { m_p->Release(); }
    CRefDate(const CRefDate&) = delete;
    CRefDate& operator=(const CRefDate&) = delete;
    CObjetDate* get() const { return m_p; }

private:
    CObjetDate* m_p;
};
