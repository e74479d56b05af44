#pragma once
// Every record a plug-in exchanges with the host through the host
// functions. Each carries its own length in an unsigned 16-bit size word
// that the plug-in sets before the call; the host fills or reads only what
// that word covers and what the plug-in's version understands.

#include "plugin-sdk/recordsboite.h"
#include "plugin-sdk/recordsjoueur.h"
#include "plugin-sdk/recordsselection.h"
#include "plugin-sdk/recordstournoi.h"
