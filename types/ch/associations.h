#pragma once
// The 30 regional associations of Swiss Tennis, the leagues of its players.

#include "types/common/ligue.h"

namespace vtrtypes {

extern const TableLigues kAssociations;

} // namespace vtrtypes
