#pragma once
// Strings both French tennis libraries carry (Windows-1252).

#include "types/common/textespoule.h"

namespace vtrtypes {

inline constexpr char kTexteLicenceInvalide[] = "Licence invalide (format correct: 9999999X)";
inline constexpr char kTexteScoreInvalide[] = "Score invalide (exemple correct: 6/4 3/6 7/6 )";

} // namespace vtrtypes
