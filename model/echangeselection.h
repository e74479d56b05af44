#pragma once
// The view selection record (filled for plug-ins, read back as a selection
// to show or a message reference) and the menu item a plug-in adds.

#include <cstdint>
#include <optional>
#include <string>

#include "plugin-sdk/fonctionshote.h"

namespace vtr {

// What the views tell; what none of them fills stays -1 (255 for a time).
struct ValeursSelection {
    std::uint16_t vues = 0;
    std::int16_t joueur = -1;
    std::int16_t jour = -1;
    std::int16_t epreuve = -1;
    std::int16_t tableau = -1;
    std::int16_t boite = -1;
    std::int16_t lignes = 0; // lines of the messages window
    std::int16_t court = -1;
    std::uint8_t heure = 255;
    std::uint8_t minute = 255;
};

// False (record untouched) for a null record or a size word below 16. The
// bytes after the size word up to the size word's end or the record's own
// end, whichever comes first, start as 0xFF; nothing beyond 20 bytes is
// written.
bool RemplirSelection(DllSelection* rec, const ValeursSelection& valeurs);

struct SelectionLue {
    std::uint16_t vues = 0;
    std::int16_t joueur = -1;
    std::int16_t jour = -1;
    std::int16_t epreuve = -1;
    std::int16_t tableau = -1;
    std::int16_t boite = -1;
    std::optional<std::int16_t> court; // size word 18 or more
    std::optional<std::uint8_t> heure; // size word 20 or more
    std::optional<std::uint8_t> minute;
};

// nullopt for a null record or a size word below 16.
std::optional<SelectionLue> LireSelection(const DllSelection* rec);

struct MenuLu {
    std::int16_t position = 0;
    std::optional<std::string> texte; // none: a separator
    PFN_FonctionMenu commande = nullptr;
    PFN_FonctionMenuActive active = nullptr;
    std::uint16_t valeur = 0;
    std::string aide; // empty: none
};

// The texts are copied. nullopt for a null item or a size word below the
// item's first version (everything but the help text).
std::optional<MenuLu> LireMenu(const DllMenu* item);

} // namespace vtr
