/*
 * Fetches the form's pictures as views of the embedded resource bytes, without copying them, and
 * hands them to the metafile drawing.
 */
#include "types/fr/formulaire.h"

#include "plugin-sdk/metafichier.h"
#include "plugin-sdk/ressources.h"

extern "C" const void* VTR_CALL VtrRessource(const char* type, std::uint32_t id,
                                             std::uint32_t* size) noexcept;

namespace vtrtypes::feuille {

std::span<const std::uint8_t> ressourceFormulaire(std::uint32_t id) {
    std::uint32_t taille = 0;
    const void* octets = VtrRessource("WMF", id, &taille);
    // A resource that is not found gives an empty span, which a caller can test for.
    if (!octets) return {};
    return {static_cast<const std::uint8_t*>(octets), taille};
}

bool dessinerFormulaire(const vtr::Surface& s, const VtrRect& r,
                        std::span<const std::uint8_t> octets) {
    return vtr::dessinerMetafichier(s, r, octets);
}

} // namespace vtrtypes::feuille
