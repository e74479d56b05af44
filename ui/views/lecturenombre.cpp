/*
 * Reads a leading integer from a text, ignoring whatever follows its digits.
 */
#include "ui/views/lecturenombre.h"

#include <climits>

namespace vtr::vues {

int LireNombreEnTete(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    bool negatif = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negatif = t[i++] == '-';
    long long v = 0;
    // Once v passes INT_MAX further digits are skipped, so long long cannot overflow: 99999999999
    // stops at 9999999999 and returns INT_MAX.
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        if (v <= INT_MAX) v = v * 10 + (t[i] - '0');
    if (negatif) v = -v;
    return static_cast<int>(v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : v);
}

} // namespace vtr::vues
