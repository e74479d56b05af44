#pragma once
// The Swiss Tennis licence number: nine digits, written "999.99.999.9".

#include "types/common/fabrique.h"
#include "types/common/licence.h"

namespace vtrtypes {

extern const FormeLicence kFormeLicenceCh;
void* creerLicenceCh(const ContexteObjets& contexte);

} // namespace vtrtypes
