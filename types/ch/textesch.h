#pragma once
// The strings of VtrTypesCh32 (Windows-1252).

#include "types/common/textespoule.h"

namespace vtrtypes {

inline constexpr char kTexteLicenceInvalideCh[] = "Licence invalide (format correct: 999.99.999.9)";
inline constexpr char kTexteScoreInvalideCh[] = "Score invalide (exemple correct: 6/4 2/6 6/3 )";

} // namespace vtrtypes
