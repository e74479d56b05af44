#pragma once
// The column titles of the tennis round-robin standings, strings 5145 to
// 5147 of every library that serves them (Windows-1252).

namespace vtrtypes {

inline constexpr char kTitrePoints[] = "Points:";
inline constexpr char kTitreDifferenceSets[] = "Diff\xE9rence de Sets:";
inline constexpr char kTitreDifferenceJeux[] = "Diff\xE9rence de Jeux:";

} // namespace vtrtypes
