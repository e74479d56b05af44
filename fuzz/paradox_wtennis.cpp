// The WTennis table reader against any bytes: every player it hands over
// has terminated texts, and it never reads outside the bytes.

#include <cstdint>
#include <cstring>

#include "filters/paradox/importparadox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t noms = 0;
    vtr::paradox::ImporterWTennis({data, size}, [&](const DllJoueur& j) {
        noms += strnlen(j.nom, sizeof j.nom) + strnlen(j.licence, sizeof j.licence);
        return noms % 7 != 3;
    });
    return 0;
}
