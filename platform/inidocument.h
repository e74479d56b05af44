#pragma once
// The text of a private-profile file held line by line, so that an edit
// changes only the lines it must and the rest of the file stays byte for
// byte as it was (comments, blank lines, line ends, spelling of names).

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vtr::ini {

struct Line {
    std::string text; // without its line end
    std::string eol;  // "\r\n", "\n", or "" for a last line without one
};

struct Entry {
    std::string key; // as written, trimmed
    std::string value;
    std::size_t line;
};

struct Section {
    std::string name; // as written, trimmed
    std::size_t header;
    std::size_t last; // last line that is neither blank nor a comment
    std::size_t end;  // one past the section's last line
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> index; // folded key -> first entry
};

class Document {
public:
    Document() = default;
    explicit Document(std::string_view bytes);

    std::string bytes() const;

    // The first section of that name; a later one of the same name is
    // never read, as in the platform's own reader.
    const Section* section(std::string_view name) const;
    const Entry* entry(std::string_view section, std::string_view key) const;
    // Names as first written, each once, in file order.
    std::vector<std::string> sectionNames() const;
    std::vector<std::string> keyNames(std::string_view section) const;

    // Edits; false for a name that cannot be written (empty, or holding a
    // character that would change the file's structure).
    bool set(std::string_view section, std::string_view key, std::string_view value);
    bool removeKey(std::string_view section, std::string_view key);
    bool removeSection(std::string_view section);

private:
    void reindex();
    void endLastLine();

    std::vector<Line> lines_;
    std::vector<Section> sections_; // every header, duplicates included
    std::unordered_map<std::string, std::size_t> sectionIndex_; // folded -> first
    std::string eol_ = "\r\n";
};

std::string_view trim(std::string_view s);
// The form of a value that reads back as exactly that value: line ends
// become spaces, and a value that reading would change is quoted.
std::string encodeValue(std::string_view value);

} // namespace vtr::ini
