#pragma once
// The program's start: one instance at a time, then the update of the base
// named on the command line, or the about dialog without one.

#include <string>
#include <vector>

namespace vtr::rankweb {

// Needs the QApplication. The status of the update (0 when the program
// had nothing to do or another instance runs).
int ExecuterVtrRankWeb(const std::vector<std::string>& arguments);

} // namespace vtr::rankweb
