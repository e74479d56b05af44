#pragma once
// The menu items plug-ins add to the main window: their commands are
// numbered from 4500 for the whole run, at most 50, and each remembers
// the plug-in's version word of the call that added it.

#include <cstdint>
#include <string>
#include <vector>

#include "plugin-sdk/fonctionshote.h"

namespace vtr {

class IFenetreHote;

struct ElementMenu {
    std::uint16_t commande = 0;
    std::int16_t position = 0;
    std::string texte;
    PFN_FonctionMenu fonction = nullptr;
    PFN_FonctionMenuActive active = nullptr; // null: always enabled
    std::uint32_t versionDll = 0;
    std::string aide;
    std::uint16_t valeur = 0;
};

class CMenusExtensions {
public:
    static constexpr std::uint16_t kPremiereCommande = 4500;
    static constexpr std::size_t kNbElementsMax = 50;
    // Longest item or help text taken from a plug-in; longer ones are cut.
    static constexpr std::size_t kLongueurTexteMax = 255;

    // Adds the item to the window's menu (HoteAjouterMenu): 1, or 0 when
    // refused (no window or menu there, a text item without command, the
    // 51st text item, a short record).
    std::int32_t Ajouter(const DllMenu* item, IFenetreHote* fenetre, std::uint32_t versionDll);

    // The item of that command, null when none.
    const ElementMenu* Get(std::uint32_t commande) const;
    const std::vector<ElementMenu>& GetElements() const { return m_Elements; }

private:
    std::vector<ElementMenu> m_Elements;
};

// A text of a plug-in, read up to its terminator or at most longueurMax
// bytes; empty for null.
std::string LireTexteExtension(const char* texte, std::size_t longueurMax);

} // namespace vtr
