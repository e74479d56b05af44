#pragma once
// Texts of a program by number: the built-in French table, overlaid by the
// language the referee chose. A number the chosen language lacks falls back
// to French; a number neither knows gives the empty text.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {

struct StringEntry {
    std::uint32_t id;
    std::string_view text; // Windows-1252
};

class StringTable {
public:
    // Answers the language's text of a number, or nothing when it has none.
    // The texts it answers must live as long as the language stays installed
    // (a language library stays loaded for the whole run).
    using Lookup = std::function<std::optional<std::string_view>(std::uint32_t id)>;

    // The built-in texts must outlive the table (static data). When a number
    // comes twice, the first entry wins.
    explicit StringTable(std::span<const StringEntry> builtIn);

    // Installs the chosen language, replacing the previous one.
    void setLanguage(Lookup lookup);
    // The same from a table the caller hands over (the table keeps a copy).
    void setLanguage(std::map<std::uint32_t, std::string> texts);
    // Back to the built-in texts alone.
    void clearLanguage();
    bool hasLanguage() const { return language_ || ownedLanguage_; }

    // Valid until the language changes.
    std::string_view text(std::uint32_t id) const;
    // The built-in text alone, whatever the language.
    std::optional<std::string_view> builtInText(std::uint32_t id) const;

private:
    std::vector<StringEntry> builtIn_; // sorted by id
    Lookup language_;
    std::optional<std::map<std::uint32_t, std::string>> ownedLanguage_;

    std::optional<std::string_view> languageText(std::uint32_t id) const;
};

} // namespace vtr
