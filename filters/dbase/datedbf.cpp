/*
 * Reads, checks, converts and formats YYYYMMDD texts by the Gregorian calendar. The parts are
 * taken by position, and day counts add the days before the year, the days before the month and
 * the day, with 1 January 1900 as day 0. Methods that return a date text write it into tampon_, so
 * the next such call on the same object overwrites it. IsDateValide is the full check; the getters
 * take the characters as they find them.
 */
#include "filters/dbase/datedbf.h"

#include "platform/clock.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace vtr::dbase {

const int CDateDbf::joursAvantMoisBissextile[12] = {0,   31,  60,  91,  121, 152,
                                                    182, 213, 244, 274, 305, 335};
const int CDateDbf::joursAvantMois[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

namespace {

const char* const nomsJours[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
const char* const nomsMois[12] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};

// The number written by the characters [debut, debut + n) of the date; the
// digits end at the first other character.
int nombre(const char* date, int debut, int n) {
    if (!date) return 0;
    int v = 0;
    // Walks to the start position first, so that a text ending before it gives 0 and is not read
    // past its end.
    for (int i = 0; i < debut; ++i)
        if (!date[i]) return 0;
    for (int i = debut; i < debut + n && date[i] >= '0' && date[i] <= '9'; ++i)
        v = v * 10 + (date[i] - '0');
    return v;
}

// mois must be 1 to 12, since it indexes the table.
int joursDuMois(int annee, int mois) {
    static const int jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mois == 2 && CDateDbf::IsBissextile(annee)) return 29;
    return jours[mois - 1];
}

// Adds to 365 days a year the leap days from 1900 up to the year before annee. For 1901, y is
// 1900: 365 + (475 - 474) - (19 - 18) + (4 - 4) = 365, as 1900 has no leap day.
long joursAvantAnnee(int annee) {
    long y = annee - 1;
    return 365L * (annee - 1900) + (y / 4 - 1899 / 4) - (y / 100 - 1899 / 100) +
           (y / 400 - 1899 / 400);
}

// Writes fixed widths of 4, 2 and 2 digits, highest digit first, so month 3 gives "03". tampon
// needs 9 bytes with the terminator.
void ecrireDate(char* tampon, int annee, int mois, int jour) {
    int valeurs[3] = {annee % 10000, mois % 100, jour % 100};
    int largeurs[3] = {4, 2, 2};
    char* p = tampon;
    for (int k = 0; k < 3; ++k)
        for (int e = largeurs[k] - 1, div = 1; e >= 0; --e, div = 1) {
            for (int q = 0; q < e; ++q)
                div *= 10;
            *p++ = static_cast<char>('0' + (valeurs[k] / div) % 10);
        }
    *p = '\0';
}

} // namespace

int CDateDbf::GetAnnee(const char* date) {
    return nombre(date, 0, 4);
}
int CDateDbf::GetMois(const char* date) {
    return nombre(date, 4, 2);
}

int CDateDbf::GetJour(const char* date, int type) {
    int jour = nombre(date, 6, 2);
    int mois = GetMois(date);
    int annee = GetAnnee(date);
    switch (type) {
    case 1: {
        // March counts as month 1, and January and February as months 11 and 12 of the year
        // before, which puts the leap day at the end of the counted year.
        int m = mois, y = annee;
        if (m < 3) {
            m += 10;
            y -= 1;
        } else {
            m -= 2;
        }
        // 77 is a multiple of 7 that only lifts the sum. For 20000101, m is 11 and y is 1999: 28 +
        // 1 + 99 + 24 + 4 - 38 + 77 = 195, and 195 % 7 = 6, a Saturday.
        int w =
            ((13 * m - 1) / 5 + jour + y % 100 + (y % 100) / 4 + y / 400 - 2 * (y / 100) + 77) % 7;
        return w < 0 ? w + 7 : w;
    }
    case 2:
        return jour;
    case 3:
        // A month out of range cannot index the tables, so the day alone comes back. 20240301
        // gives 60 + 1 = 61.
        if (mois < 1 || mois > 12) return jour;
        return (IsBissextile(annee) ? joursAvantMoisBissextile : joursAvantMois)[mois - 1] + jour;
    default:
        return -1;
    }
}

int CDateDbf::IsBissextile(int annee) {
    return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
}

int CDateDbf::IsDateValide(const char* date) {
    if (!date) return 0;
    // The terminator is no digit either, so a short text is refused here before date[8] is read.
    for (int i = 0; i < 8; ++i)
        if (date[i] < '0' || date[i] > '9') return 0;
    if (date[8] != '\0') return 0;
    int annee = GetAnnee(date), mois = GetMois(date), jour = GetJour(date, 2);
    if (annee == 0 || mois < 1 || mois > 12) return 0;
    return jour >= 1 && jour <= joursDuMois(annee, mois);
}

long CDateDbf::DateVersJours(const char* date) {
    int annee = GetAnnee(date);
    if (annee < 1900) return -1;
    // The day of the year starts at 1, hence the - 1: 19000101 gives 0 + 1 - 1 = 0.
    return joursAvantAnnee(annee) + GetJour(date, 3) - 1;
}

long CDateDbf::GetDernierJourMois(const char* date) {
    int annee = GetAnnee(date), mois = GetMois(date);
    if (mois < 1 || mois > 12) return -1;
    // The month's last day is written as a text and converted like any other, so years before 1900
    // give -1 here too. 19000215 becomes 19000228, day 58.
    char fin[9];
    ecrireDate(fin, annee, mois, joursDuMois(annee, mois));
    return DateVersJours(fin);
}

const char* CDateDbf::GetDateDuJour() {
    std::time_t t = static_cast<std::time_t>(vtr::now());
    std::tm tm{};
    // UTC stands in when the local time cannot be worked out.
    if (!localtime_r(&t, &tm)) gmtime_r(&t, &tm);
    ecrireDate(tampon_, tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return tampon_;
}

const char* CDateDbf::JoursVersDate(long jours) {
    if (jours < 0) jours = 0;
    // Dividing by 366 can only guess too early a year, and the loop then steps forward. Day 365
    // starts at 1900 and moves to 1901, whose first day it is.
    int annee = 1900 + static_cast<int>(jours / 366);
    while (joursAvantAnnee(annee + 1) <= jours)
        ++annee;
    long reste = jours - joursAvantAnnee(annee);
    const int* avant = IsBissextile(annee) ? joursAvantMoisBissextile : joursAvantMois;
    int mois = 12;
    // Goes back from December to the last month that starts on or before the remaining day.
    while (mois > 1 && avant[mois - 1] > reste)
        --mois;
    ecrireDate(tampon_, annee, mois, static_cast<int>(reste - avant[mois - 1]) + 1);
    return tampon_;
}

const char* CDateDbf::GetNomJour(int jour) {
    return jour >= 0 && jour < 7 ? nomsJours[jour] : "";
}
const char* CDateDbf::GetNomMois(int mois) {
    return mois >= 1 && mois <= 12 ? nomsMois[mois - 1] : "";
}

const char* CDateDbf::FormaterDate(const char* modele, const char* date) {
    // The result is built apart and copied at the end, so date may be the text an earlier call
    // left in tampon_.
    std::string r;
    std::string_view m = modele ? modele : "";
    int annee = GetAnnee(date), mois = GetMois(date), jour = GetJour(date, 2);
    auto deuxChiffres = [](int v) {
        char t[3] = {char('0' + (v / 10) % 10), char('0' + v % 10), 0};
        return std::string(t);
    };
    // "YYDDD" anywhere in the model replaces the whole result, and the model's other characters
    // are dropped: 20240301 gives "24061".
    if (m.find("YYDDD") != std::string_view::npos) {
        char t[8];
        std::snprintf(t, sizeof t, "%02d%03d", annee % 100, GetJour(date, 3) % 1000);
        r = t;
    } else {
        for (std::size_t i = 0; i < m.size();) {
            char c = m[i];
            if (c != 'D' && c != 'M' && c != 'Y') {
                r += c;
                ++i;
                continue;
            }
            std::size_t n = 1;
            while (i + n < m.size() && m[i + n] == c)
                ++n;
            i += n;
            // A run of Y of a length other than 2 or 4 adds nothing.
            if (c == 'Y') {
                if (n == 2)
                    r += deuxChiffres(annee % 100);
                else if (n == 4)
                    r += std::to_string(annee);
                continue;
            }
            int v = c == 'D' ? jour : mois;
            // For D the name is that of the weekday while the number is the day of the month: for
            // 20240301, "DD" gives "01" and "DDD" gives "Fri".
            std::string nomComplet = c == 'D' ? GetNomJour(GetJour(date, 1)) : GetNomMois(mois);
            if (n == 1)
                r += std::to_string(v);
            else if (n == 2)
                r += deuxChiffres(v);
            else if (n == 3)
                r += nomComplet.substr(0, 3);
            else
                r += nomComplet;
        }
    }
    // Fifty characters and the terminator fit into the 52 bytes of tampon_.
    if (r.size() > 50) r.resize(50);
    std::memcpy(tampon_, r.c_str(), r.size() + 1);
    return tampon_;
}

} // namespace vtr::dbase
