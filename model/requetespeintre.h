#pragma once
// What the painter asks of a draw's boxes beside whether they are matches
// (lecturetableau.h): the draw check's unused boxes, here until the draw
// check carries them.

#include "model/tableau.h"

namespace peintre {

// A group's cell that is never played; a knock-out box without player or
// incoming mark whose feeding boxes are beyond the draw or both unused.
bool IsBoiteInutilisee(const CTableau& t, int i);

} // namespace peintre
