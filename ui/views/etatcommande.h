#pragma once
// The state an update handler gives a command: the frame's.

#include "ui/frame/vue.h"

namespace vtr::vues {

using EtatCommande = vtr::EtatCommande;

} // namespace vtr::vues
