/*
 * Ties each federation's name to its scale and leagues. The scales are held by reference, so the
 * objects defined in the scale sources are shared, not copied.
 */
#include "types/tt/echellefftt.h"
#include "types/tt/echellefrottbf.h"
#include "types/tt/echellelettres.h"
#include "types/tt/federation.h"

namespace vtrtypes {
namespace {

const char* const kComitesBelges[] = {
    "Comit\xE9 national",           "Comit\xE9 Provincial Brabant",
    "Comit\xE9 Provincial Hainaut", "Comit\xE9 Provincial Li\xE8ge",
    "Comit\xE9 Provincial Namur",
};

const char* const kLiguesFrottbf[] = {
    "FROTTBF", "FATTB Brabant", "FROTTBF Li\xE8ge", "FATTN Namur", "FROTTBF Hainaut",
};

// The last name is split because \xE9 followed by "e" would read as one longer escape.
const char* const kLiguesFftt[] = {
    "Alsace",
    "CBBL",
    "Midi-Pyr\xE9n\xE9"
    "es",
};

} // namespace

// League counts are written by hand and must follow the arrays.
const Federation kFrbtt{"FRBTT", kEchelleFrbtt, {kComitesBelges, 5}};
const Federation kFrottbf{"FROTTBF", kEchelleFrottbf, {kLiguesFrottbf, 5}};
const Federation kErt{"ERT", kEchelleErt, {kComitesBelges, 5}};
const Federation kFftt{"FFTT", kEchelleFftt, {kLiguesFftt, 3}};

} // namespace vtrtypes
