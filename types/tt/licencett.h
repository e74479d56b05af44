#pragma once
// The table-tennis licence number: seven digits.

#include "types/common/fabrique.h"
#include "types/common/licence.h"

namespace vtrtypes {

extern const FormeLicence kFormeLicenceTt;
void* creerLicenceTt(const ContexteObjets& contexte);

} // namespace vtrtypes
