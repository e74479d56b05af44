#pragma once
// The description of VtrTypesFr32, for what of the library lies beside
// its factory (the results sheets read its category table).

#include "types/common/fabrique.h"

namespace vtrtypes {

Bibliotheque& bibliothequeFft();

} // namespace vtrtypes
