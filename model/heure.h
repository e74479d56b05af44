#pragma once
// A time of day in minutes since midnight, 16 bits; 0 is no time (so
// midnight itself cannot be told; 0h30 is 30).

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

class CHeure {
public:
    CHeure() = default;

    std::uint16_t GetValeur() const { return m_minutes; }
    void SetValeur(std::uint16_t minutes) { m_minutes = minutes; }
    bool IsVide() const { return m_minutes == 0; }

    // hours x 60 + minutes, each taken as a byte, unchecked.
    void Set(int heures, int minutes);

    // "%2dh%02d", "%2dh" for a whole hour, empty for no time.
    std::string GetTexte() const;
    // "9", "9h30", "9H30", "9:30"; hours 0-23 and minutes 0-59, anything
    // else gives no time.
    void SetTexte(std::string_view texte);

    friend bool operator==(const CHeure&, const CHeure&) = default;
    friend std::strong_ordering operator<=>(const CHeure&, const CHeure&) = default;

private:
    std::uint16_t m_minutes = 0;
};
