#pragma once
// A named mutex of the web programs ("MTX_VTRRANKWEB", "MTX_VTRSELFUPDATE"):
// a lock file in $XDG_RUNTIME_DIR (else a per-user name in the temporary
// folder) held with an open-file-description lock for the owner's life.
// The lock goes with the process, so a crashed program never leaves a stale
// mutex behind.

#include <string>
#include <string_view>

#include "platform/uniquefd.h"

namespace vtr {

class MutexNomme {
public:
    // Tries to take the mutex; Possede() tells whether it was taken.
    explicit MutexNomme(std::string_view nom);
    MutexNomme(const MutexNomme&) = delete;
    MutexNomme& operator=(const MutexNomme&) = delete;

    bool Possede() const { return static_cast<bool>(fd_); }
    // Lets the mutex go now.
    void Liberer() { fd_.reset(); }

    // Whether some holder has the mutex, without taking it.
    static bool EstPris(std::string_view nom);
    // The lock file's path for the name.
    static std::string Chemin(std::string_view nom);

private:
    UniqueFd fd_;
};

} // namespace vtr
