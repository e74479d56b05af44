/*
 * Offers the head of the types list as a menu and stores a chosen entry in the settings file. The
 * menu's pointers lead into the list itself, so they last only until it is next changed.
 */
#include "shell/choixtype.h"

#include "model/fichierini.h"
#include "shell/extensions.h"

namespace vtr {

std::vector<const EntreeType*> EntreesMenuTypes(const CListesExtensions& listes) {
    std::vector<const EntreeType*> entrees;
    for (const EntreeType& t : listes.GetTypes()) {
        if (entrees.size() == kNbTypesMenuMax) break;
        entrees.push_back(&t);
    }
    return entrees;
}

bool ChoisirType(const CListesExtensions& listes, int n, const std::string& cheminParametres) {
    const auto& types = listes.GetTypes();
    if (n < 0 || static_cast<std::size_t>(n) >= types.size()) return false;
    CFichierIni parametres(cheminParametres, "Settings");
    const EntreeType& t = types[static_cast<std::size_t>(n)];
    // When the name cannot be written the version is not tried.
    return parametres.EcrireChaine("Types", t.nom) &&
           parametres.EcrireChaine("TypesVersion", std::to_string(t.version));
}

} // namespace vtr
