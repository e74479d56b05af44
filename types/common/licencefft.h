#pragma once
// The French tennis licence number: seven digits and a check letter.

#include "types/common/fabrique.h"
#include "types/common/licence.h"

namespace vtrtypes {

extern const FormeLicence kFormeLicenceFft;
void* creerLicenceFft(const ContexteObjets& contexte);

// The check letter of a number above 0: A to Z without I, O and Q, in turn.
char lettreCle(std::uint32_t numero);

} // namespace vtrtypes
