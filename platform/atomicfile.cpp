/*
 * Replaces a file by filling a temporary one in the same folder and renaming it over the target.
 * The constructor opens the temporary, write() appends to it, and commit() flushes, closes and
 * renames, in that order. Any failure goes through fail(), which keeps the first message and
 * removes the temporary, so callers may skip intermediate checks and test commit() alone. The
 * done_ flag marks a writer that is finished, whether committed or abandoned.
 */
#include "platform/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <system_error>

namespace vtr {
namespace {

std::string errorText(const std::string& what, const std::string& path, int err) {
    return what + " " + path + ": " + std::error_code(err, std::generic_category()).message();
}

// The file a write really replaces: the one a symbolic link names, so that
// the link itself survives.
std::string resolveTarget(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // With a null buffer realpath allocates the result with malloc, so it must be released
        // with free.
        std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                         &std::free);
        if (real) return real.get();
    }
    return path;
}

// "a.ini" gives ".", "/a.ini" gives "/" and "/x/a.ini" gives "/x".
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void syncFolder(const std::string& folder) {
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) ::fsync(dir.get()); // the rename is done; this only makes it durable
}

} // namespace

AtomicWriter::AtomicWriter(std::string path, mode_t mode) : target_(resolveTarget(path)) {
    // Shared by all writers of the process, so two of them on the same target get different names;
    // the process id separates processes.
    static std::atomic<unsigned> counter{0};
    struct stat st;
    const bool exists = ::stat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    const std::string folder = folderOf(target_);
    // Hidden, and short enough for any file system's name limit.
    const std::string stem = "." + nameOf(target_).substr(0, 180) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct timespec now;
        ::clock_gettime(CLOCK_REALTIME, &now);
        const std::string candidate = folder + "/" + stem + std::to_string(::getpid()) + "-" +
                                      std::to_string(counter.fetch_add(1)) + "-" +
                                      std::to_string(now.tv_nsec) + ".tmp";
        // O_EXCL makes the open fail when the name is taken, so an existing file is never reused.
        // A replacement starts as 0600 and gets the old file's bits below, before any content is
        // written.
        const int fd =
            ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   exists ? 0600 : mode);
        if (fd >= 0) {
            fd_ = UniqueFd(fd);
            temp_ = candidate;
            break;
        }
        // Only a name already taken is worth another try; a missing folder or a refused permission
        // would fail the same way each time.
        if (errno != EEXIST) {
            fail("cannot create a temporary file beside", errno);
            return;
        }
    }
    if (!fd_) {
        fail("no free temporary name beside", EEXIST);
        return;
    }
    // Not every file system keeps modes; the new contents matter more.
    if (exists) (void)::fchmod(fd_.get(), st.st_mode & 07777);
}

AtomicWriter::~AtomicWriter() {
    if (!done_) abandon();
}

// The error number comes in as an argument because the close and unlink in abandon() may change
// errno.
void AtomicWriter::fail(const std::string& what, int err) {
    if (error_.empty()) error_ = errorText(what, target_, err);
    abandon();
}

// Can be called repeatedly: once done_ is set, nothing is unlinked, which also protects the
// outcome of a successful commit.
void AtomicWriter::abandon() {
    fd_.reset();
    if (!temp_.empty() && !done_) ::unlink(temp_.c_str());
    done_ = true;
}

// The system may accept fewer bytes than asked, so the loop goes on from where it stopped; a call
// interrupted by a signal is simply repeated.
bool AtomicWriter::write(const void* data, std::size_t size) {
    if (!ok() || done_) return false;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_.get(), p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot write", errno);
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicWriter::commit() {
    if (!ok() || done_) {
        abandon();
        // Reached without an earlier error when the writer was already finished, so that a false
        // result still comes with a message.
        if (error_.empty()) error_ = "nothing to commit for " + target_;
        return false;
    }
    // Must precede the rename, or after a crash the target's name could lead to contents that
    // never reached the disk.
    if (sync_ && ::fsync(fd_.get()) != 0) {
        fail("cannot flush", errno);
        return false;
    }
    // Some file systems report a delayed write error only on close, so this is checked while the
    // old file is still in place.
    if (!fd_.reset()) {
        fail("cannot close", errno);
        return false;
    }
    // The rename is atomic only within one file system, which is why the temporary lives in the
    // target's folder.
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        fail("cannot replace", errno);
        return false;
    }
    done_ = true;
    if (sync_) syncFolder(folderOf(target_));
    return true;
}

bool replaceFile(const std::string& path, std::string_view bytes, mode_t mode, std::string* error,
                 bool sync) {
    AtomicWriter writer(path, mode);
    writer.setSync(sync);
    // The result can be ignored: after a failed write, commit() returns false and the first
    // message is kept.
    writer.write(bytes);
    const bool ok = writer.commit();
    if (!ok && error) *error = writer.error();
    return ok;
}

} // namespace vtr
