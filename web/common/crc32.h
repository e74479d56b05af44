#pragma once
// CRC-32 of IEEE 802.3 (zlib's and ZIP's): the request signature's checksum.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vtr {

std::uint32_t Crc32(std::string_view octets);

} // namespace vtr

// The old signature: the CRC of a zero-terminated text through an
// out-parameter; always answers 0.
int CalculerCrc32(const char* texte, std::uint32_t* crc);
