/*
 * Parses ini text once into lines, sections and entries, answers lookups through sorted hash
 * indexes, and produces edited copies of the text. Names and values are views into text_, so they
 * hold only as long as that string stays unchanged. Edits therefore never touch the document: they
 * return new text, built from the recorded line offsets so that lines not concerned are copied
 * byte for byte. When a section or key is repeated, lookups answer with the first one.
 */
#include "platform/inidocument.h"

#include <algorithm>

#include "platform/codepage.h"

namespace vtr::ini {
namespace {

// A line feed is not listed because lines are already split on it.
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// FNV-1a over the case-folded name.
std::uint64_t foldedHash(std::string_view s, std::uint64_t h = 14695981039346656037ull) {
    // Trims and folds exactly as sameName does. Names that compare equal must hash alike, or a
    // lookup would miss them.
    for (char c : trim(s)) {
        h ^= upper1252(static_cast<unsigned char>(c));
        h *= 1099511628211ull;
    }
    return h;
}

// Mixes in the section's number, so the same key in two sections normally gets two different
// hashes, and so do two sections that share a name.
std::uint64_t entryHash(std::size_t section, std::string_view key) {
    return foldedHash(key, 14695981039346656037ull ^ (section * 0x9E3779B97F4A7C15ull));
}

bool sameName(std::string_view a, std::string_view b) {
    return equalsNoCase1252(trim(a), trim(b));
}

// Removes one matching pair only: "a" loses its quotes, while a lone quote or two different ones
// stay as text.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\''))
        return v.substr(1, v.size() - 2);
    return v;
}

bool hasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// A ']' would end the header early when the text is read again.
bool writableSection(std::string_view name) {
    name = trim(name);
    return !name.empty() && !hasLineBreak(name) && name.find(']') == std::string_view::npos;
}

// An '=' would cut the key short, and a leading ';' or '[' would turn the line into a comment or a
// header.
bool writableKey(std::string_view key) {
    key = trim(key);
    return !key.empty() && !hasLineBreak(key) && key.find('=') == std::string_view::npos &&
           key.front() != ';' && key.front() != '[';
}

} // namespace

std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Undoes in advance what the parser does to a value, which is trimmed and then loses one pair of
// quotes. A value with a leading blank, or one already in quotes, gets an extra outer pair so that
// it reads back unchanged. Line breaks become spaces because an entry has a single line.
std::string encodeValue(std::string_view value) {
    std::string v(value);
    std::replace(v.begin(), v.end(), '\r', ' ');
    std::replace(v.begin(), v.end(), '\n', ' ');
    const bool padded = !v.empty() && (blank(v.front()) || blank(v.back()));
    const bool quoted = unquote(v).size() != v.size();
    if (padded || quoted) return "\"" + v + "\"";
    return v;
}

Document::Document(std::string bytes) : text_(std::move(bytes)) {
    const std::string_view all(text_);
    bool styleKnown = false;
    std::size_t start = 0;
    while (start < all.size()) {
        const std::size_t nl = all.find('\n', start);
        Line line{static_cast<std::uint32_t>(start), 0, 0};
        if (nl == std::string_view::npos) {
            line.length = static_cast<std::uint32_t>(all.size() - start);
            start = all.size();
        } else {
            // For "a=1\r\n" the line feed is at 4, so the length is 3 and the ending takes 2
            // bytes. A last line without a line feed keeps an ending of 0.
            const bool crlf = nl > start && all[nl - 1] == '\r';
            line.length = static_cast<std::uint32_t>(nl - start - (crlf ? 1 : 0));
            line.eol = crlf ? 2 : 1;
            start = nl + 1;
            // The first line ending found sets the style for lines added later, even in a text
            // that mixes both.
            if (!styleKnown) {
                eol_ = crlf ? "\r\n" : "\n";
                styleKnown = true;
            }
        }
        lines_.push_back(line);
    }

    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view t = trim(lineText(i));
        if (t.empty() || t.front() == ';') continue;
        if (t.front() == '[') {
            if (!sections_.empty()) sections_.back().end = i;
            // Text after the ']' is ignored; without a ']' the rest of the line is the name.
            const std::size_t close = t.find(']');
            const std::string_view name =
                trim(t.substr(1, close == std::string_view::npos ? t.npos : close - 1));
            // The last line starts out as the header itself, so a key added to an empty section
            // lands right below it. The end is provisionally the end of the text, until the next
            // header corrects it.
            sections_.push_back({name, i, i, lines_.size(), entries_.size(), 0});
            continue;
        }
        if (sections_.empty()) continue; // nothing before the first section counts
        Section& s = sections_.back();
        // Also moves for a line without '=', so a new key goes after such a line. Blank lines and
        // comments were skipped above and do not count.
        s.last = i;
        const std::size_t eq = t.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = trim(t.substr(0, eq));
        if (key.empty()) continue;
        // Only the first '=' separates: "a=b=c" gives key a and value b=c.
        entries_.push_back({key, unquote(trim(t.substr(eq + 1))), i});
        ++s.entryCount;
    }

    sectionIndex_.reserve(sections_.size());
    // A section with an empty name is kept in the list, since it still bounds its neighbours, but
    // it cannot be looked up.
    for (std::size_t i = 0; i < sections_.size(); ++i)
        if (!sections_[i].name.empty()) sectionIndex_.push_back({foldedHash(sections_[i].name), i});
    std::sort(sectionIndex_.begin(), sectionIndex_.end());
    entryIndex_.reserve(entries_.size());
    // The entries of a section are contiguous, so a first index and a count are enough to find
    // them.
    for (std::size_t s = 0; s < sections_.size(); ++s)
        for (std::size_t e = sections_[s].firstEntry;
             e < sections_[s].firstEntry + sections_[s].entryCount; ++e)
            entryIndex_.push_back({entryHash(s, entries_[e].key), e});
    std::sort(entryIndex_.begin(), entryIndex_.end());
}

std::string_view Document::lineText(std::size_t i) const {
    return std::string_view(text_).substr(lines_[i].start, lines_[i].length);
}

std::size_t Document::lineEnd(std::size_t i) const {
    return lines_[i].start + lines_[i].length + lines_[i].eol;
}

const Section* Document::section(std::string_view name) const {
    const std::uint64_t h = foldedHash(name);
    // Candidates come in file order: the first that matches is the first
    // section of that name.
    for (auto it = std::lower_bound(sectionIndex_.begin(), sectionIndex_.end(), Hashed{h, 0});
         it != sectionIndex_.end() && it->hash == h; ++it)
        if (sameName(sections_[it->index].name, name)) return &sections_[it->index];
    return nullptr;
}

// Only the first section of that name is searched; a key present just in a later one of the same
// name is not found.
const Entry* Document::entry(std::string_view sectionName, std::string_view key) const {
    const Section* s = section(sectionName);
    if (!s) return nullptr;
    const std::uint64_t h = entryHash(static_cast<std::size_t>(s - sections_.data()), key);
    for (auto it = std::lower_bound(entryIndex_.begin(), entryIndex_.end(), Hashed{h, 0});
         it != entryIndex_.end() && it->hash == h; ++it) {
        const std::size_t e = it->index;
        // Equal hashes do not prove a match: the entry could belong to another section or have
        // another name, so both are checked.
        if (e >= s->firstEntry && e < s->firstEntry + s->entryCount &&
            sameName(entries_[e].key, key))
            return &entries_[e];
    }
    return nullptr;
}

std::vector<std::string> Document::sectionNames() const {
    std::vector<std::string> names;
    // The lookup returns the first section of a name, so comparing addresses lists each name once,
    // in file order.
    for (const Section& s : sections_)
        if (!s.name.empty() && section(s.name) == &s) names.emplace_back(s.name);
    return names;
}

// Uses the same address comparison, so a repeated key is listed once, at its first place.
std::vector<std::string> Document::keyNames(std::string_view sectionName) const {
    std::vector<std::string> names;
    if (const Section* s = section(sectionName))
        for (std::size_t e = s->firstEntry; e < s->firstEntry + s->entryCount; ++e)
            if (entry(sectionName, entries_[e].key) == &entries_[e])
                names.emplace_back(entries_[e].key);
    return names;
}

// Returns nothing when the names could not be read back as written. Otherwise there are three
// cases: replace the key's line, add a line to the section, or add a section at the end.
std::optional<std::string> Document::withValue(std::string_view sectionName, std::string_view key,
                                               std::string_view value) const {
    if (!writableSection(sectionName) || !writableKey(key)) return std::nullopt;
    const std::string encoded = encodeValue(value);
    const std::string_view all(text_);
    std::string out;
    out.reserve(text_.size() + key.size() + encoded.size() + sectionName.size() + 16);
    if (const Entry* e = entry(sectionName, key)) {
        // The line is rebuilt with the key as the file spells it, but without its indentation or
        // the blanks around '='. Its ending is outside the length and is copied with the rest: "
        // Nom = x" set to y becomes "Nom=y".
        const Line& l = lines_[e->line];
        out.append(all.substr(0, l.start)).append(e->key).append("=").append(encoded);
        out.append(all.substr(l.start + l.length));
    } else if (const Section* s = section(sectionName)) {
        // After the section's last key, before blank lines and comments
        // that lead to the next section.
        const std::size_t at = lineEnd(s->last);
        out.append(all.substr(0, at));
        // The section may end on a last line that has no line ending; without this the new key
        // would be glued to it.
        if (lines_[s->last].eol == 0) out.append(eol_);
        out.append(trim(key)).append("=").append(encoded).append(eol_);
        out.append(all.substr(at));
    } else {
        out.append(all);
        // The first append finishes an open last line and the second leaves a blank line before
        // the header. "[a]\nk=1" with x=2 in b becomes "[a]\nk=1\n\n[b]\nx=2\n".
        if (!lines_.empty() && lines_.back().eol == 0) out.append(eol_);
        if (!lines_.empty() && !trim(lineText(lines_.size() - 1)).empty()) out.append(eol_);
        out.append("[").append(trim(sectionName)).append("]").append(eol_);
        out.append(trim(key)).append("=").append(encoded).append(eol_);
    }
    return out;
}

// Needs one flag for each line; a dropped line goes together with its ending.
std::string Document::without(const std::vector<bool>& drop) const {
    std::string out;
    out.reserve(text_.size());
    const std::string_view all(text_);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (!drop[i]) out.append(all.substr(lines_[i].start, lineEnd(i) - lines_[i].start));
    return out;
}

// Works on the first section of that name, the same one that entry() searches, and returns the
// text unchanged when there is nothing to delete.
std::string Document::withoutKey(std::string_view sectionName, std::string_view key) const {
    const Section* s = section(sectionName);
    if (!s) return text_;
    // Every copy in the section goes, so that no later duplicate shows up
    // in place of the deleted key.
    std::vector<bool> drop(lines_.size(), false);
    bool any = false;
    for (std::size_t e = s->firstEntry; e < s->firstEntry + s->entryCount; ++e)
        if (sameName(entries_[e].key, key)) drop[entries_[e].line] = any = true;
    return any ? without(drop) : text_;
}

std::string Document::withoutSection(std::string_view sectionName) const {
    // Every section of that name; comments after its last key stay with
    // what follows.
    std::vector<bool> drop(lines_.size(), false);
    bool any = false;
    for (const Section& s : sections_) {
        if (s.name.empty() || !sameName(s.name, sectionName)) continue;
        // Blank lines after the last key go too, up to the first comment or the next header, so
        // that repeated deletions do not pile up empty lines.
        std::size_t stop = s.last + 1;
        while (stop < s.end && trim(lineText(stop)).empty())
            ++stop;
        for (std::size_t i = s.header; i < stop; ++i)
            drop[i] = true;
        any = true;
    }
    return any ? without(drop) : text_;
}

} // namespace vtr::ini
