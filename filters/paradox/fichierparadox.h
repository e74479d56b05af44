#pragma once
// A whole Paradox table read into memory for its import.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vtr::paradox {

// Tables of players are small; a file beyond this is not one of them.
constexpr std::size_t kTailleFichierMax = 256u << 20;

// The bytes of the file, or nothing when it cannot be opened; lu is false
// when reading it failed or it is too large.
std::optional<std::vector<std::uint8_t>> LireFichier(const std::string& chemin, bool& lu);

} // namespace vtr::paradox
