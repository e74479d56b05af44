/*
 * Keeps a calendar date in the C library's form, months from 0 and years from 1900, and gives it
 * out in everyday numbers. A text passes through DecouperDate to SetJourMoisAnnee, which works out
 * the days of the week and year, while SetAujourdhui fills the same record from the clock. The two
 * creation functions return an object whose single reference the caller must release.
 */
#include "print/common/dateextension.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/clock.h"
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"

namespace vtr::extension {

VTR_RESULT VTR_CALL CDateExtension::QueryInterface(const void*, void** out) {
    if (out) *out = nullptr;
    return VTR_E_NOINTERFACE;
}

std::uint32_t VTR_CALL CDateExtension::AddRef() { return ++references_; }

std::uint32_t VTR_CALL CDateExtension::Release() {
    if (--references_ == 0) {
        delete this;
        // The count went with the object, so the answer has to be a literal 0.
        return 0;
    }
    return references_;
}

void VTR_CALL CDateExtension::SetTexte(const char* text) {
    // Parts that DecouperDate leaves alone stay at 1 January 1900, a year IsVide takes as empty.
    int j = 1, m = 1, a = 1900;
    DecouperDate(text ? std::string_view(text) : std::string_view(), j, m, a);
    SetJourMoisAnnee(j, m, a);
}

void VTR_CALL CDateExtension::SetJourMoisAnnee(std::int32_t day, std::int32_t month,
                                              std::int32_t year) {
    // Starting from a cleared record sets the time to midnight and leaves both derived days at 0
    // when the day or month is out of range.
    cal_ = Calendrier{};
    cal_.jour = static_cast<std::int16_t>(day);
    cal_.mois = static_cast<std::int16_t>(month) - 1;
    cal_.annees = static_cast<std::int16_t>(year) - 1900;
    if (cal_.jour >= 1 && cal_.jour <= 31 && cal_.mois >= 0 && cal_.mois < 12) {
        const long long n = JoursDepuisEpoque(cal_.jour, cal_.mois + 1, cal_.annees + 1900);
        // The epoch began on a Thursday, so n = 0 gives (0 + 7 + 4) % 7 = 4; the added 7 keeps
        // earlier dates from going negative, n = -1 giving 3.
        cal_.jourSemaine = static_cast<std::int32_t>(((n % 7) + 7 + 4) % 7);
        cal_.jourAnnee = static_cast<std::int32_t>(n - JoursDepuisEpoque(1, 1, cal_.annees + 1900));
    }
}

void VTR_CALL CDateExtension::Effacer() { cal_ = Calendrier{}; }

std::int32_t VTR_CALL CDateExtension::GetJour() { return cal_.jour; }
std::int32_t VTR_CALL CDateExtension::GetMois() { return cal_.mois + 1; }
std::int32_t VTR_CALL CDateExtension::GetAnnee() { return cal_.annees + 1900; }

const char* VTR_CALL CDateExtension::GetTexte() {
    static constexpr const char* jours[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* mois[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int js = cal_.jourSemaine >= 0 && cal_.jourSemaine < 7 ? cal_.jourSemaine : 0;
    // An out-of-range month is stored as it came, so the index must be checked before the table is
    // read.
    const int ms = cal_.mois >= 0 && cal_.mois < 12 ? cal_.mois : 0;
    std::snprintf(texte_, sizeof texte_, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", jours[js], mois[ms],
                  cal_.jour % 100, cal_.heures % 100, cal_.minutes % 100, cal_.secondes % 100,
                  (cal_.annees + 1900) % 100000);
    // The text sits in the object: the next GetTexte overwrites it and the last Release ends it.
    return texte_;
}

VTR_BOOL VTR_CALL CDateExtension::IsVide() { return cal_.annees == 0 ? 1 : 0; }

CDateExtension* VTR_CALL CDateExtension::SetAujourdhui() {
    const std::time_t t = static_cast<std::time_t>(vtr::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    cal_.secondes = tm.tm_sec;
    cal_.minutes = tm.tm_min;
    cal_.heures = tm.tm_hour;
    cal_.jour = tm.tm_mday;
    cal_.mois = tm.tm_mon;
    cal_.annees = tm.tm_year;
    cal_.jourSemaine = tm.tm_wday;
    cal_.jourAnnee = tm.tm_yday;
    cal_.heureEte = tm.tm_isdst > 0 ? 1 : 0;
    return this;
}

CDateExtension* CreerDateTournoi(const DllTournoi& tournoi) {
    auto* d = new CDateExtension;
    const std::string debut(Texte(tournoi.debut));
    d->SetTexte(debut.c_str());
    if (d->IsVide()) d->SetAujourdhui();
    return d;
}

CDateExtension* CreerDateNaissance(const DllJoueur& joueur) {
    auto* d = new CDateExtension;
    const std::string naissance(Texte(joueur.naissance));
    d->SetTexte(naissance.c_str());
    return d;
}

} // namespace vtr::extension
