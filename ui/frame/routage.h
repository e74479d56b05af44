#pragma once
// Which pane a command belongs to and which kinds of view there serve it.
// A routed command goes to the view of its pane whatever widget has the
// focus; when that view is of another kind the command is greyed and does
// nothing. Commands outside the table follow the usual order: the active
// view, the document, the frame, the application.

#include <cstdint>
#include <optional>

#include "ui/frame/vue.h"

namespace vtr {

// LesDeux: the active pane's view when it serves the command, else the
// other pane's.
enum class Panneau : std::uint8_t { Gauche, Droite, LesDeux };

struct Route {
    Panneau panneau;
    std::uint32_t genres; // Bit(GenreVue) of the kinds that serve it
};

std::optional<Route> RouteCommande(std::uint32_t id);

} // namespace vtr
