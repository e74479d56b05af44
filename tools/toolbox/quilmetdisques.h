#pragma once
// The removable drives a planning file can be carried on: mounted file
// systems whose block device says it is removable, or that the desktop
// mounted under /media or /run/media; never the root file system nor an
// optical disc.

#include <string>
#include <string_view>
#include <vector>

namespace vtr::quilmet {

struct Disque {
    std::string nom;    // what the referee sees
    std::string chemin; // its mount point
};

// From the text of /proc/self/mountinfo, with the block devices' flags
// read under sysfs ("/sys" on a running system).
std::vector<Disque> ListerDisques(std::string_view mountinfo, const std::string& sysfs);
// The drives of this machine now.
std::vector<Disque> ListerDisquesAmovibles();

} // namespace vtr::quilmet
