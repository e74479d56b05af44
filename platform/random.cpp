#include "platform/random.h"

namespace vtr {

int Random::below(int n) {
    if (n <= 1) return 0;
    if (n > kMax + 1) n = kMax + 1;
    // Reject the top slice that would make low values more likely.
    const int limit = (kMax + 1) - ((kMax + 1) % n);
    int r;
    do {
        r = next();
    } while (r >= limit);
    return r % n;
}

Random& random() {
    static Random generator;
    return generator;
}

} // namespace vtr
