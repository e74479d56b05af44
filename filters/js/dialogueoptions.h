#pragma once
// Dialog 102 of the JavaScript export: which draws, players, player
// fields, planned matches and planning fields to publish, and the HTML
// template.

#include <string>
#include <vector>

#include "filters/js/optionsjs.h"

class QWidget;

namespace vtr::js {

// True with OK (the choices in options), false with Cancel. modeles are
// the template folders' names as the file system gives them; debut and
// fin the tournament's dates (1252), for the date box's help.
bool AfficherOptions(QWidget* parent, OptionsJs& options, bool verrou,
                     const std::vector<std::string>& modeles, const std::string& debut,
                     const std::string& fin);

} // namespace vtr::js
