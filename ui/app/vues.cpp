/*
 * Tells the factory how to make a CViewTableau for the kind Tableau, from the given context.
 */
#include "ui/app/vues.h"

#include "ui/frame/fabriquevues.h"
#include "ui/views/viewtableau.h"

namespace vtr {

void EnregistrerVues(CFabriqueVues& fabrique) {
    fabrique.Enregistrer(GenreVue::Tableau, [](const ContexteVue& c) -> std::unique_ptr<IVue> {
        return std::make_unique<vues::CViewTableau>(c);
    });
}

} // namespace vtr
