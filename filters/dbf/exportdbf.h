#pragma once
// The export of the tournament's players to a new dBASE III table.

#include "filters/dbf/contextedbf.h"

namespace vtr::filtredbf {

// 1 when every player was written.
int Exporter(ContexteDbf& c, const char* chemin);

// The engine's codes as the filter words them.
std::string TexteErreurDbf(int code);

} // namespace vtr::filtredbf
