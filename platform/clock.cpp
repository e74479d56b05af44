/*
 * Keeps one program-wide pointer to the clock in force; a ScopedClock swaps it and restores the
 * previous one, so scopes must nest and the installed clock must outlive them.
 */
#include "platform/clock.h"

#include <ctime>

namespace vtr {
namespace {

class SystemClock : public Clock {
public:
    std::int64_t now() const override { return static_cast<std::int64_t>(std::time(nullptr)); }
};

const SystemClock systemClock;
const Clock* current = &systemClock;

} // namespace

const Clock& clock() { return *current; }
std::int64_t now() { return current->now(); }

ScopedClock::ScopedClock(const Clock& c) : previous_(current) { current = &c; }
ScopedClock::~ScopedClock() { current = previous_; }

} // namespace vtr
