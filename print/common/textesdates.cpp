/*
 * Parses and formats dates and times of day held as text. Entier reads the numbers, Annee widens
 * short years, and JoursDepuisEpoque turns day, month and year into a day count. LireDate converts
 * that count back into a civil date, which is how impossible dates get normalised and how the
 * weekday is found. The day formatters rest on LireDate, while DecouperDate returns the parts as
 * written, apart from the year's century.
 */
#include "print/common/textesdates.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/clock.h"
#include "platform/twodigityear.h"

namespace vtr::extension {

namespace {

bool Blanc(char c) { return c == ' ' || c == '\t'; }

// The leading decimal number of a text after blanks, as atoi reads it but
// bounded so that no value overflows.
int Entier(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && Blanc(t[i]))
        ++i;
    bool negatif = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negatif = t[i++] == '-';
    long long v = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        // Once v reaches 100000000 further digits are skipped, so the largest result is 999999999,
        // which fits an int. A text without digits gives 0.
        if (v < 100000000) v = v * 10 + (t[i] - '0');
        ++i;
    }
    return static_cast<int>(negatif ? -v : v);
}

// Only 0 to 99 is widened; negative years and those of three or more digits pass unchanged.
int Annee(int a) { return a >= 0 && a <= 99 ? vtr::expandTwoDigitYear(a) : a; }

constexpr const char* kJoursCourts[7] = {"Di", "Lu", "Ma", "Me", "Je", "Ve", "Sa"};
constexpr const char* kJoursLongs[7] = {"Dimanche", "Lundi",    "Mardi", "Mercredi",
                                        "Jeudi",    "Vendredi", "Samedi"};

} // namespace

long long JoursDepuisEpoque(int jour, int mois, int annee) {
    using namespace std::chrono;
    // Months outside 1-12 carry into the year, days into the month.
    long long m0 = static_cast<long long>(mois) - 1;
    // Division rounding down, for negative months too. Month 14 of 2006 has m0 = 13, giving 2007
    // and February; month 0 has m0 = -1, giving the year before and December.
    long long a = annee + (m0 >= 0 ? m0 / 12 : (m0 - 11) / 12);
    m0 -= (m0 >= 0 ? m0 / 12 : (m0 - 11) / 12) * 12;
    // Keeps the year inside what std::chrono::year can hold.
    if (a < -30000) a = -30000;
    if (a > 30000) a = 30000;
    const sys_days debut = year_month_day{year{static_cast<int>(a)},
                                          month{static_cast<unsigned>(m0 + 1)}, day{1}};
    // The day is added as a plain count, so it may run past the month: 31/02/2007 is 1 February
    // plus 30 days, 3 March.
    return debut.time_since_epoch().count() + static_cast<long long>(jour) - 1;
}

int DecouperDate(std::string_view texte, int& jour, int& mois, int& annee) {
    jour = 1;
    mois = 1;
    annee = 1900;
    std::size_t debut = 0;
    while (debut < texte.size() && Blanc(texte[debut]))
        ++debut;
    if (debut == texte.size()) return 0;
    texte = texte.substr(debut);
    // Slashes are sought from the left: "3/2007" gives month 3 and year 2007, with the day left at
    // 1. A third slash falls into the year's text, where Entier stops.
    const std::size_t s1 = texte.find('/');
    if (s1 == std::string_view::npos) {
        annee = Annee(Entier(texte));
        return 1;
    }
    const std::size_t s2 = texte.find('/', s1 + 1);
    if (s2 == std::string_view::npos) {
        mois = Entier(texte.substr(0, s1));
        annee = Annee(Entier(texte.substr(s1 + 1)));
        return 2;
    }
    jour = Entier(texte.substr(0, s1));
    mois = Entier(texte.substr(s1 + 1, s2 - s1 - 1));
    annee = Annee(Entier(texte.substr(s2 + 1)));
    return 3;
}

bool LireDate(std::string_view texte, DateCivile& date) {
    const std::size_t s2 = texte.rfind('/');
    // With the slash at position 0, s2 - 1 would wrap round and the next search would cover the
    // whole text. On false the caller's date is untouched.
    if (s2 == std::string_view::npos || s2 == 0) return false;
    const std::size_t s1 = texte.rfind('/', s2 - 1);
    if (s1 == std::string_view::npos) return false;
    const int j = Entier(texte.substr(0, s1));
    const int m = Entier(texte.substr(s1 + 1, s2 - s1 - 1));
    const int a = Annee(Entier(texte.substr(s2 + 1)));
    using namespace std::chrono;
    const long long n = JoursDepuisEpoque(j, m, a);
    const sys_days jours{days{n}};
    const year_month_day ymd{jours};
    date.jour = static_cast<int>(static_cast<unsigned>(ymd.day()));
    date.mois = static_cast<int>(static_cast<unsigned>(ymd.month()));
    date.annee = static_cast<int>(ymd.year());
    date.jourSemaine = static_cast<int>(weekday{jours}.c_encoding());
    // Counted from 1 January of the normalised year, so 1 March 2007 gives 59.
    date.jourAnnee = static_cast<int>(
        n - JoursDepuisEpoque(1, 1, date.annee));
    return true;
}

void FormaterJourCourt(std::string& texte) {
    DateCivile d;
    if (texte.empty() || !LireDate(texte, d)) return;
    char tampon[48];
    // LireDate leaves the weekday in 0-6, so the table index holds. "31/02/2007" becomes "Sa
    // 03/03".
    std::snprintf(tampon, sizeof tampon, "%s %02d/%02d", kJoursCourts[d.jourSemaine], d.jour,
                  d.mois);
    texte = tampon;
}

std::string FormaterJourLong(std::string_view texte) {
    DateCivile d;
    if (texte.empty() || !LireDate(texte, d)) return std::string(texte);
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%s %02d/%02d/%d", kJoursLongs[d.jourSemaine], d.jour,
                  d.mois, d.annee);
    return tampon;
}

void FormaterHeure(std::string& texte) {
    // An "h" wins over a colon wherever they stand. Nothing after it reads as 0 minutes, so "9h"
    // gives "09:00".
    std::size_t coupure = texte.find('h');
    if (coupure == std::string::npos) coupure = texte.find(':');
    if (coupure == std::string::npos) return;
    int h = Entier(std::string_view(texte).substr(0, coupure));
    int m = Entier(std::string_view(texte).substr(coupure + 1));
    // Values that do not fit two digits become 0.
    if (h < 0 || h > 99) h = 0;
    if (m < 0 || m > 99) m = 0;
    char tampon[24];
    std::snprintf(tampon, sizeof tampon, "%02d:%02d", h, m);
    texte = tampon;
}

std::string GetDateDuJour() {
    const std::time_t t = static_cast<std::time_t>(vtr::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    char tampon[48];
    // The tm structure counts months from 0 and years from 1900, hence the two corrections.
    std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d", tm.tm_mday, tm.tm_mon + 1,
                  tm.tm_year + 1900);
    return tampon;
}

} // namespace vtr::extension
