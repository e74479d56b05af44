#pragma once
// Two texts compared without regard to case (Windows-1252 letters, accented
// ones included), as they stand: 1 when a is empty or blank, else -1 when b
// is, else -1, 0 or 1. Two players are of the same club when their clubs
// give 0, so players without a club never are.

#include <string_view>

int ComparerTextes(std::string_view a, std::string_view b);
