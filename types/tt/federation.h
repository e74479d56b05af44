#pragma once
// What sets the four table-tennis federations apart: their type name, their
// ranking scale and their leagues. The rest of their types is one body.

#include "types/common/echelle16.h"
#include "types/common/ligue.h"

namespace vtrtypes {

struct Federation {
    const char* nomType; // "FFTT": names the category section
    const Echelle16& echelle;
    TableLigues ligues;
};

extern const Federation kFrbtt;
extern const Federation kFrottbf;
extern const Federation kErt;
extern const Federation kFftt;

} // namespace vtrtypes
