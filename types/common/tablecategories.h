#pragma once
// The age-category table of a ranking type, read from "vtrParam.ini"
// beside the library: section "Categorie" + type name, falling back to
// "Categorie". Each key is a category code; its value reads
// "min age;max age;flags;name;label".

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {
class IniFile;
}

namespace vtrtypes {

struct Bibliotheque;

struct EntreeCategorie {
    std::uint8_t code = 0;
    std::uint8_t drapeaux = 0; // bit 0: own results column ("e"), bit 1: not counted ("e-")
    std::uint8_t ageMin = 0;
    std::uint8_t ageMax = 0;
    std::string nom;
    std::string libelle;
};

class TableCategories {
public:
    // A table without any entry, not even the empty category: what a
    // missing file or section gives.
    TableCategories() = default;

    // drapeaux: the flag bits the type keeps.
    static TableCategories lire(const vtr::IniFile& ini, std::string_view nomType,
                                std::uint8_t drapeaux = 3);
    // Entry 0 (the empty category) followed by the given (key, value) lines.
    static TableCategories
    depuisLignes(const std::vector<std::pair<std::string, std::string>>& lignes);
    static EntreeCategorie analyserEntree(std::string_view cle, std::string_view valeur);

    std::size_t taille() const { return entrees_.size(); }
    // Null beyond the table.
    const EntreeCategorie* entree(std::size_t index) const {
        return index < entrees_.size() ? &entrees_[index] : nullptr;
    }
    // The first entry aged over 17 at least and over 24 at most; 0 when none.
    std::size_t indexSenior() const { return senior_; }

private:
    std::vector<EntreeCategorie> entrees_;
    std::size_t senior_ = 0;
};

// The settings file the library reads: $VTR_TYPES_PARAM when set (the hook
// tests use), else "vtrParam.ini" in the folder of the library that holds
// the given address.
std::string cheminParametres(const void* adresseDansModule);

// The table for one new factory of the library, from its settings file
// (null: none). Never throws: an unreadable file gives the table without
// entries; null only when memory runs out.
std::shared_ptr<const TableCategories> chargerCategories(const vtr::IniFile* ini,
                                                         const Bibliotheque& bibliotheque) noexcept;

} // namespace vtrtypes
