// The readers of compiled resources: a language library's menus,
// accelerator tables, tool bars and dialog texts are outside bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "resources/ressources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    if (auto m = vtr::LireMenu(octets)) (void)vtr::ChercherPopup(*m, "0=Joueur");
    (void)vtr::LireAccelerateurs(octets);
    (void)vtr::LireDialogue(octets);
    return 0;
}
