/*
 * Builds a table of age categories from the settings file. lire chooses the section and collects
 * its keys and values, depuisLignes turns them into entries behind an empty entry 0, and
 * analyserEntree splits a single value. chargerCategories wraps this for a factory, turning
 * exceptions into a table without entries, and shares the result as const.
 */
#include "types/common/tablecategories.h"

#include <cstdlib>

#include "platform/inifile.h"
#include "platform/paths.h"
#include "types/common/fabrique.h"
#include "types/common/texte.h"

namespace vtrtypes {
namespace {

// The leading number of a field, kept to its low byte as the table stores it.
std::uint8_t nombre(std::string_view s) {
    s = sansBlancs(s);
    bool negatif = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negatif = s.front() == '-';
        s.remove_prefix(1);
    }
    unsigned v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        // Masking at each digit keeps v from overflowing on long numbers and gives the low byte:
        // 300 becomes 44. A text without digits gives 0.
        v = (v * 10 + static_cast<unsigned>(c - '0')) & 0xFF;
    }
    // Negative numbers wrap within the byte, so "-1" gives 255.
    return static_cast<std::uint8_t>(negatif ? (0x100 - v) & 0xFF : v);
}

// Values were read into 256 characters.
constexpr std::size_t kLongueurValeur = 255;

} // namespace

EntreeCategorie TableCategories::analyserEntree(std::string_view cle, std::string_view valeur) {
    EntreeCategorie e;
    e.code = nombre(cle);
    if (valeur.size() > kLongueurValeur) valeur = valeur.substr(0, kLongueurValeur);

    std::string_view champs[5];
    bool suiviDePointVirgule[5] = {};
    std::size_t n = 0;
    // Takes five fields at most; whatever follows a fifth semicolon is dropped.
    while (n < 5) {
        const std::size_t fin = valeur.find(';');
        champs[n] = valeur.substr(0, fin);
        suiviDePointVirgule[n] = fin != std::string_view::npos;
        ++n;
        if (fin == std::string_view::npos) break;
        valeur.remove_prefix(fin + 1);
    }
    // An age counts only when a semicolon closes it: "12;18" sets the minimum to 12 but leaves the
    // maximum at 0.
    if (n > 0 && suiviDePointVirgule[0]) e.ageMin = nombre(champs[0]);
    if (n > 1 && suiviDePointVirgule[1]) e.ageMax = nombre(champs[1]);
    if (n > 2) {
        const std::string_view f = sansBlancs(champs[2]);
        // "e" sets bit 0 and "e-" both bits; a field starting with anything else sets none.
        if (!f.empty() && f[0] == 'e') {
            e.drapeaux |= 1;
            if (f.size() > 1 && f[1] == '-') e.drapeaux |= 2;
        }
    }
    if (n > 3) e.nom = std::string(sansBlancs(champs[3]));
    if (n > 4) e.libelle = std::string(sansBlancs(champs[4]));
    return e;
}

TableCategories
TableCategories::depuisLignes(const std::vector<std::pair<std::string, std::string>>& lignes) {
    TableCategories t;
    t.entrees_.reserve(lignes.size() + 1);
    // The empty entry goes in first, so line i of the input lands at index i + 1.
    t.entrees_.emplace_back();
    for (const auto& [cle, valeur] : lignes)
        t.entrees_.push_back(analyserEntree(cle, valeur));
    // Entry 0 has both ages at 0 and cannot match, which leaves index 0 free to mean that no entry
    // was found.
    for (std::size_t i = 0; i < t.entrees_.size(); ++i)
        if (t.entrees_[i].ageMin > 17 && t.entrees_[i].ageMax > 24) {
            t.senior_ = i;
            break;
        }
    return t;
}

TableCategories TableCategories::lire(const vtr::IniFile& ini, std::string_view nomType,
                                      std::uint8_t drapeaux) {
    std::string section = "Categorie";
    section += nomType;
    std::vector<std::string> cles = ini.keys(section);
    // The general section is used only when the type's own has no key at all; the two are never
    // merged.
    if (cles.empty()) {
        section = "Categorie";
        cles = ini.keys(section);
    }
    if (cles.empty()) return TableCategories();
    std::vector<std::pair<std::string, std::string>> lignes;
    lignes.reserve(cles.size());
    for (auto& cle : cles) {
        // The value is fetched before the key is moved into the pair, as the lookup still needs
        // the key.
        std::string valeur = ini.getString(section, cle);
        lignes.emplace_back(std::move(cle), std::move(valeur));
    }
    TableCategories t = depuisLignes(lignes);
    // Clears the flags this type does not keep: with drapeaux at 1, an "e-" entry goes from 3 to
    // 1.
    for (EntreeCategorie& e : t.entrees_)
        e.drapeaux &= drapeaux;
    return t;
}

std::string cheminParametres(const void* adresseDansModule) {
    // A variable set to an empty text counts as not set.
    if (const char* force = std::getenv("VTR_TYPES_PARAM"); force && *force) return force;
    std::string chemin = vtr::modulePath(adresseDansModule);
    const std::size_t barre = chemin.rfind('/');
    // Without the library's own folder there is no file to read: never one
    // found relative to the current folder.
    if (barre == std::string::npos) return {};
    // Keeps the slash, so the file name can be appended directly.
    chemin.resize(barre + 1);
    return chemin + "vtrParam.ini";
}

std::shared_ptr<const TableCategories>
chargerCategories(const vtr::IniFile* ini, const Bibliotheque& bibliotheque) noexcept {
    try {
        if (!ini) return std::make_shared<const TableCategories>();
        return std::make_shared<const TableCategories>(
            TableCategories::lire(*ini, bibliotheque.nomType, bibliotheque.drapeauxCategories));
    } catch (...) {
    }
    // The fallback table allocates too, so it needs its own guard: an exception leaving a noexcept
    // function would end the program.
    try {
        return std::make_shared<const TableCategories>();
    } catch (...) {
        return nullptr;
    }
}

} // namespace vtrtypes
