#pragma once
// "Today" and "now" of the whole program. Tests replace the clock.

#include <cstdint>

namespace vtr {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t now() const = 0;
};

// The clock in force: the system clock unless a test installed another.
const Clock& clock();
std::int64_t now();

// Installs a clock for the life of the object (tests).
class ScopedClock {
public:
    explicit ScopedClock(const Clock& c);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    const Clock* previous_;
};

// A clock that always answers the same instant.
class FixedClock : public Clock {
public:
    explicit FixedClock(std::int64_t t) : t_(t) {}
    std::int64_t now() const override { return t_; }
    void set(std::int64_t t) { t_ = t; }

private:
    std::int64_t t_;
};

} // namespace vtr
