#include "platform/twodigityear.h"

#include <algorithm>
#include <ctime>

#include "platform/clock.h"

namespace vtr {
namespace {

int currentLocalYear() {
    const std::time_t t = static_cast<std::time_t>(now());
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return 2000;
    return tm.tm_year + 1900;
}

} // namespace

int expandTwoDigitYear(int year) {
    if (year < 0 || year > 99) return year;
    const int lastOfThisCentury = std::max(20, currentLocalYear() + 10 - 2000);
    return year <= lastOfThisCentury ? 2000 + year : 1900 + year;
}

} // namespace vtr
