#pragma once
// The message lines of the French types: texts cut to the 128 characters
// of a message, each with the reference that leads to its place.

#include <string_view>

#include "plugin-sdk/fonctionshote.h"

namespace vtrtypes {

// The reference of a message line: 0xFF throughout, size word 16, then the
// player, event, draw and box (-1 for none).
DllSelection reference(int joueur, int e, int t, int b);

bool message(VtrDocument doc, FonctionsHote* hote, std::string_view texte, int joueur, int e, int t,
             int b);
// Closes the messages window, its lines discarded.
bool fermerMessages(VtrDocument doc, FonctionsHote* hote);

} // namespace vtrtypes
