#pragma once
// A text field of a model record: N bytes of Windows-1252 holding at most
// N - 1 characters and a terminator, as the exchange records and the
// tournament file expect. Assigning a longer text cuts it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

template <std::size_t N> class CChampTexte {
    static_assert(N >= 2, "a text field holds at least one character");

public:
    static constexpr std::size_t TAILLE = N;
    static constexpr std::size_t LONGUEUR_MAX = N - 1;

    CChampTexte() = default;
    CChampTexte(std::string_view texte) { Set(texte); }
    CChampTexte& operator=(std::string_view texte) {
        Set(texte);
        return *this;
    }

    // Cut at the field's length, and at a NUL, which would end it anyway.
    void Set(std::string_view texte) {
        const std::size_t fin = std::min(texte.find('\0'), texte.size());
        const std::size_t n = std::min(fin, LONGUEUR_MAX);
        std::memcpy(m_Texte.data(), texte.data(), n);
        std::fill(m_Texte.begin() + static_cast<std::ptrdiff_t>(n), m_Texte.end(), '\0');
    }
    void Effacer() { m_Texte.fill('\0'); }

    std::string_view Get() const { return {m_Texte.data(), Longueur()}; }
    std::string GetTexte() const { return std::string(Get()); }
    const char* c_str() const { return m_Texte.data(); }
    std::size_t Longueur() const { return ::strnlen(m_Texte.data(), N); }
    bool IsVide() const { return m_Texte[0] == '\0'; }
    char operator[](std::size_t i) const { return i < N ? m_Texte[i] : '\0'; }

    operator std::string_view() const { return Get(); }

    friend bool operator==(const CChampTexte& a, const CChampTexte& b) {
        return a.Get() == b.Get();
    }

private:
    // Always terminated: Set never writes the last byte.
    std::array<char, N> m_Texte{};
};

// Empty or made of blanks only.
inline bool IsBlanc(std::string_view texte) {
    return texte.find_first_not_of(' ') == std::string_view::npos;
}
