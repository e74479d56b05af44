#pragma once
// The end of a working copy that a plug-in or an import filled: merged
// into its tournament, or dropped.

#include <string_view>

class CDocVantrel;

namespace vtr {

// False when the tournament has no working copy. A copy of players is
// merged as the copy's rules say: each player added at the end with the
// tournament's merge rule (an equal player completed instead), team
// members following their players, registrations by event index, the
// copy's message lines moved over. A copy of the whole tournament (the
// plug-ins' box changes) replaces the tournament's content, its lines
// coming over. The document marks itself modified.
bool ValiderCopieTravail(CDocVantrel& document, bool valider, std::string_view libelle);

} // namespace vtr
