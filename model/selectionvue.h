#pragma once
// A place for the main frame to show: the view of a pane and what it
// selects. Values a kind does not use are -1.

#include <cstdint>

// Right pane: the events panel (event a, draw b).
constexpr std::uint32_t SELECTION_EPREUVES = 1;
// Right pane: the draw or group editor (event a, draw b, box c).
constexpr std::uint32_t SELECTION_TABLEAU = 2;
// Right pane, whichever of the two it holds (event a, draw b).
constexpr std::uint32_t SELECTION_PANNEAU_DROIT = SELECTION_EPREUVES | SELECTION_TABLEAU;
// Left pane: the player list (player a).
constexpr std::uint32_t SELECTION_JOUEURS = 4;
// Left pane: the planning (a match a/b/c, or with a = -1 day b and court c).
constexpr std::uint32_t SELECTION_PLANNING = 8;

struct SelectionVue {
    std::uint32_t m_Genre = 0;
    std::int32_t m_A = -1;
    std::int32_t m_B = -1;
    std::int32_t m_C = -1;

    friend bool operator==(const SelectionVue&, const SelectionVue&) = default;
};
