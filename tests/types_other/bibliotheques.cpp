/*
 * Each accessor builds its Plugin from a path macro on its first call, so a program loads just the
 * libraries it asks for.
 */
#include "tests/types_other/bibliotheques.h"

namespace testautres {

Plugin& ch() {
    static Plugin p(VTR_TYPES_CH_SO);
    return p;
}
Plugin& ttFr() {
    static Plugin p(VTR_TYPES_TTFR_SO);
    return p;
}
Plugin& ttBe() {
    static Plugin p(VTR_TYPES_TTBE_SO);
    return p;
}
Plugin& ttWb() {
    static Plugin p(VTR_TYPES_TTWB_SO);
    return p;
}
Plugin& ttR() {
    static Plugin p(VTR_TYPES_TTR_SO);
    return p;
}

} // namespace testautres
