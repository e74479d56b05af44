#pragma once
// Whether a file lies on removable media: its mount's block device says
// "removable" = 1 in /sys, or it lies under /media or /run/media. The
// tables are read from the given roots (tests give their own).

#include <string>

namespace vtr {

bool EstSurSupportAmovible(const std::string& chemin,
                           const std::string& montages = "/proc/self/mountinfo",
                           const std::string& sys = "/sys");

} // namespace vtr
