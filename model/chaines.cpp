#include "model/chaines.h"

#include <iterator>

namespace {

constexpr vtr::StringEntry kFrancais[] = {
#include "model/chaines.inc"
};

constexpr bool numerosCroissants() {
    for (std::size_t i = 1; i < std::size(kFrancais); ++i)
        if (kFrancais[i].id <= kFrancais[i - 1].id) return false;
    return true;
}
static_assert(numerosCroissants(), "model/chaines.inc: numbers must be ascending and unique");

} // namespace

vtr::StringTable& TableChaines() {
    static vtr::StringTable table(kFrancais);
    return table;
}

std::string Chaine(std::uint32_t id) {
    return std::string(TableChaines().text(id));
}

std::span<const vtr::StringEntry> ChainesFrancaises() {
    return kFrancais;
}
