/*
 * Works on the magnitudes of the product and the divisor in 64 bits and puts the sign back last,
 * so one rounding step serves both signs.
 */
#include "platform/muldiv.h"

#include <limits>

namespace vtr {

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) return -1;
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    const bool negative = (p < 0) != (c < 0);
    const std::uint64_t up = p < 0 ? static_cast<std::uint64_t>(-p) : static_cast<std::uint64_t>(p);
    const std::uint64_t uc = c < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(c))
                                   : static_cast<std::uint64_t>(c);
    // Half the divisor is added before the truncating division: 7 * 1 / 2 gives (7 + 1) / 2 = 4,
    // and -7 gives -4.
    const std::uint64_t q = (up + uc / 2) / uc;
    if (!negative && q > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        return -1;
    // The negative range reaches one further, so a magnitude of 2147483648 still fits here.
    if (negative && q > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) + 1)
        return -1;
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(q))
                    : static_cast<std::int32_t>(q);
}

} // namespace vtr
