// The readers of what the referee types or the settings file holds for
// fees and labels: amounts, fee tables, centimetres, font keys.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "print/labels/noyau/etiquettes.h"
#include "print/printpack/noyau/formatage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view t(reinterpret_cast<const char*>(data), size);
    using namespace vtr::printpack;
    const std::int32_t m = LireMontant(t);
    // An amount shown reads back as itself.
    if (m != 0x7FFFFFFF && m > -0x7FFFFFFF && LireMontant(FormaterMontant(m, true)) != m)
        __builtin_trap();
    const TableEngagements table = LireEntiers(t);
    if (LireEntiers(EcrireEntiers(table)).montants != table.montants) __builtin_trap();
    const int cm = vtr::etiquettes::LireCm(t, ',');
    if (vtr::etiquettes::LireCm(vtr::etiquettes::FormaterCm(cm, ','), ',') != cm) __builtin_trap();
    const vtr::etiquettes::PoliceEtiquette p = vtr::etiquettes::LirePolice(t, {});
    if (p.nom.size() > 31) __builtin_trap();
    return 0;
}
