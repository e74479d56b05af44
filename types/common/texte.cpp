#include "types/common/texte.h"

namespace vtrtypes {

bool egalSansCasse(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (majusculeAscii(*a) != majusculeAscii(*b)) return false;
        if (*a == '\0') return true;
    }
}

} // namespace vtrtypes
