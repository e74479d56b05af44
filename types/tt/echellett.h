#pragma once
// What the four table-tennis scales share: unset 0xFFFF, an NC value of each
// federation, the steps of each sex in order (best first: the smallest
// value), and values between two steps, the averages of teams, written as
// the step below them with a tilde ("~C2").

#include <cstdint>
#include <vector>

#include "types/common/echelle16.h"

namespace vtrtypes {

class EchelleTt : public Echelle16 {
public:
    static constexpr std::uint16_t kVide = 0xFFFF;

    std::uint16_t vide() const override { return kVide; }
    std::uint16_t nonClasse() const override { return nc_; }
    void ecrire(std::uint16_t valeur, std::uint8_t sexe, TexteClassement& texte) const override;
    const char* serie(std::uint16_t valeur, std::uint8_t sexe) const override;
    std::uint16_t meilleur(std::uint16_t valeur, std::uint8_t sexe) const override;
    std::uint16_t pire(std::uint16_t valeur, std::uint8_t sexe) const override;
    std::uint16_t relu(std::uint16_t stocke) const override;

protected:
    EchelleTt(std::uint16_t nc, std::vector<std::uint16_t> hommes,
              std::vector<std::uint16_t> femmes, const char* serieNC);
    ~EchelleTt() = default;

    // Whether the federation names a value other than NC, and its name
    // added to the text when one is given.
    virtual bool nommer(std::uint16_t valeur, TexteClassement* texte) const = 0;
    // The series of a value the federation names, null for none.
    virtual const char* serieDe(std::uint16_t valeur, std::uint8_t sexe) const = 0;

    // Whether the whole text is a number (at least one digit), and the
    // number, held at 99999.
    static bool entier(const char* texte, std::int32_t& n);

private:
    const std::vector<std::uint16_t>& pas(std::uint8_t sexe) const {
        return sexe == SEXE_FEMME ? femmes_ : hommes_;
    }
    // The step at or just better than a value between the best step and
    // NC; null outside.
    const std::uint16_t* plancher(std::uint16_t valeur, std::uint8_t sexe) const;

    std::uint16_t nc_;
    std::vector<std::uint16_t> hommes_;
    std::vector<std::uint16_t> femmes_;
    const char* serieNC_;
};

} // namespace vtrtypes
