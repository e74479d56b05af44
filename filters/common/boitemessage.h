#pragma once
// The message box of a filter on a host too old for the messages window,
// owned by the host's main window.

#include <string>

struct VtrFenetre;
class QWidget;

namespace vtr::filtres {

// The host's main window as the widget it is (null stays null).
QWidget* WidgetHote(VtrFenetre* fenetre);

// Texts are Windows-1252.
void AfficherBoiteMessage(VtrFenetre* fenetre, const std::string& texte,
                          const std::string& titre);

} // namespace vtr::filtres
