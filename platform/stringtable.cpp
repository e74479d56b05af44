#include "platform/stringtable.h"

#include <algorithm>

namespace vtr {
namespace {

bool byId(const StringEntry& a, const StringEntry& b) {
    return a.id < b.id;
}

} // namespace

StringTable::StringTable(std::span<const StringEntry> builtIn)
    : builtIn_(builtIn.begin(), builtIn.end()) {
    std::stable_sort(builtIn_.begin(), builtIn_.end(), byId);
    builtIn_.erase(
        std::unique(builtIn_.begin(), builtIn_.end(),
                    [](const StringEntry& a, const StringEntry& b) { return a.id == b.id; }),
        builtIn_.end());
}

void StringTable::setLanguage(Lookup lookup) {
    ownedLanguage_.reset();
    language_ = std::move(lookup);
}

void StringTable::setLanguage(std::map<std::uint32_t, std::string> texts) {
    language_ = nullptr;
    ownedLanguage_ = std::move(texts);
}

void StringTable::clearLanguage() {
    language_ = nullptr;
    ownedLanguage_.reset();
}

std::optional<std::string_view> StringTable::languageText(std::uint32_t id) const {
    if (ownedLanguage_) {
        const auto it = ownedLanguage_->find(id);
        if (it == ownedLanguage_->end()) return std::nullopt;
        return std::string_view(it->second);
    }
    if (language_) return language_(id);
    return std::nullopt;
}

std::optional<std::string_view> StringTable::builtInText(std::uint32_t id) const {
    const auto it = std::lower_bound(builtIn_.begin(), builtIn_.end(), StringEntry{id, {}}, byId);
    if (it == builtIn_.end() || it->id != id) return std::nullopt;
    return it->text;
}

std::string_view StringTable::text(std::uint32_t id) const {
    if (const auto t = languageText(id)) return *t;
    return builtInText(id).value_or(std::string_view());
}

} // namespace vtr
