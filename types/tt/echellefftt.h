#pragma once
// The FFTT scale: national numbers "N1" to "N1000" for men and "N1" to
// "N300" for women (the value is the number), then the point classes 25 to
// 95 at 0x8000 + 60 a class, walked five by five; NC 38768, the class after
// 95.

#include "types/tt/echellett.h"

namespace vtrtypes {

class EchelleFftt final : public EchelleTt {
public:
    EchelleFftt();

    std::uint16_t lire(const char* texte, std::uint8_t sexe) const override;

protected:
    bool nommer(std::uint16_t valeur, TexteClassement* texte) const override;
    const char* serieDe(std::uint16_t valeur, std::uint8_t sexe) const override;
};

extern const EchelleFftt kEchelleFftt;

} // namespace vtrtypes
