#pragma once
// Fixed-length reads and writes of the stored forms.

#include <cstdint>
#include <cstring>

#include "plugin-sdk/typesobjets.h"

namespace vtrtypes {

inline bool enregistre(IArchive* archive) {
    return archive->IsStoring() != 0;
}

// Reads exactly n bytes; a short read (a damaged or truncated file) answers
// false and leaves the buffer zeroed so nothing half-read is used.
inline bool lireExact(IArchive* archive, void* tampon, std::uint32_t n) {
    std::memset(tampon, 0, n);
    if (archive->Read(tampon, n) == n) return true;
    std::memset(tampon, 0, n);
    return false;
}

} // namespace vtrtypes
