#pragma once
// The three table-tennis match formats.

#include "types/common/fabrique.h"
#include "types/common/formatmatch.h"

namespace vtrtypes {

extern const TableFormats kFormatsTt;
void* creerFormatTt(const ContexteObjets& contexte);

} // namespace vtrtypes
