/*
 * Keeps one maker per kind of view in an array indexed by the kind, and builds views through it.
 */
#include "ui/frame/fabriquevues.h"

#include "ui/frame/vueprovisoire.h"

namespace vtr {

void CFabriqueVues::Enregistrer(GenreVue genre, Createur createur) {
    m_Createurs[static_cast<std::size_t>(genre)] = std::move(createur);
}

bool CFabriqueVues::EstEnregistre(GenreVue genre) const {
    return static_cast<bool>(m_Createurs[static_cast<std::size_t>(genre)]);
}

std::unique_ptr<IVue> CFabriqueVues::Creer(GenreVue genre, const ContexteVue& contexte) const {
    // An empty function means that nobody registered the kind.
    if (const Createur& c = m_Createurs[static_cast<std::size_t>(genre)]) return c(contexte);
    return std::make_unique<CVueProvisoire>(genre, contexte);
}

} // namespace vtr
