/*
 * Serves colours by number from one table shared by the whole program, which starts as a copy of
 * kWindows and can be reset to it.
 */
#include "painter/couleurssysteme.h"

#include <array>

namespace {

constexpr std::array<std::uint32_t, NB_COULEURS_SYSTEME> kWindows = {
    0xFFFFFF, // window
    0x000000, // window text
    0xD77800, // highlight, RGB(0, 120, 215)
    0xFFFFFF, // highlight text
    0x6D6D6D, // grey text
};

// Built on first call, so it is ready even for code that runs during static initialisation.
std::array<std::uint32_t, NB_COULEURS_SYSTEME>& table() {
    static std::array<std::uint32_t, NB_COULEURS_SYSTEME> t = kWindows;
    return t;
}

} // namespace

std::uint32_t GetCouleurSysteme(int couleur) {
    if (couleur < 0 || couleur >= NB_COULEURS_SYSTEME) return 0;
    return table()[static_cast<std::size_t>(couleur)];
}

void SetCouleurSysteme(int couleur, std::uint32_t valeur) {
    if (couleur < 0 || couleur >= NB_COULEURS_SYSTEME) return;
    // Only the three colour bytes are kept: 0xFF123456 is stored as 0x123456.
    table()[static_cast<std::size_t>(couleur)] = valeur & 0xFFFFFF;
}

void ReinitialiserCouleursSysteme() {
    table() = kWindows;
}
