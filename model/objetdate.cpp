/*
 * Wraps a CDate in a reference-counted object whose methods are called through an interface. The
 * count starts at 1 for the creator, and the Release that brings it to 0 deletes the object, so
 * its pointer is dead from then on.
 */
#include "model/objetdate.h"

CObjetDate* CObjetDate::Creer(const CDate& date) { return new CObjetDate(date); }

VTR_RESULT VTR_CALL CObjetDate::QueryInterface(const void*, void** out) {
    if (out) *out = nullptr;
    return VTR_E_NOINTERFACE;
}

std::uint32_t VTR_CALL CObjetDate::AddRef() { return ++m_compte; }

std::uint32_t VTR_CALL CObjetDate::Release() {
    if (m_compte == 0) return 0; // an extra Release must not free twice
    if (--m_compte == 0) {
        delete this;
        return 0;
    }
    return m_compte;
}

void VTR_CALL CObjetDate::SetTexte(const char* text) { m_date.SetTexte(text ? text : ""); }

void VTR_CALL CObjetDate::SetJourMoisAnnee(std::int32_t day, std::int32_t month,
                                           std::int32_t year) {
    m_date = CDate(day, month, year);
}

void VTR_CALL CObjetDate::Effacer() { m_date = CDate(); }
std::int32_t VTR_CALL CObjetDate::GetJour() { return m_date.GetJour(); }
std::int32_t VTR_CALL CObjetDate::GetMois() { return m_date.GetMois(); }
std::int32_t VTR_CALL CObjetDate::GetAnnee() { return m_date.GetAnnee(); }

const char* VTR_CALL CObjetDate::GetTexte() {
    // The text is kept in a member so that the returned pointer outlives the call; it holds until
    // the next GetTexte or the end of the object.
    m_texte = m_date.GetTexte();
    return m_texte.c_str();
}

VTR_BOOL VTR_CALL CObjetDate::IsVide() { return m_date.IsVide() ? 1 : 0; }

void VTR_CALL CObjetDate::Copier(IDate* other) {
    // Only host dates carry this slot; anything else is read through the
    // common part of the interface.
    if (!other) return;
    // An empty source gives a default date, without going through its day, month and year.
    if (other->IsVide()) {
        m_date = CDate();
        return;
    }
    m_date = CDate(other->GetJour(), other->GetMois(), other->GetAnnee());
}
