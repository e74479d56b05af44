#pragma once
// A private temporary folder (mode 0700, under $TMPDIR or /tmp, made with
// mkdtemp), removed with everything in it when the object goes. Files in it
// are opened so that a planted link or an existing file is refused.

#include <string>
#include <string_view>

#include "platform/uniquefd.h"

namespace vtr {

class TempDir {
public:
    // prefix: the start of the folder's name ("vantrel" gives vantrel-XXXXXX).
    explicit TempDir(std::string_view prefix = "vantrel");
    ~TempDir();
    TempDir(TempDir&& other) noexcept;
    TempDir& operator=(TempDir&& other) noexcept;
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // False when the folder could not be made; error() then says why.
    bool ok() const { return !path_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }

    // Full path of a file of the folder; empty for a name that is not a
    // plain file name (empty, ".", "..", or holding '/').
    std::string filePath(std::string_view name) const;
    // A new file, for writing (O_CREAT|O_EXCL|O_NOFOLLOW, mode 0600).
    UniqueFd createFile(std::string_view name) const;
    // An existing file of the folder, for reading, never through a link.
    UniqueFd openFile(std::string_view name) const;

    // Removes the folder and its contents now.
    void remove();

private:
    std::string path_;
    std::string error_;
};

} // namespace vtr
