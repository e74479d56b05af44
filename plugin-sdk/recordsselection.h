#pragma once
// The view selection of the main frame, also a message reference (player,
// event, draw and box only, -1 none). Packed, little-endian.

#include <cstddef>
#include <cstdint>

// View flags: one of the left pane, one of the right pane.
constexpr std::uint16_t VUE_JOUEURS = 1;
constexpr std::uint16_t VUE_PLANNING = 2;
constexpr std::uint16_t VUE_EPREUVES = 4;
constexpr std::uint16_t VUE_TABLEAU = 8;
// The main window is not the main frame.
constexpr std::uint16_t VUE_AUTRE_FENETRE = 16;

#pragma pack(push, 1)

struct DllSelection {
    std::uint16_t taille; // size word, set by the plug-in
    std::uint16_t vues;   // view flags
    std::int16_t joueur;  // with VUE_JOUEURS: the current row's player
    std::int16_t jour;    // with VUE_PLANNING; -1 without planning days
    std::int16_t epreuve; // with VUE_EPREUVES or VUE_TABLEAU
    std::int16_t tableau; // same
    std::int16_t boite;   // with VUE_TABLEAU
    std::int16_t lignes;  // lines of the messages window
    std::int16_t court;   // selected planning slot (size >= 18)
    std::uint8_t heure;   // 255 without a time (size >= 20)
    std::uint8_t minute;  // 255 without a time (size >= 20)
};

#pragma pack(pop)

constexpr std::uint16_t kTailleMinDllSelection = 16;
constexpr std::uint16_t kTailleDllSelection = 20;

static_assert(sizeof(DllSelection) == kTailleDllSelection);
static_assert(offsetof(DllSelection, taille) == 0);
static_assert(offsetof(DllSelection, vues) == 2);
static_assert(offsetof(DllSelection, joueur) == 4);
static_assert(offsetof(DllSelection, jour) == 6);
static_assert(offsetof(DllSelection, epreuve) == 8);
static_assert(offsetof(DllSelection, tableau) == 10);
static_assert(offsetof(DllSelection, boite) == 12);
static_assert(offsetof(DllSelection, lignes) == 14);
static_assert(offsetof(DllSelection, court) == 16);
static_assert(offsetof(DllSelection, heure) == 18);
static_assert(offsetof(DllSelection, minute) == 19);
