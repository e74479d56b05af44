/*
 * Compares texts with ASCII case folded and trims blanks without allocating; sansBlancs returns a
 * view into the caller's text, which must outlive it.
 */
#include "types/common/texte.h"

namespace vtrtypes {

bool egalSansCasse(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (majusculeAscii(*a) != majusculeAscii(*b)) return false;
        // Reached only when both characters match, so one terminator means both texts end here.
        if (*a == '\0') return true;
    }
}

bool egalSansCasse(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (majusculeAscii(a[i]) != majusculeAscii(b[i])) return false;
    return true;
}

std::string_view sansBlancs(std::string_view s) {
    auto blanc = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blanc(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blanc(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace vtrtypes
