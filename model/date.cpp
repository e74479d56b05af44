/*
 * Keeps a calendar date packed in one integer and does its arithmetic through the system's local
 * time. The day, the month and the year have their own bits, and a date may be empty or a year
 * alone. Differences and shifts of days turn the date into a time at noon, work in seconds and
 * convert back, while comparisons use the packed value directly. Text goes in and out as
 * day/month/year or as the year alone.
 */
#include "model/date.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "model/chaines.h"
#include "model/nombres.h"
#include "platform/clock.h"
#include "platform/twodigityear.h"

namespace {

constexpr std::int64_t kJour = 86400;
constexpr std::uint32_t kIdJourSemaine = 5090; // + 1 (Sunday) to 7
constexpr std::uint32_t kIdMois = 5097;        // + 1 to 12

// Noon rather than midnight: a daylight-saving change never moves noon
// into another day.
std::tm midi(int jour, int mois, int annee) {
    std::tm tm{};
    tm.tm_mday = jour;
    tm.tm_mon = mois - 1;
    tm.tm_year = annee - 1900;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    return tm;
}

} // namespace

// The day takes bits 0 to 4, the month 5 to 8, the year 16 to 30: 15/03/2024 is 15 + 96 + 2024 *
// 65536 = 132644975. With the year on top, comparing packed values compares dates. Values too
// large are masked, so callers check ranges first.
CDate::CDate(int jour, int mois, int annee)
    : m_date((static_cast<std::uint32_t>(jour) & 0x1F) |
             ((static_cast<std::uint32_t>(mois) & 0x0F) << 5) |
             ((static_cast<std::uint32_t>(annee) & 0x7FFF) << 16)) {}

CDate::CDate(std::int64_t temps) {
    const std::time_t t = static_cast<std::time_t>(temps);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return;
    const long annee = static_cast<long>(tm.tm_year) + 1900;
    if (annee < 0 || annee > 0x7FFF) return;
    *this = CDate(tm.tm_mday, tm.tm_mon + 1, static_cast<int>(annee));
}

CDate CDate::Aujourdhui() {
    return CDate(vtr::now());
}

// Empty dates and years alone are valid, but a day without a month, or the reverse, is not. Days
// are checked against 31, not against the length of the month.
bool CDate::IsValide() const {
    if (m_date == 0) return true;
    const int annee = GetAnnee();
    if (annee < 1901 || annee > 2050) return false;
    const int jour = GetJour();
    const int mois = GetMois();
    if (jour == 0 && mois == 0) return true;
    return mois >= 1 && mois <= 12 && jour >= 1 && jour <= 31;
}

bool CDate::IsComplete() const {
    return m_date != 0 && IsValide() && GetJour() != 0 && GetMois() != 0;
}

std::int64_t CDate::GetTime() const {
    std::tm tm = midi(GetJour(), GetMois(), GetAnnee());
    return static_cast<std::int64_t>(std::mktime(&tm));
}

// mktime fills in the weekday, counted from 0 for Sunday. A date without a day or month gives 1,
// as a Sunday does.
int CDate::GetJourSemaine() const {
    if (GetJour() == 0 || GetMois() == 0) return 1;
    std::tm tm = midi(GetJour(), GetMois(), GetAnnee());
    std::mktime(&tm);
    return tm.tm_wday + 1;
}

std::string CDate::GetNomJour() const {
    return Chaine(kIdJourSemaine + GetJourSemaine());
}

std::string CDate::GetNomMois() const {
    const int mois = GetMois();
    if (mois < 1 || mois > 12) return {};
    return Chaine(kIdMois + static_cast<std::uint32_t>(mois));
}

int CDate::GetNombreJours() const {
    if (!IsComplete()) return 0;
    const int mois = GetMois();
    // The last day of a month is the day before the first of the next. For February 2024, 1 March
    // less 86400 seconds is 29 February, hence 29; December goes through January of the next year.
    const CDate premier = mois == 12 ? CDate(1, 1, GetAnnee() + 1) : CDate(1, mois + 1, GetAnnee());
    // Straight through the time value: the day after 31 December 2050 is
    // no longer a valid date, and operator- would leave it as it is.
    return CDate(premier.GetTime() - kJour).GetJour();
}

int CDate::GetEcart(const CDate& autre) const {
    if (!IsComplete()) return 0;
    std::int64_t d = GetTime() - autre.GetTime();
    // An hour's bias keeps a daylight-saving change from losing a day.
    d += m_date < autre.m_date ? -3600 : 3600;
    // The division truncates toward zero, so the bias follows the sign. Over a 23-hour day, 82800
    // + 3600 gives 1 and -82800 - 3600 gives -1; the same date gives 3600 / 86400 = 0.
    const std::int64_t jours = d / kJour;
    return static_cast<int>(std::clamp<std::int64_t>(
        jours, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

CDate CDate::operator+(int n) const {
    // An empty date or a year alone has no day to count from and comes back unchanged.
    if (n == 0 || !IsComplete()) return *this;
    return CDate(GetTime() + static_cast<std::int64_t>(n) * kJour);
}

CDate CDate::operator-(int n) const {
    if (n == 0 || !IsComplete()) return *this;
    return CDate(GetTime() - static_cast<std::int64_t>(n) * kJour);
}

CDate& CDate::operator+=(int n) {
    return *this = *this + n;
}

std::string CDate::GetTexte() const {
    std::string texte;
    const int annee = GetAnnee();
    if (annee == 0) return texte;
    if (GetJour() != 0 && GetMois() != 0) {
        vtr::AjouterEntier(texte, GetJour(), 2);
        texte += '/';
        vtr::AjouterEntier(texte, GetMois(), 2);
        texte += '/';
    }
    vtr::AjouterEntier(texte, annee, 4);
    return texte;
}

void CDate::SetTexte(std::string_view texte) {
    // Cleared first, so that a text refused further down leaves an empty date rather than the
    // previous one.
    m_date = 0;
    if (texte.empty()) return;
    // Letting through digits and slashes alone also excludes signs, so the upper bounds checked
    // below are enough.
    for (const char c : texte)
        if ((c < '0' || c > '9') && c != '/') return;

    std::int64_t jour = 0, mois = 0, annee;
    const auto barre1 = texte.find('/');
    if (barre1 == std::string_view::npos) {
        // Without a slash the text is a year alone, and day and month stay 0.
        annee = vtr::LireEntier(texte);
    } else {
        const auto barre2 = texte.find('/', barre1 + 1);
        // A single slash is refused, since it does not tell which field is absent.
        if (barre2 == std::string_view::npos) return;
        jour = vtr::LireEntier(texte.substr(0, barre1));
        mois = vtr::LireEntier(texte.substr(barre1 + 1, barre2 - barre1 - 1));
        annee = vtr::LireEntier(texte.substr(barre2 + 1));
    }
    // Out-of-range fields are refused rather than wrapped into their bits,
    // which made a typed 33/01 the 1st of January.
    if (jour > 31 || mois > 12 || annee > 0x7FFF) return;
    *this = CDate(static_cast<int>(jour), static_cast<int>(mois),
                  vtr::expandTwoDigitYear(static_cast<int>(annee)));
}
