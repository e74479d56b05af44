#pragma once
// The named mutexes of the web programs ("MTX_VTRRANKWEB",
// "MTX_VTRSELFUPDATE") under the names their callers use: the platform's
// named locks, so that every program agrees on the same lock files.

#include <string>
#include <string_view>

#include "platform/namedlock.h"

namespace vtr {

class MutexNomme {
public:
    // Tries to take the mutex; Possede() tells whether it was taken.
    explicit MutexNomme(std::string_view nom) : verrou_(nom) { verrou_.acquire(); }

    bool Possede() const { return verrou_.held(); }
    void Liberer() { verrou_.release(); }

    // Whether some holder has the mutex, without taking it.
    static bool EstPris(std::string_view nom) { return isNamedLockHeld(nom); }
    static std::string Chemin(std::string_view nom) { return namedLockPath(nom); }

private:
    NamedLock verrou_;
};

} // namespace vtr
