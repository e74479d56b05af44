#pragma once
// The types French and Swiss tennis share unchanged: the score, the formats
// A to G and the round-robin standings.

#include "types/common/fabrique.h"

namespace vtrtypes {

void* creerScoreTennis(const ContexteObjets& contexte);
void* creerFormatTennis(const ContexteObjets& contexte);
// Titled with the strings of textespoule.h.
void* creerPouleTennis(const ContexteObjets& contexte);

} // namespace vtrtypes
