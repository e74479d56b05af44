#pragma once
// What the plug-in host needs of the main window: its handle for plug-ins,
// its menu, and the selection of its panes. The main frame implements it;
// without one (at start-up, in tests) the host works with no window.

#include <cstdint>
#include <optional>
#include <string>

#include "plugin-sdk/fonctionshote.h"

namespace vtr {

struct ValeursSelection;
struct SelectionLue;

class IFenetreHote {
public:
    virtual ~IFenetreHote() = default;

    // The window plug-ins receive.
    virtual VtrFenetre* GetFenetre() = 0;

    // Appends to the top-level menu at that position a separator (null
    // text) or an item with that command. False when there is no such menu
    // or the item cannot be added.
    virtual bool AjouterMenu(int position, const std::string* texte, std::uint16_t commande) = 0;

    // False when the main window is not the main frame. Otherwise fills
    // what the panes show for the document of that token: flags, player of
    // the list's current row, planning day, court and time, event, draw and
    // box (the messages line count is the host's).
    virtual bool GetSelection(VtrDocument document, ValeursSelection& selection) = 0;
    // The player's row in the player list plus one (0 when the list's
    // criteria hide the player), when the left pane holds the list for
    // that document; nothing otherwise.
    virtual std::optional<int> GetLigneListe(VtrDocument document, int joueur) = 0;
    // Makes the document the frame's active one when it is not, then shows
    // the selection in the panes.
    virtual void SetSelection(VtrDocument document, const SelectionLue& selection,
                              std::uint16_t taille) = 0;
};

} // namespace vtr
