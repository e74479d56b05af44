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

// The reports of one export: on a host with a messages window, the window
// is emptied first and every line refers to the selection of then.
class CRapportFiltre {
public:
    CRapportFiltre(VtrDocument doc, FonctionsHote* hote, VtrFenetre* fenetre, std::string titre);
    void Signaler(const std::string& texte);

private:
    VtrDocument m_Doc;
    FonctionsHote* m_Hote;
    VtrFenetre* m_Fenetre;
    std::string m_Titre;
    DllSelection m_Ref{};
    bool m_AvecRef = false;
};

} // namespace vtr::filtres
