#pragma once
// Where the program, its plug-ins, its settings and its data live.

#include <string>

namespace vtr {

// Full path of the program or shared library that holds the given address.
std::string modulePath(const void* addressInModule);
// Folder of the running program (no trailing slash).
std::string programDir();
// Folder of the settings file: the program's folder when it is writable
// (a portable install, the build tree), else $XDG_CONFIG_HOME/vantrel.
std::string settingsDir();
// Folder of data files (player bases, help, templates): the program's folder
// when writable, else $XDG_DATA_HOME/vantrel.
std::string dataDir();
// Full path of "vantrel.ini".
std::string settingsFile();

} // namespace vtr
