/*
 * Holds a named lock as a write lock on a file in a per-user folder, for as long as one descriptor
 * stays open. Both acquire and isNamedLockHeld get their path from namedLockPath, where an empty
 * path stands for a refused name or folder and makes them return false. The descriptor doubles as
 * the state: -1 means not held.
 */
#include "platform/namedlock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vtr {

namespace {

std::string runtimeDir() {
    const char* r = std::getenv("XDG_RUNTIME_DIR");
    if (r && *r == '/') return r;
    const char* t = std::getenv("TMPDIR");
    std::string dir = (t && *t == '/') ? t : "/tmp";
    dir += "/vantrel-" + std::to_string(::getuid());
    // An existing folder is the normal case after the first run; the checks below decide whether
    // it is used.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return {};
    // Someone else's folder, or a link planted there, is not ours.
    struct stat st {};
    // lstat does not follow a link, so a link fails the folder test. Any group or other permission
    // bit refuses the folder: 0700 & 077 is 0, but 0750 & 077 is 050.
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 077) != 0)
        return {};
    return dir;
}

bool plainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

struct flock wholeFile(short type) {
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    l.l_len = 0;
    return l;
}

} // namespace

std::string namedLockPath(std::string_view name) {
    if (!plainName(name)) return {};
    const std::string dir = runtimeDir();
    if (dir.empty()) return {};
    return dir + "/" + std::string(name);
}

bool isNamedLockHeld(std::string_view name) {
    const std::string path = namedLockPath(name);
    if (path.empty()) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock l = wholeFile(F_WRLCK);
    // The query overwrites l with a lock that would conflict, or sets its type to F_UNLCK when
    // there is none.
    const bool held = ::fcntl(fd, F_OFD_GETLK, &l) == 0 && l.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

NamedLock::NamedLock(std::string_view name) : path_(namedLockPath(name)) {}

NamedLock::~NamedLock() { release(); }

bool NamedLock::acquire() {
    // A second call must not open the file again: the new description would conflict with the lock
    // already held through fd_.
    if (fd_ >= 0) return true;
    if (path_.empty()) return false;
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    struct flock l = wholeFile(F_WRLCK);
    if (::fcntl(fd, F_OFD_SETLK, &l) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void NamedLock::release() {
    if (fd_ < 0) return;
    // The file stays: removing it would race a process that just opened it.
    ::close(fd_);
    fd_ = -1;
}

} // namespace vtr
