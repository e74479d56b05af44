#pragma once
// The system-wide names programs share to tell that one of them runs
// ("MTX_VTRRANKWEB", "MTX_VTRSELFUPDATE"): a file of that name in the
// user's runtime folder, held with an open-file-description lock for as
// long as the owner lives. The lock goes with the process, so a killed
// program leaves nothing held.

#include <string>
#include <string_view>

namespace vtr {

// The lock file's path: $XDG_RUNTIME_DIR/<name>, else a per-user folder of
// the temporary folder (made mode 0700). Empty for a name that is not a
// plain file name.
std::string namedLockPath(std::string_view name);

// True while some process (this one included, through another object)
// holds the lock of that name. Probes without taking it.
bool isNamedLockHeld(std::string_view name);

class NamedLock {
public:
    explicit NamedLock(std::string_view name);
    ~NamedLock();
    NamedLock(const NamedLock&) = delete;
    NamedLock& operator=(const NamedLock&) = delete;

    // Takes the lock; false when another holder has it or the file cannot
    // be made.
    bool acquire();
    void release();
    bool held() const { return fd_ >= 0; }

private:
    std::string path_;
    int fd_ = -1;
};

} // namespace vtr
