#include "platform/tempdir.h"

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace vtr {
namespace {

std::string baseFolder() {
    const char* t = std::getenv("TMPDIR");
    if (t && t[0] == '/') {
        std::string s(t);
        while (s.size() > 1 && s.back() == '/')
            s.pop_back();
        return s;
    }
    return "/tmp";
}

bool plainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

int removeEntry(const char* path, const struct stat*, int type, struct FTW*) {
    if (type == FTW_DP)
        ::rmdir(path);
    else
        ::unlink(path);
    return 0; // go on: remove as much as can be removed
}

} // namespace

TempDir::TempDir(std::string_view prefix) {
    if (!plainName(prefix)) prefix = "vantrel";
    std::string name = baseFolder() + "/" + std::string(prefix) + "-XXXXXX";
    // mkdtemp makes the folder with mode 0700.
    if (::mkdtemp(name.data()) == nullptr) {
        error_ = "cannot make a temporary folder in " + baseFolder() + ": " +
                 std::error_code(errno, std::generic_category()).message();
        return;
    }
    path_ = std::move(name);
}

TempDir::~TempDir() {
    remove();
}

TempDir::TempDir(TempDir&& other) noexcept
    : path_(std::exchange(other.path_, {})), error_(std::move(other.error_)) {}

TempDir& TempDir::operator=(TempDir&& other) noexcept {
    if (this != &other) {
        remove();
        path_ = std::exchange(other.path_, {});
        error_ = std::move(other.error_);
    }
    return *this;
}

void TempDir::remove() {
    if (path_.empty()) return;
    // Depth first, links removed and never followed, never leaving the device.
    ::nftw(path_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
    path_.clear();
}

std::string TempDir::filePath(std::string_view name) const {
    if (path_.empty() || !plainName(name)) return {};
    return path_ + "/" + std::string(name);
}

UniqueFd TempDir::createFile(std::string_view name) const {
    const std::string p = filePath(name);
    if (p.empty()) return UniqueFd();
    return UniqueFd(::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
}

UniqueFd TempDir::openFile(std::string_view name) const {
    const std::string p = filePath(name);
    if (p.empty()) return UniqueFd();
    return UniqueFd(::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
}

} // namespace vtr
