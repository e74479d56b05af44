/*
 * Holds the state shared by the objects of the test type: one text buffer, the name of the last
 * operation and a count of archive faults. An operation calls Appel first, which overwrites the
 * buffer, and may then fill it through Texte, so a returned text lasts only until the next
 * operation. Nothing is locked, so operations must not run at the same time.
 */
#include <algorithm>
#include <cstring>

#include "tests/typetest/interne.h"
#include "tests/typetest/typetest.h"

namespace typetest {

namespace {
char tampon[256];
const char* dernier = "";
std::int32_t fautes = 0;
} // namespace

void Appel(const char* nom) noexcept {
    dernier = nom;
    // A caller that kept an old pointer now reads 255 tildes, still ended by a zero, instead of a
    // text that happens to look right.
    std::memset(tampon, '~', sizeof tampon - 1);
    tampon[sizeof tampon - 1] = 0;
}

const char* Texte(std::string_view texte) noexcept {
    // Longer texts are cut at 255 bytes to leave room for the final zero.
    const std::size_t n = std::min(texte.size(), sizeof tampon - 1);
    std::memcpy(tampon, texte.data(), n);
    tampon[n] = 0;
    return tampon;
}

bool Stocke(IArchive* archive) noexcept {
    const bool stocke = archive->IsStoring() != 0;
    // Exactly one of the two directions should hold. If both or neither do, a fault is counted and
    // IsStoring decides.
    if ((archive->IsLoading() != 0) == stocke) ++fautes;
    return stocke;
}

bool Lire(IArchive* archive, void* octets, std::uint32_t longueur) noexcept {
    // Clears what the caller had put in the bytes, so its old value cannot pass for loaded data
    // after a short read.
    std::memset(octets, 0, longueur);
    if (archive->Read(octets, longueur) == longueur) return true;
    ++fautes;
    return false;
}

void Ecrire(IArchive* archive, const void* octets, std::uint32_t longueur) noexcept {
    archive->Write(octets, longueur);
}

std::int32_t ObjetsVivants() noexcept {
    return VtrObjetsVivants();
}
const char* DernierAppel() noexcept {
    return dernier;
}
std::int32_t FautesArchive() noexcept {
    return fautes;
}

} // namespace typetest
