#pragma once
// An entry of a library's string table: an id and its Windows-1252 text.

#include "plugin-sdk/ressources.h"

#define VTR_CHAINE(id, texte)                                                                      \
    { VTR_RT_STRING, id, texte, sizeof(texte) - 1 }
