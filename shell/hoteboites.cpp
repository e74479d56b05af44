// The qualifier searches and box changes of plug-ins. They need the
// qualifier searches and the box changes of the draws, which the model
// does not offer yet: until then they refuse, as for a record they cannot
// serve.

#include "shell/fonctionshoteimpl.h"

namespace vtr {

std::int32_t VTR_CALL HoteGetQualifieEntrant(VtrDocument, std::int32_t, std::int32_t, std::int32_t,
                                             std::int16_t*) {
    return 0;
}

std::int32_t VTR_CALL HoteGetQualifieSortant(VtrDocument, std::int32_t, std::int32_t, std::int32_t,
                                             std::int16_t*) {
    return 0;
}

std::int32_t VTR_CALL HoteSetBoite(VtrDocument, std::int32_t, std::int32_t, std::int32_t,
                                   const DllBoite*) {
    return 0;
}

} // namespace vtr
