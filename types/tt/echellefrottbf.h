#pragma once
// The FROTTBF scale: "A1" to "A99" (values 1 to 99), then "B1" to "B6", "C",
// "D" and "E" likewise and "F1", "F2" from 0x8000, 600 a letter and 60 a
// digit ("B1" 33428); NC 38768.

#include "types/tt/echellett.h"

namespace vtrtypes {

class EchelleFrottbf final : public EchelleTt {
public:
    EchelleFrottbf();

    std::uint16_t lire(const char* texte, std::uint8_t sexe) const override;

protected:
    bool nommer(std::uint16_t valeur, TexteClassement* texte) const override;
    const char* serieDe(std::uint16_t valeur, std::uint8_t sexe) const override;
};

extern const EchelleFrottbf kEchelleFrottbf;

} // namespace vtrtypes
