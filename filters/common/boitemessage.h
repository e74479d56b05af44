#pragma once
// The message box of a filter on a host too old for the messages window,
// owned by the host's main window.

#include <string>

#include "plugin-sdk/fonctionshote.h"

class QWidget;

namespace vtr::filtres {

// The host's main window as the widget it is (null stays null).
QWidget* WidgetHote(VtrFenetre* fenetre);

// Texts are Windows-1252.
void AfficherBoiteMessage(VtrFenetre* fenetre, const std::string& texte, const std::string& titre);

// Whether the host has a messages window for plug-ins (0.9.9.5 or later).
bool HoteAvecMessages(const FonctionsHote* hote);
// A filter's report: on such a host the caption as a line and the text as
// a line referring to ref (none when null), else a box.
void AfficherMessageFiltre(VtrDocument doc, FonctionsHote* hote, VtrFenetre* fenetre,
                           const DllSelection* ref, const std::string& titre,
                           const std::string& texte);

} // namespace vtr::filtres
