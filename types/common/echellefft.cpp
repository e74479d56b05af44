/*
 * Defines the two French scales as tables of step names, from NC to N1, with the value of NC for
 * each.
 */
#include "types/common/echellefft.h"

namespace vtrtypes {
namespace {

// The national steps, common to both tables.
#define VTR_NATIONAUX                                                                              \
    "N50", "N49", "N48", "N47", "N46", "N45", "N44", "N43", "N42", "N41", "N40", "N39", "N38",     \
        "N37", "N36", "N35", "N34", "N33", "N32", "N31", "N30", "N29", "N28", "N27", "N26", "N25", \
        "N24", "N23", "N22", "N21", "N20", "N19", "N18", "N17", "N16", "N15", "N14", "N13", "N12", \
        "N11", "N10", "N9", "N8", "N7", "N6", "N5", "N4", "N3", "N2", "N1"

// The order is the scale: a name's index is its position, with the unset value at 0, so moving a
// name changes its value.
const char* const kNomsFft[] = {"",     "NC",   "40",   "30/5", "30/4", "30/3", "30/2",
                                "30/1", "30",   "15/5", "15/4", "15/3", "15/2", "15/1",
                                "15",   "5/6",  "4/6",  "3/6",  "2/6",  "1/6",  "0",
                                "-2/6", "-4/6", "-15",  "-30",  "P",    "1S",   VTR_NATIONAUX};

const char* const kNomsFftEquipes[] = {"",     "NC",   "30/5", "30/4", "30/3", "30/2",       "30/1",
                                       "30",   "15/5", "15/4", "15/3", "15/2", "15/1",       "15",
                                       "5/6",  "4/6",  "3/6",  "2/6",  "1/6",  "0",          "-2/6",
                                       "-4/6", "-15",  "-30",  "P",    "1S",   VTR_NATIONAUX};

#undef VTR_NATIONAUX

// One more than the number of steps given below, for the unset entry.
static_assert(sizeof(kNomsFft) / sizeof(kNomsFft[0]) == 77);
static_assert(sizeof(kNomsFftEquipes) / sizeof(kNomsFftEquipes[0]) == 76);

} // namespace

const EchelleFft kEchelleFft{kNomsFft, 76, 1140, true};
// Without the step 40, NC drops to 1080, so that "30/5" is worth 1020 on both scales.
const EchelleFft kEchelleFftEquipes{kNomsFftEquipes, 75, 1080, false};

} // namespace vtrtypes
