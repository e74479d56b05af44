/*
 * Ties the shared score, format and standings classes to the tennis rules; the context is not
 * read.
 */
#include "types/common/tennis.h"

#include "types/common/formatmatch.h"
#include "types/common/pointspoule.h"
#include "types/common/score.h"
#include "types/common/textespoule.h"

namespace vtrtypes {
namespace {

// In the column order of texteTennis. Static, because PointsPoule keeps the pointer to this array.
const char* const kTitresPoule[] = {kTitrePoints, kTitreDifferenceSets, kTitreDifferenceJeux};

} // namespace

void* creerScoreTennis(const ContexteObjets&) {
    return Score::creer(kReglesTennis);
}

void* creerFormatTennis(const ContexteObjets&) {
    return FormatMatch::creer(kFormatsTennis);
}

void* creerPouleTennis(const ContexteObjets&) {
    return PointsPoule::creer(kPouleTennis, kTitresPoule);
}

} // namespace vtrtypes
