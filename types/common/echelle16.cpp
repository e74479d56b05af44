/*
 * Averages the set members' values, dropping the fraction; null and unset members do not count,
 * and 255 values of 65535 still fit the 32-bit sum.
 */
#include "types/common/echelle16.h"

namespace vtrtypes {

std::uint16_t Echelle16::moyenne(IClassement* const* membres, std::uint8_t nombre) const {
    std::uint32_t somme = 0;
    std::uint32_t comptes = 0;
    for (std::uint8_t i = 0; membres && i < nombre; ++i) {
        IClassement* m = membres[i];
        if (!m || m->IsVide()) continue;
        somme += static_cast<std::uint16_t>(m->GetValeur());
        ++comptes;
    }
    return comptes ? static_cast<std::uint16_t>(somme / comptes) : vide();
}

} // namespace vtrtypes
