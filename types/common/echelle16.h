#pragma once
// A ranking scale of unsigned 16-bit values, a smaller value being a better
// ranking: what the Swiss and table-tennis rankings are made of.

#include <cstdint>

#include "plugin-sdk/typesobjets.h"
#include "types/common/texte.h"

namespace vtrtypes {

using TexteClassement = Tampon<64>;

class Echelle16 {
public:
    virtual std::uint16_t vide() const = 0;
    virtual std::uint16_t nonClasse() const = 0;
    // The sex byte a ranking keeps of the one it is given.
    virtual std::uint8_t sexe(std::uint8_t donne) const { return donne; }
    // The value a text names for a sex; vide() for none.
    virtual std::uint16_t lire(const char* texte, std::uint8_t sexe) const = 0;
    // The text of a value, nothing for none.
    virtual void ecrire(std::uint16_t valeur, std::uint8_t sexe, TexteClassement& texte) const = 0;
    // The series that holds a value, null for none.
    virtual const char* serie(std::uint16_t valeur, std::uint8_t sexe) const = 0;
    // The walk through the scale: from vide() to NC, then one value better
    // each call, vide() after the best.
    virtual std::uint16_t meilleur(std::uint16_t valeur, std::uint8_t sexe) const = 0;
    // One value worse.
    virtual std::uint16_t pire(std::uint16_t valeur, std::uint8_t sexe) const = 0;
    // The average ranking of a team's members; by default the integer
    // average of the values of those that are set, vide() when none is.
    virtual std::uint16_t moyenne(IClassement* const* membres, std::uint8_t nombre) const;
    // A stored value as it reads back: vide() for a value the scale cannot
    // hold.
    virtual std::uint16_t relu(std::uint16_t stocke) const = 0;

protected:
    ~Echelle16() = default;
};

} // namespace vtrtypes
