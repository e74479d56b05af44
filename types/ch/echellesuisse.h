#pragma once
// The Swiss Tennis ranking over the classes of each sex: 0 unset, 0x8000 NC,
// 1 to B a ranking position, 0x8000 - v a competition value v (in
// thousandths). Best first: positions 1 to B, competition values from the
// largest down, NC.

#include <memory>

#include "types/ch/tableclasses.h"
#include "types/common/echelle16.h"
#include "types/common/fabrique.h"

namespace vtrtypes {

class EchelleSuisse final : public Echelle16 {
public:
    static constexpr std::uint16_t kVide = 0;
    static constexpr std::uint16_t kNC = 0x8000;

    EchelleSuisse(TableClasses hommes, TableClasses femmes)
        : hommes_(std::move(hommes)), femmes_(std::move(femmes)) {}
    // The reader of the library's settings: both class tables, empty without a file.
    static std::shared_ptr<const void> lireParametres(const vtr::IniFile* ini);

    std::uint16_t vide() const override { return kVide; }
    std::uint16_t nonClasse() const override { return kNC; }
    std::uint8_t sexe(std::uint8_t donne) const override { return donne & 1; }
    std::uint16_t lire(const char* texte, std::uint8_t sexe) const override;
    void ecrire(std::uint16_t valeur, std::uint8_t sexe, TexteClassement& texte) const override;
    const char* serie(std::uint16_t valeur, std::uint8_t sexe) const override;
    std::uint16_t meilleur(std::uint16_t valeur, std::uint8_t sexe) const override;
    std::uint16_t pire(std::uint16_t valeur, std::uint8_t sexe) const override;
    std::uint16_t moyenne(IClassement* const* membres, std::uint8_t nombre) const override;
    std::uint16_t relu(std::uint16_t stocke) const override;

private:
    const TableClasses& table(std::uint8_t sexe) const { return sexe ? femmes_ : hommes_; }

    TableClasses hommes_;
    TableClasses femmes_;
};

// A ranking over the classes read by the factory that creates it.
void* creerClassementSuisse(const ContexteObjets& contexte);

} // namespace vtrtypes
