#pragma once
// The pictures of the federation's form, compiled into the library as
// placeable metafiles, and their drawing.

#include <cstdint>
#include <span>

#include "plugin-sdk/surface.h"

namespace vtrtypes::feuille {

// Resource ids of the form's top and foot, of type "WMF".
constexpr std::uint32_t kFormulaireHaut = 52;
constexpr std::uint32_t kFormulairePied = 53;

std::span<const std::uint8_t> ressourceFormulaire(std::uint32_t id);

// The picture stretched into r; false when the bytes are no picture.
bool dessinerFormulaire(const vtr::Surface& s, const VtrRect& r,
                        std::span<const std::uint8_t> octets);

} // namespace vtrtypes::feuille
