#pragma once
// The main frame as plug-ins reach it through the host: its handle, its
// menus (the items they add), and the selection of its panes.

#include "shell/fenetrehote.h"

class QWidget;

namespace vtr {

class CApplication;

class CFenetrePlugins : public IFenetreHote {
public:
    explicit CFenetrePlugins(CApplication& application) : m_Application(application) {}

    VtrFenetre* GetFenetre() override;
    bool AjouterMenu(int position, const std::string* texte, std::uint16_t commande) override;
    bool GetSelection(VtrDocument document, ValeursSelection& selection) override;
    std::optional<int> GetLigneListe(VtrDocument document, int joueur) override;
    void SetSelection(VtrDocument document, const SelectionLue& selection,
                      std::uint16_t taille) override;

private:
    CApplication& m_Application;
};

// The widget behind the handle plug-ins receive.
QWidget* WidgetFenetre(VtrFenetre* fenetre);

} // namespace vtr
