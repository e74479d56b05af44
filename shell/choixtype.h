#pragma once
// The ranking type of the next new tournament, as the referee chooses it
// in the ranking-type menu.

#include <string>
#include <vector>

namespace vtr {

class CListesExtensions;
struct EntreeType;

// The items of the ranking-type menu: the types list's first ten entries.
inline constexpr std::size_t kNbTypesMenuMax = 10;
std::vector<const EntreeType*> EntreesMenuTypes(const CListesExtensions& listes);

// Writes the n-th entry's name to "Types" and its version to
// "TypesVersion" of section "Settings" of the settings file; false (and
// nothing written) when there is no such entry. The new tournament is the
// caller's to create either way.
bool ChoisirType(const CListesExtensions& listes, int n, const std::string& cheminParametres);

} // namespace vtr
