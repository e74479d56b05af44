#pragma once
// The leading number of a text, as a plain text-to-integer conversion reads
// it: blanks, a sign, digits; 0 when there are none, held to the int range.

#include <string_view>

namespace vtr::vues {

int LireNombreEnTete(std::string_view texte);

} // namespace vtr::vues
