#pragma once
// The French tennis ranking scales: named steps of 60 from "NC" (the worst)
// down to "N1", a smaller value being a better ranking.

#include <cstdint>

namespace vtrtypes {

struct EchelleFft {
    const char* const* noms; // position 0 is the empty name (unset), then "NC" ... "N1"
    std::int32_t nombre;     // named positions, "NC" to "N1"
    std::int16_t valeurNC;   // value of position 1
    // Files of type versions 0 and 1 stored "NC" as the byte of "40".
    bool quaranteLuNcAvantV2;

    static constexpr std::int16_t kVide = 5880;
    static constexpr std::int16_t kPas = 60;
    static constexpr std::int16_t kN1 = -3360;
    static constexpr std::int16_t kQuarante = 1080;

    std::int16_t valeur(std::int32_t position) const {
        return static_cast<std::int16_t>(valeurNC - kPas * (position - 1));
    }
    // A value of the scale or an average between two of its steps.
    bool dansEchelle(std::int32_t v) const { return v >= kN1 && v <= valeurNC; }
    // Position of a value of the scale, the next worse step for an average.
    std::int32_t position(std::int32_t v) const { return (valeurNC - v) / kPas + 1; }
};

// Individual events: 76 steps, "NC" 1140 and "40" 1080.
extern const EchelleFft kEchelleFft;
// Team events: the same without "40", so "NC" is 1080.
extern const EchelleFft kEchelleFftEquipes;

} // namespace vtrtypes
