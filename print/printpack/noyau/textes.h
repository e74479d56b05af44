#pragma once
// The print pack's own French texts by number, in Windows-1252.

#include <string_view>

namespace vtr::printpack {

// The text of a string number; empty for an unknown number.
std::string_view Texte(int id);

} // namespace vtr::printpack
