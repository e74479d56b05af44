#pragma once
// Whole numbers in the texts that the referee types and the model shows,
// independent of the C locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace vtr {

// The number at the start of a text as the run-time's atoi reads it
// (leading blanks, one sign, digits; 0 when there is none), except that it
// never overflows: the magnitude stops growing at kEntierSature, far above
// any value the model accepts.
constexpr std::int64_t kEntierSature = 1'000'000'000'000;
std::int64_t LireEntier(std::string_view text);

// Appends value in decimal with at least minDigits digits (zeros in front).
void AjouterEntier(std::string& out, std::int64_t value, int minDigits = 1);

} // namespace vtr
