#pragma once
// Replacing a file so that readers see either the old contents or the new,
// never a mix: the new bytes go to a temporary file beside the target, are
// flushed to disk, and the temporary then takes the target's name. On any
// failure the temporary is removed and the target is left as it was.

#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/uniquefd.h"

namespace vtr {

// Writes the whole of bytes as the new contents of path. A file that exists
// keeps its permission bits; a new one gets mode (less the umask). A
// symbolic link is followed, so the file it names is the one replaced.
// False on failure, with a message in *error when given.
// Without sync the new contents are not flushed to the disk before the
// rename: a crash may then lose the new file, never mix it with the old
// (for files that can be made again, such as exported pages).
bool replaceFile(const std::string& path, std::string_view bytes, mode_t mode = 0666,
                 std::string* error = nullptr, bool sync = true);

// Streamed form: write in pieces, then commit. Destroyed or abandoned
// without a successful commit, it removes its temporary file.
class AtomicWriter {
public:
    explicit AtomicWriter(std::string path, mode_t mode = 0666);
    ~AtomicWriter();
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;

    // False once any step has failed; later writes do nothing.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    bool write(const void* data, std::size_t size);
    bool write(std::string_view bytes) { return write(bytes.data(), bytes.size()); }

    // Flushes, closes and renames over the target. False (target untouched)
    // when anything failed before or during the commit.
    bool commit();
    // Drops the new contents.
    void abandon();
    // Whether commit() flushes to the disk first (the default).
    void setSync(bool sync) { sync_ = sync; }

    // The file that will be replaced (links resolved) and the temporary.
    const std::string& target() const { return target_; }
    const std::string& temporaryPath() const { return temp_; }

private:
    void fail(const std::string& what, int err);

    std::string target_;
    std::string temp_;
    UniqueFd fd_;
    std::string error_;
    bool done_ = false;
    bool sync_ = true;
};

} // namespace vtr
