#pragma once
// The tournament file type for the desktop: a .desktop entry that opens
// ".vtr" files with this program and a shared-mime-info type for them,
// under $XDG_DATA_HOME (written when missing or when the program moved).

#include <string>

namespace vtr {

inline constexpr const char* kTypeMime = "application/x-vantrel";

std::string ContenuDesktop(const std::string& programme);
std::string ContenuMime();
// False when a file could not be written. dataHome: $XDG_DATA_HOME or
// ~/.local/share.
bool EnregistrerTypeFichier(const std::string& dataHome, const std::string& programme);
std::string DataHome();

} // namespace vtr
