#pragma once
// Resources compiled into a library (string tables, the sample tournament,
// pictures), reached through the one lookup that the library exports.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "plugin-sdk/vtrcall.h"

struct VtrRessource {
    const char* type;   // "STRING", "VTR", ...
    std::uint32_t id;
    const void* data;   // strings: Windows-1252, zero-terminated
    std::uint32_t size; // bytes, without the terminating zero of a string
};

#define VTR_RT_STRING "STRING"
#define VTR_RT_VTR "VTR"

// Answers the resource's bytes and size, or null (size 0) when absent.
using PFN_VtrRessource = const void*(VTR_CALL*)(const char* type, std::uint32_t id,
                                                 std::uint32_t* size);
constexpr const char* kVtrRessourceName = "VtrRessource";

inline const void* VtrChercherRessource(const VtrRessource* table, std::uint32_t count,
                                        const char* type, std::uint32_t id,
                                        std::uint32_t* size) noexcept {
    for (std::uint32_t i = 0; i < count; ++i)
        if (table[i].id == id && type && table[i].type &&
            std::strcmp(table[i].type, type) == 0) {
            if (size) *size = table[i].size;
            return table[i].data;
        }
    if (size) *size = 0;
    return nullptr;
}

// Defines the exported lookup of a library over its table.
#define VTR_DEFINE_RESSOURCES(table)                                                         \
    VTR_EXPORT const void* VTR_CALL VtrRessource(const char* type, std::uint32_t id,         \
                                                 std::uint32_t* size) noexcept {             \
        return VtrChercherRessource(table, sizeof(table) / sizeof(table[0]), type, id, size); \
    }

// Host side: the bytes of a resource through a library's lookup (found
// with dlsym under kVtrRessourceName); empty when the library or the
// resource is missing.
inline std::string_view VtrLireRessource(PFN_VtrRessource lookup, const char* type,
                                         std::uint32_t id) noexcept {
    if (!lookup) return {};
    std::uint32_t size = 0;
    const void* data = lookup(type, id, &size);
    if (!data) return {};
    return {static_cast<const char*>(data), size};
}

// A string resource, copied (Windows-1252); empty when absent.
inline std::string VtrChargerChaine(PFN_VtrRessource lookup, std::uint32_t id) {
    return std::string(VtrLireRessource(lookup, VTR_RT_STRING, id));
}
