#pragma once
// The base browser ("Base Générale des Joueurs").

#include "playerbase/extension/module.h"

namespace vtr::playerbase {

// Runs the browser modally over the bound base (ctx.cheminBase, already of
// the current layout) on ctx.fenetre. majWebDemandee is set when the
// referee asked for a web update of the rankings; the caller then starts
// the updater once the browser has closed the base. Returns 1 when the
// browser was shown, 0 otherwise.
int AfficherNavigateur(CContexteBase& ctx, bool& majWebDemandee);

} // namespace vtr::playerbase
