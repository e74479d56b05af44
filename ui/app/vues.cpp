#include "ui/app/vues.h"

#include "ui/frame/fabriquevues.h"

namespace vtr {

void EnregistrerVues(CFabriqueVues& /*fabrique*/) {
    // The view libraries add their kinds here; until then the frame shows
    // its stand-in views.
}

} // namespace vtr
