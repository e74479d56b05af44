#pragma once
// The program's one pseudo-random generator: the classic linear congruential
// step of the C run-time library, so that a seeded run is reproducible.

#include <cstdint>

namespace vtr {

class Random {
public:
    static constexpr int kMax = 0x7FFF;

    explicit Random(std::uint32_t seed = 1) : x_(seed) {}
    void seed(std::uint32_t s) { x_ = s; }
    // 0 to kMax.
    int next() {
        x_ = x_ * 214013u + 2531011u;
        return static_cast<int>((x_ >> 16) & 0x7FFF);
    }
    // Uniform 0 to n-1 (n >= 1), without the modulo bias of next() % n.
    int below(int n);
    std::uint32_t state() const { return x_; }

private:
    std::uint32_t x_;
};

// The generator of the whole run, seeded once at start-up.
Random& random();

} // namespace vtr
