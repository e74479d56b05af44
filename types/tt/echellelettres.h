#pragma once
// The Belgian scales of FRBTT and ERT: letters B to E with an even digit,
// 600 a letter and 60 a digit ("B0" 600, "E6" 2760), NC 6000; ERT also ranks
// each letter alone, just after the letter's "6" ("B" 1140).

#include "types/tt/echellett.h"

namespace vtrtypes {

class EchelleLettres final : public EchelleTt {
public:
    struct Serie {
        std::uint16_t depuis;
        const char* nom;
    };
    // series: from the best, each from its threshold on.
    EchelleLettres(bool lettreSeule, const Serie* series, int nombreSeries);

    std::uint16_t lire(const char* texte, std::uint8_t sexe) const override;

protected:
    bool nommer(std::uint16_t valeur, TexteClassement* texte) const override;
    const char* serieDe(std::uint16_t valeur, std::uint8_t sexe) const override;

private:
    bool lettreSeule_;
    const Serie* series_;
    int nombreSeries_;
};

extern const EchelleLettres kEchelleFrbtt;
extern const EchelleLettres kEchelleErt;

} // namespace vtrtypes
