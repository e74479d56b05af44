#pragma once
// The strings of VtrTypesFrTeam32 (Windows-1252).

#include "types/common/textesfft.h"

namespace vtrtypes {

inline constexpr char kTitreDifferenceMatchs[] = "Difference de Matches:";

} // namespace vtrtypes
