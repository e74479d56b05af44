#pragma once
// The main program's resources: strings by number, menu trees, accelerator
// tables and dialog texts, all Windows-1252. The French set is built in
// (compiled from resources/fr/); a language library chosen at start-up
// lends its own through its VtrRessource lookup. A resource is looked up
// in the chosen language, then in French, else it is empty.
//
// A dialog takes its texts by (dialog id, control id): control 0 is its
// caption. Menus and popups are found by their id or by a popup's text,
// never by position.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plugin-sdk/ressources.h"

namespace vtr {

struct NoeudMenu {
    enum class Genre : std::uint8_t { Popup = 1, Commande = 2, Separateur = 3 };
    Genre genre = Genre::Commande;
    std::uint32_t id = 0;          // commands only
    std::string texte;             // "&Ouvrir...\tCtrl+O"
    std::vector<NoeudMenu> enfants; // popups only
};

struct Accelerateur {
    std::string touche; // as Qt writes it: "Ctrl+N", "Shift+F1", "Del"
    std::uint32_t commande = 0;
};

// Readers of the compiled forms; nothing for damaged bytes (a language
// library is outside data).
std::optional<std::vector<NoeudMenu>> LireMenu(std::string_view octets);
std::optional<std::vector<Accelerateur>> LireAccelerateurs(std::string_view octets);
// (control, text) pairs, the caption first as control 0.
std::optional<std::vector<std::pair<std::uint32_t, std::string>>>
LireDialogue(std::string_view octets);

// The built-in French table, sorted by type then id.
std::span<const VtrRessource> RessourcesFrancaises();
// The French resource's bytes, empty when there is none.
std::string_view RessourceFrancaise(const char* type, std::uint32_t id);

// The language in force: null puts French alone back.
void SetLangueRessources(PFN_VtrRessource langue);
PFN_VtrRessource GetLangueRessources();

// The resource in force: the chosen language's, else French, else empty.
std::string_view Ressource(const char* type, std::uint32_t id);
std::string ChaineRessource(std::uint32_t id);
// A language's menu or table that does not read falls back to French.
std::vector<NoeudMenu> MenuRessource(std::uint32_t id);
std::vector<Accelerateur> AccelerateursRessource(std::uint32_t id);
// The buttons of a tool bar in order, 0 for a separator.
std::vector<std::uint32_t> BarreRessource(std::uint32_t id);
// The text of a dialog's control (0: its caption), empty when none.
std::string TexteDialogue(std::uint32_t dialogue, std::uint32_t controle);

// The popup of a menu tree whose text is this one, null when none (the
// context menus are found by their names, "3=TableauEdit").
const NoeudMenu* ChercherPopup(const std::vector<NoeudMenu>& menu, std::string_view texte);

} // namespace vtr
