#pragma once
// The frame's views by kind. A kind nobody registered gets a stand-in view
// (vueprovisoire.h), so that the frame works while views are being built.

#include <array>
#include <functional>
#include <memory>

#include "ui/frame/vue.h"

namespace vtr {

class CFabriqueVues {
public:
    using Createur = std::function<std::unique_ptr<IVue>(const ContexteVue&)>;

    // Replaces the maker of that kind.
    void Enregistrer(GenreVue genre, Createur createur);
    bool EstEnregistre(GenreVue genre) const;
    // The registered view, or a stand-in; null only when the maker failed.
    std::unique_ptr<IVue> Creer(GenreVue genre, const ContexteVue& contexte) const;

private:
    std::array<Createur, kNbGenresVue> m_Createurs;
};

} // namespace vtr
