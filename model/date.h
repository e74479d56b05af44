#pragma once
// A calendar date packed in one 32-bit word: day in bits 0-4, month in bits
// 5-8, year in bits 16-30. 0 is no date; day and month 0 with a year is a
// year alone (birth years). Complete dates compare in calendar order as
// unsigned words, which every before-or-after test of the model relies on.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

class CDate {
public:
    CDate() = default;
    // Packs the three fields as they come (masked to their bits), unchecked.
    CDate(int jour, int mois, int annee);
    // The local date of a time value (seconds since the epoch).
    explicit CDate(std::int64_t temps);
    // CDate(0) would be 1 January 1970, not the empty date.
    CDate(int) = delete;
    // Today, by the program's clock.
    static CDate Aujourdhui();

    std::uint32_t GetValeur() const { return m_date; }
    void SetValeur(std::uint32_t valeur) { m_date = valeur; }
    int GetJour() const { return static_cast<int>(m_date & 0x1F); }
    int GetMois() const { return static_cast<int>((m_date >> 5) & 0x0F); }
    int GetAnnee() const { return static_cast<int>((m_date >> 16) & 0x7FFF); }
    bool IsVide() const { return m_date == 0; }

    // The empty date, or a year 1901-2050 alone or with month 1-12 and day
    // 1-31 (the day is not checked against the month's length).
    bool IsValide() const;
    // Valid, with a day and a month.
    bool IsComplete() const;

    // 1 (Sunday) to 7 (Saturday); 1 without a day or a month.
    int GetJourSemaine() const;
    // Names from the string table; the month's is empty outside 1-12.
    std::string GetNomJour() const;
    std::string GetNomMois() const;
    // Days of the date's month; 0 for an incomplete date.
    int GetNombreJours() const;
    // Whole days from autre to this date, within the 16-bit range; 0 when
    // this date is incomplete.
    int GetEcart(const CDate& autre) const;

    // n days later or earlier through the local calendar; an incomplete
    // date is returned unchanged.
    CDate operator+(int n) const;
    CDate operator-(int n) const;
    CDate& operator+=(int n);

    // Local time value of the date at 12:00:00, daylight saving as the
    // zone has it that day.
    std::int64_t GetTime() const;

    // "dd/mm/yyyy", the year alone ("yyyy") when the day or the month is
    // 0, empty when the year is 0.
    std::string GetTexte() const;
    // "d/m/y" or a year alone; anything else gives the empty date. Callers
    // check the result with IsValide or IsComplete.
    void SetTexte(std::string_view texte);

    friend bool operator==(const CDate&, const CDate&) = default;
    friend std::strong_ordering operator<=>(const CDate&, const CDate&) = default;

private:
    std::uint32_t m_date = 0;
};
