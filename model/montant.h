#pragma once
// An amount of money in cents (signed 32 bits), shown and read with the
// user's decimal separator.

#include <cstdint>
#include <string>
#include <string_view>

class CMontant {
public:
    CMontant() = default;
    // value x 100 in double precision, truncated toward zero (0.29f holds
    // 28 cents); a value outside the 32-bit range of cents gives 0.
    explicit CMontant(float valeur);
    // "12", "12,5", "-0,05" with the current separator; at most the first
    // 11 characters count; an amount that does not fit gives 0.
    explicit CMontant(std::string_view texte);

    std::int32_t GetCentimes() const { return m_centimes; }
    void SetCentimes(std::int32_t centimes) { m_centimes = centimes; }
    // The amount in currency units.
    double GetValeur() const { return m_centimes * 0.01; }

    // "1234,56", "-0,05"; empty for 0.
    std::string GetTexte() const;

    friend bool operator==(const CMontant&, const CMontant&) = default;

private:
    std::int32_t m_centimes = 0;
};

// The separator of the amounts' texts: one value for the whole program.
// Reads the user's locale (its own settings, not the C locale the user
// interface set up), keeps the separator and returns it; a locale that
// gives none (or none that fits in one byte) answers '.' and keeps the
// current one. The program calls it at start-up and when the system
// settings change.
char GetSeparateurDecimal();
// The shell hands over the separator it reads from the system.
void SetSeparateurDecimal(char separateur);
// The separator in force ('.' until one is set).
char SeparateurDecimal();
