/*
 * Serves the program's texts by number from one shared table, built on first use from the French
 * string resources.
 */
#include "model/chaines.h"

#include <cstring>
#include <vector>

#include "resources/ressources.h"

namespace {

// The French strings of the program's resources, in ascending order.
const std::vector<vtr::StringEntry>& Francaises() {
    static const std::vector<vtr::StringEntry> entrees = [] {
        std::vector<vtr::StringEntry> e;
        // The filter keeps the order of the resource list; nothing here sorts the entries.
        for (const VtrRessource& r : vtr::RessourcesFrancaises())
            if (std::strcmp(r.type, VTR_RT_STRING) == 0)
                e.push_back({r.id, {static_cast<const char*>(r.data), r.size}});
        return e;
    }();
    return entrees;
}

} // namespace

vtr::StringTable& TableChaines() {
    static vtr::StringTable table(Francaises());
    return table;
}

std::string Chaine(std::uint32_t id) {
    return std::string(TableChaines().text(id));
}

std::span<const vtr::StringEntry> ChainesFrancaises() {
    // The span points into a static vector, so it stays valid after the call.
    return Francaises();
}
