// The LET table reader against any bytes: every player it hands over has
// terminated texts, and it never reads outside the bytes.

#include <cstdint>
#include <cstring>

#include "filters/paradox/importparadox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t noms = 0;
    vtr::paradox::ImporterLet({data, size}, true, true, [&](const DllJoueur& j) {
        noms += strnlen(j.nom, sizeof j.nom) + strnlen(j.commentaire, sizeof j.commentaire);
        return noms % 11 != 5;
    });
    return 0;
}
