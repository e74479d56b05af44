#pragma once
// Dates and times of day as the plug-ins show them. Dates are texts
// "dd/mm/yyyy" as the host's records carry them; times "14h30", "9h" or
// "14:30". Texts are Windows-1252; the formatters leave a text they cannot
// read unchanged. Nothing here follows the C locale.

#include <string>
#include <string_view>

namespace vtr::extension {

// The fields of a date: day 1-31, month 1-12, full year, weekday 0-6
// (Sunday 0), day of the year 0-365.
struct DateCivile {
    int jour = 0;
    int mois = 0;
    int annee = 0;
    int jourSemaine = 0;
    int jourAnnee = 0;
};

// Splits "d/m/y", "m/y" or "y" into its parts and answers how many there
// were (3, 2, 1); missing day and month are 1. An empty or blank text gives
// 0 and 1/1/1900. Two-digit years take the century that puts them nearest
// today (see vtr::expandTwoDigitYear), not a fixed one.
int DecouperDate(std::string_view texte, int& jour, int& mois, int& annee);

// Reads "d/m/y" from the right (year after the last slash, month between
// the two, day before) and normalises it like the C library does (31/02
// becomes 3/03); false when either slash is missing.
bool LireDate(std::string_view texte, DateCivile& date);

// "Lu 05/03" from a date text, in place; unreadable or empty texts stay.
void FormaterJourCourt(std::string& texte);
// "Lundi 05/03/2007", or the text itself when it does not read.
std::string FormaterJourLong(std::string_view texte);
// "14:30" from "14h30", "09:00" from "9h"; a text with neither "h" nor ":"
// stays as it is.
void FormaterHeure(std::string& texte);

// Today as "dd/mm/yyyy", from the program's clock in local time.
std::string GetDateDuJour();

// Days since 1970-01-01 of a civil date (any values, normalised).
long long JoursDepuisEpoque(int jour, int mois, int annee);

} // namespace vtr::extension
