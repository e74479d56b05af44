#pragma once
// Texts handed back to callers, and the small text helpers of the types.
// Numbers are written and read by hand: never through the C locale.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vtrtypes {

// A text buffer that belongs to the plug-in; each fill overwrites it, so the
// caller copies a text before the next call, as the contract says.
template <std::size_t N> class Tampon {
public:
    void vider() {
        longueur_ = 0;
        texte_[0] = '\0';
    }
    void ajouter(std::string_view s) {
        for (char c : s)
            ajouter(c);
    }
    void ajouter(char c) {
        if (longueur_ + 1 < N) {
            texte_[longueur_++] = c;
            texte_[longueur_] = '\0';
        }
    }
    void ajouterEntier(std::int32_t n);
    const char* c_str() const { return texte_; }

private:
    char texte_[N] = {};
    std::size_t longueur_ = 0;
};

template <std::size_t N> void Tampon<N>::ajouterEntier(std::int32_t n) {
    char chiffres[12];
    std::size_t k = 0;
    // Work on the magnitude as unsigned so that the smallest value is safe.
    std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    do {
        chiffres[k++] = static_cast<char>('0' + m % 10);
        m /= 10;
    } while (m != 0);
    if (n < 0) ajouter('-');
    while (k > 0)
        ajouter(chiffres[--k]);
}

inline bool estChiffre(char c) {
    return c >= '0' && c <= '9';
}

// The names these types compare without case are plain ASCII, and no other
// Windows-1252 letter folds onto an ASCII one, so ASCII folding is exact.
inline char majusculeAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
bool egalSansCasse(const char* a, const char* b);
bool egalSansCasse(std::string_view a, std::string_view b);

// The text without the blanks and tabs around it.
std::string_view sansBlancs(std::string_view s);

} // namespace vtrtypes
