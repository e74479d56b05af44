#include "types/ch/tableclasses.h"

#include <algorithm>
#include <cstring>

#include "platform/inifile.h"
#include "types/common/texte.h"

namespace vtrtypes {
namespace {

// The numbers a ranking value can hold.
constexpr std::int32_t kNombreMax = 0x7FFF;

// The leading digits of a field that a ";" ends; 0 for a field without one.
std::int32_t nombre(std::string_view champ, bool suiviDePointVirgule) {
    if (!suiviDePointVirgule) return 0;
    champ = sansBlancs(champ);
    std::int32_t v = 0;
    for (char c : champ) {
        if (!estChiffre(c)) break;
        v = std::min(v * 10 + (c - '0'), kNombreMax);
    }
    return v;
}

Classe analyser(std::string_view nom, std::string_view valeur) {
    Classe k;
    k.nom = std::string(nom);
    std::string_view champs[3];
    bool pointVirgule[3] = {};
    for (int n = 0; n < 3; ++n) {
        const std::size_t fin = valeur.find(';');
        champs[n] = valeur.substr(0, fin);
        pointVirgule[n] = fin != std::string_view::npos;
        if (fin == std::string_view::npos) break;
        valeur.remove_prefix(fin + 1);
    }
    k.a = nombre(champs[0], pointVirgule[0]);
    k.b = nombre(champs[1], pointVirgule[1]);
    k.libelle = std::string(sansBlancs(champs[2]));
    return k;
}

} // namespace

TableClasses TableClasses::lire(const vtr::IniFile& ini, std::string_view section) {
    TableClasses t;
    for (const std::string& nom : ini.keys(section)) {
        const Classe& k = t.classes_.emplace_back(analyser(nom, ini.getString(section, nom)));
        t.positions_ = std::max(t.positions_, k.b);
        // The a of a position class only chooses how its positions are
        // written: the competition values are those of the value classes.
        if (k.dePositions()) continue;
        if (k.a != 0) t.valeurMin_ = std::min(t.valeurMin_, k.a);
        t.valeurMax_ = std::max(t.valeurMax_, k.a);
    }
    return t;
}

const Classe* TableClasses::classePosition(std::int32_t p) const {
    for (const Classe& k : classes_)
        if (k.dePositions() && k.b >= p) return &k;
    return nullptr;
}

const Classe* TableClasses::classeValeur(std::int32_t v) const {
    for (const Classe& k : classes_)
        if (!k.dePositions() && k.a <= v) return &k;
    return nullptr;
}

const Classe* TableClasses::classeNommee(const char* texte) const {
    for (const Classe& k : classes_)
        if (!k.nom.empty() && std::strncmp(texte, k.nom.c_str(), k.nom.size()) == 0) return &k;
    return nullptr;
}

} // namespace vtrtypes
