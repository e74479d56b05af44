#pragma once
// Declares a field of a record from its layout in the SDK, with the size
// word it needs beyond its own end and the plug-in version it needs.

#include <cstddef>

#include "model/echangerecords.h"

#define VTR_CHAMP(Record, membre, ...)                                                             \
    ::vtr::Champ(offsetof(Record, membre), sizeof(Record::membre) __VA_OPT__(, ) __VA_ARGS__)
