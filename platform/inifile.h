#pragma once
// Private-profile settings files ("vantrel.ini", "vtrParam.ini"): sections
// in brackets, one "key=value" a line. Sections and keys compare without
// case (Windows-1252 folding); values are trimmed and lose one pair of
// enclosing quotes; file order is kept. Every read sees the file as it is
// on disk now and every write goes straight to it (atomically), so several
// objects and programs can share one file. Text is Windows-1252 bytes.

#include <string>
#include <string_view>
#include <vector>

namespace vtr {

class IniFile {
public:
    explicit IniFile(std::string path);

    const std::string& path() const { return path_; }

    // The value, or def when the section or key is absent.
    std::string getString(std::string_view section, std::string_view key,
                          std::string_view def = {}) const;
    // As the private-profile integer read: an optional sign and the leading
    // decimal digits of the value; def when the key is absent or holds none.
    int getInt(std::string_view section, std::string_view key, int def) const;
    bool hasKey(std::string_view section, std::string_view key) const;
    bool hasSection(std::string_view section) const;

    // Names as written in the file, in file order.
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    // Each returns false when the file could not be written; the file on
    // disk is then unchanged. A new key goes at the end of its section, a
    // new section at the end of the file.
    bool setString(std::string_view section, std::string_view key, std::string_view value);
    bool deleteKey(std::string_view section, std::string_view key);
    bool deleteSection(std::string_view section);

private:
    std::string path_;
};

} // namespace vtr
