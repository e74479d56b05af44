#include "types/tt/formatstt.h"

namespace vtrtypes {
namespace {

// Key bits: 2 sets of 11 points (else 21), 16 best of five sets.
const LigneFormat kLignes[] = {
    {"A - 3 sets en 21 points", 0},
    {"B - 3 sets en 11 points", 2},
    {"C - 5 sets en 11 points", 18},
};

} // namespace

const TableFormats kFormatsTt{kLignes, 3};

void* creerFormatTt(const ContexteObjets&) {
    return FormatMatch::creer(kFormatsTt);
}

} // namespace vtrtypes
