#include "platform/inidocument.h"

#include <algorithm>

#include "platform/codepage.h"

namespace vtr::ini {
namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string fold(std::string_view s) { return toUpper1252(trim(s)); }

std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\''))
        return v.substr(1, v.size() - 2);
    return v;
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool writableSection(std::string_view name) {
    name = trim(name);
    return !name.empty() && !hasLineBreak(name) && name.find(']') == std::string_view::npos;
}

bool writableKey(std::string_view key) {
    key = trim(key);
    return !key.empty() && !hasLineBreak(key) && key.find('=') == std::string_view::npos &&
           key.front() != ';' && key.front() != '[';
}

} // namespace

std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string encodeValue(std::string_view value) {
    std::string v(value);
    std::replace(v.begin(), v.end(), '\r', ' ');
    std::replace(v.begin(), v.end(), '\n', ' ');
    const bool padded = !v.empty() && (blank(v.front()) || blank(v.back()));
    const bool quoted = unquote(v).size() != v.size();
    if (padded || quoted) return "\"" + v + "\"";
    return v;
}

Document::Document(std::string_view bytes) {
    bool styleKnown = false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t nl = bytes.find('\n', start);
        Line line;
        if (nl == std::string_view::npos) {
            line.text = std::string(bytes.substr(start));
            start = bytes.size();
        } else {
            std::string_view t = bytes.substr(start, nl - start);
            if (!t.empty() && t.back() == '\r') {
                t.remove_suffix(1);
                line.eol = "\r\n";
            } else {
                line.eol = "\n";
            }
            line.text = std::string(t);
            start = nl + 1;
            if (!styleKnown) {
                eol_ = line.eol;
                styleKnown = true;
            }
        }
        lines_.push_back(std::move(line));
    }
    reindex();
}

void Document::reindex() {
    sections_.clear();
    sectionIndex_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view t = trim(lines_[i].text);
        if (t.empty() || t.front() == ';') continue;
        if (t.front() == '[') {
            if (!sections_.empty()) sections_.back().end = i;
            const std::size_t close = t.find(']');
            Section s;
            s.name = std::string(trim(t.substr(1, close == std::string_view::npos ? t.npos
                                                                                   : close - 1)));
            s.header = s.last = i;
            s.end = lines_.size();
            if (!s.name.empty()) sectionIndex_.emplace(fold(s.name), sections_.size());
            sections_.push_back(std::move(s));
            continue;
        }
        if (sections_.empty()) continue; // nothing before the first section counts
        Section& s = sections_.back();
        s.last = i;
        const std::size_t eq = t.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = trim(t.substr(0, eq));
        if (key.empty()) continue;
        s.index.emplace(fold(key), s.entries.size());
        s.entries.push_back({std::string(key), std::string(unquote(trim(t.substr(eq + 1)))), i});
    }
}

std::string Document::bytes() const {
    std::size_t size = 0;
    for (const Line& l : lines_) size += l.text.size() + l.eol.size();
    std::string out;
    out.reserve(size);
    for (const Line& l : lines_) {
        out += l.text;
        out += l.eol;
    }
    return out;
}

const Section* Document::section(std::string_view name) const {
    const auto it = sectionIndex_.find(fold(name));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const Entry* Document::entry(std::string_view sectionName, std::string_view key) const {
    const Section* s = section(sectionName);
    if (!s) return nullptr;
    const auto it = s->index.find(fold(key));
    return it == s->index.end() ? nullptr : &s->entries[it->second];
}

std::vector<std::string> Document::sectionNames() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const auto it = sectionIndex_.find(fold(sections_[i].name));
        if (it != sectionIndex_.end() && it->second == i) names.push_back(sections_[i].name);
    }
    return names;
}

std::vector<std::string> Document::keyNames(std::string_view sectionName) const {
    std::vector<std::string> names;
    if (const Section* s = section(sectionName))
        for (std::size_t i = 0; i < s->entries.size(); ++i)
            if (s->index.find(fold(s->entries[i].key))->second == i)
                names.push_back(s->entries[i].key);
    return names;
}

void Document::endLastLine() {
    if (!lines_.empty() && lines_.back().eol.empty()) lines_.back().eol = eol_;
}

bool Document::set(std::string_view sectionName, std::string_view key, std::string_view value) {
    if (!writableSection(sectionName) || !writableKey(key)) return false;
    const std::string encoded = encodeValue(value);
    if (const Entry* e = entry(sectionName, key)) {
        lines_[e->line].text = e->key + "=" + encoded;
    } else if (const Section* s = section(sectionName)) {
        const std::size_t at = s->last + 1;
        if (at == lines_.size()) endLastLine();
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                      Line{std::string(trim(key)) + "=" + encoded, eol_});
    } else {
        endLastLine();
        if (!lines_.empty() && !trim(lines_.back().text).empty()) lines_.push_back({"", eol_});
        lines_.push_back({"[" + std::string(trim(sectionName)) + "]", eol_});
        lines_.push_back({std::string(trim(key)) + "=" + encoded, eol_});
    }
    reindex();
    return true;
}

bool Document::removeKey(std::string_view sectionName, std::string_view key) {
    const Section* s = section(sectionName);
    if (!s) return true;
    // Every copy in the section goes, so that no later duplicate shows up
    // in place of the deleted key.
    const std::string folded = fold(key);
    std::vector<std::size_t> doomed;
    for (const Entry& e : s->entries)
        if (fold(e.key) == folded) doomed.push_back(e.line);
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*it));
    if (!doomed.empty()) reindex();
    return true;
}

bool Document::removeSection(std::string_view sectionName) {
    const std::string folded = fold(sectionName);
    bool changed = false;
    // Every section of that name, from the end so that line numbers hold;
    // comments after its last key stay with what follows.
    for (auto it = sections_.rbegin(); it != sections_.rend(); ++it) {
        if (it->name.empty() || fold(it->name) != folded) continue;
        std::size_t stop = it->last + 1;
        while (stop < it->end && trim(lines_[stop].text).empty()) ++stop;
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(it->header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(stop));
        changed = true;
    }
    if (changed) reindex();
    return true;
}

} // namespace vtr::ini
