#pragma once
// The text of a private-profile file with an index over it. Names and
// values are views into the text, so reading a file costs a few
// allocations whatever its size; an edit makes the new text of the file
// with only the lines it must change, the rest byte for byte as it was
// (comments, blank lines, line ends, spelling of names).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vtr::ini {

struct Entry {
    std::string_view key; // as written, trimmed
    std::string_view value;
    std::size_t line;
};

struct Section {
    std::string_view name; // as written, trimmed
    std::size_t header;
    std::size_t last; // last line that is neither blank nor a comment
    std::size_t end;  // one past the section's last line
    std::size_t firstEntry;
    std::size_t entryCount;
};

class Document {
public:
    explicit Document(std::string bytes = {});
    // Views point into the text: never copied or moved.
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const std::string& bytes() const { return text_; }

    // The first section of that name; a later one of the same name is
    // never read, as in the platform's own reader. Likewise for keys.
    const Section* section(std::string_view name) const;
    const Entry* entry(std::string_view section, std::string_view key) const;
    // Names as first written, each once, in file order.
    std::vector<std::string> sectionNames() const;
    std::vector<std::string> keyNames(std::string_view section) const;

    // The text after an edit; nullopt for a name that cannot be written
    // (empty, or holding a character that would change the file's
    // structure).
    std::optional<std::string> withValue(std::string_view section, std::string_view key,
                                         std::string_view value) const;
    std::string withoutKey(std::string_view section, std::string_view key) const;
    std::string withoutSection(std::string_view section) const;

private:
    struct Line {
        std::uint32_t start;
        std::uint32_t length; // without the line end
        std::uint8_t eol;     // 0, 1 ("\n") or 2 ("\r\n")
    };
    struct Hashed {
        std::uint64_t hash;
        std::size_t index;
        bool operator<(const Hashed& o) const {
            return hash != o.hash ? hash < o.hash : index < o.index;
        }
    };

    std::string_view lineText(std::size_t i) const;
    std::size_t lineEnd(std::size_t i) const; // offset after its line end
    std::string without(const std::vector<bool>& drop) const;

    std::string text_;
    std::vector<Line> lines_;
    std::vector<Section> sections_; // every header, duplicates included
    std::vector<Entry> entries_;    // by section, in file order
    std::vector<Hashed> sectionIndex_;
    std::vector<Hashed> entryIndex_; // hash of section number and folded key
    std::string_view eol_ = "\r\n";
};

std::string_view trim(std::string_view s);
// The form of a value that reads back as exactly that value: line ends
// become spaces, and a value that reading would change is quoted.
std::string encodeValue(std::string_view value);

} // namespace vtr::ini
