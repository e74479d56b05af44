#pragma once
// The pictures of the tool bar's buttons, drawn in code at the size of
// the style's tool-bar icons.

#include <QIcon>
#include <cstdint>

namespace vtr {

// Null for a command without picture.
QIcon IconeCommande(std::uint32_t id);

} // namespace vtr
