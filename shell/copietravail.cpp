#include "shell/copietravail.h"

#include "model/docvantrel.h"

namespace vtr {

bool ValiderCopieTravail(CDocVantrel& document, bool valider, std::string_view libelle) {
    // One undoable step, refused and rolled back as a whole when the merge fails.
    return document.ValiderCopie(valider, libelle);
}

} // namespace vtr
