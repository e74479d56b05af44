#pragma once
// The questions the painter asks of a draw's boxes. They follow the draw's
// own queries of the same names (a match, an unused box) and stay here
// until the draw carries them.

#include "model/tableau.h"

namespace peintre {

// Box i is valid, its two feeding boxes exist, and (knock-out) one of
// their subtrees holds a player or an incoming qualifier; a group's cell
// above the player boxes that is not hidden.
bool IsMatch(const CTableau& t, int i);
// A group's cell that is never played; a knock-out box without player or
// incoming mark whose feeding boxes are beyond the draw or both unused.
bool IsBoiteInutilisee(const CTableau& t, int i);

} // namespace peintre
