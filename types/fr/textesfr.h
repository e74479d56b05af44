#pragma once
// The strings of VtrTypesFr32 (Windows-1252).

#include "types/common/textesfft.h"

namespace vtrtypes {

inline constexpr char kTitreDifferenceSets[] = "Diff\xE9rence de Sets:";
inline constexpr char kTitreDifferenceJeux[] = "Diff\xE9rence de Jeux:";

} // namespace vtrtypes
