#pragma once
// The pixel size of a picture file from its header alone (BMP, PNG).

#include <cstdint>
#include <span>

#include "plugin-sdk/surface.h"

namespace vtr {

// False when the bytes are neither a Windows bitmap nor a PNG file, or the
// header is cut short or gives no positive size.
bool lireTailleImageEntete(std::span<const std::uint8_t> octets, VtrTaille& out);

} // namespace vtr
