#pragma once
// Dates of dBASE tables: texts YYYYMMDD. Results that are texts live in a
// static buffer of the object, valid until the next call.

namespace vtr::dbase {

class CDateDbf {
public:
    static int GetAnnee(const char* date);
    static int GetMois(const char* date);
    // Kind 1: day of the week (0 = Sunday); 2: day of the month; 3: day of
    // the year; any other kind: -1.
    static int GetJour(const char* date, int type);
    static int IsBissextile(int annee);
    // 1 when the text is eight digits naming a day that exists.
    static int IsDateValide(const char* date);
    // Days since 1 January 1900 (day 0); -1 before 1900.
    static long DateVersJours(const char* date);
    static long GetDernierJourMois(const char* date);

    // Today from the program's clock, local time.
    const char* GetDateDuJour();
    const char* JoursVersDate(long jours);
    static const char* GetNomJour(int jour);
    static const char* GetNomMois(int mois);
    // "YYDDD" gives the two-digit year and the day of the year; otherwise
    // runs of D, M and Y are replaced by the date's parts.
    const char* FormaterDate(const char* modele, const char* date);

    static const int joursAvantMoisBissextile[12];
    static const int joursAvantMois[12];

private:
    char tampon_[52] = {};
};

} // namespace vtr::dbase
