#pragma once
// a * b / c with a 64-bit intermediate, rounded half away from zero.
// As the platform's own: -1 when c is 0 or the result does not fit.

#include <cstdint>

namespace vtr {

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

} // namespace vtr
