#pragma once
// The enabled, checked state and text of a menu item or button, as a
// view's update handler sets it.

#include <optional>
#include <string>

namespace vtr::vues {

struct EtatCommande {
    bool actif = true;
    bool coche = false;
    bool cochable = false;            // set when a handler checked or unchecked it
    std::optional<std::string> texte; // Windows-1252; nothing keeps the menu's text
    void SetCheck(bool c) {
        coche = c;
        cochable = true;
    }
};

} // namespace vtr::vues
