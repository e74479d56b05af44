#pragma once
// Every command of the resources as one QAction: its text and key from the
// menus and accelerators, its status tip and tool tip from the string of
// its number ("prompt\ntip"). Menus, the tool bar and the popups are built
// from the resource trees by id; an item whose text differs from the main
// menu's (a popup's "&Effacer" for command 4) gets an action of its own
// that runs the same command.
//
// States come from the target's update handler: before a menu shows, and
// on one zero-delay timer after input, coalesced, for every action.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "resources/ressources.h"
#include "ui/frame/vue.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace vtr {

class ICibleCommandes {
public:
    virtual ~ICibleCommandes() = default;
    virtual void ExecuterCommande(std::uint32_t id) = 0;
    // False when nothing serves the command: it is then greyed.
    virtual bool MettreAJourCommande(std::uint32_t id, EtatCommande& etat) = 0;
};

class CRegistreCommandes : public QObject {
public:
    // The actions' shortcuts work anywhere in fenetre.
    CRegistreCommandes(QWidget* fenetre, ICibleCommandes& cible);

    // The main action of a command, null when the resources do not have it.
    QAction* Action(std::uint32_t id) const;
    // Every action of the command (the main one first).
    std::vector<QAction*> Actions(std::uint32_t id) const;
    // The command ids, ascending.
    std::vector<std::uint32_t> Commandes() const;
    // An action for a command the resources lack (plug-in items, the
    // ranking-type and documents menus); the existing one when it has one.
    QAction* Ajouter(std::uint32_t id, const QString& texte);
    void Retirer(std::uint32_t id);
    // The menu text of the main action ("&Ouvrir...\tCtrl+O").
    std::string GetTexteMenu(std::uint32_t id) const;

    // The menu bar from menu resource id.
    void ConstruireMenus(QMenuBar* barre, std::uint32_t id);
    // The top-level popup at that position of the menu bar, null outside.
    QMenu* MenuPrincipal(int position) const;
    // The popup of menu resource id named texte (the context menus); its
    // items' states are updated when it shows. Owned by the registry.
    QMenu* Popup(std::uint32_t id, const std::string& texte);
    // The tool bar from tool-bar resource id; the command zoom gets the
    // widget given instead of a button.
    void ConstruireBarre(QToolBar* barre, std::uint32_t id, std::uint32_t zoom,
                         QWidget* widgetZoom);

    void MettreAJour(std::uint32_t id);
    void MettreAJourTout();
    void MettreAJourMenu(QMenu* menu);
    // Runs MettreAJourTout once, after the events in hand.
    void DemanderMiseAJour();
    int GetNbMisesAJour() const { return m_NbMisesAJour; }
    // Runs after every MettreAJourTout (the status panes).
    void SetApresMiseAJour(std::function<void()> apres) { m_Apres = std::move(apres); }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QAction* Creer(std::uint32_t id, const std::string& texteMenu);
    QAction* ActionItem(const NoeudMenu& item);
    void Remplir(QMenu* menu, const std::vector<NoeudMenu>& elements);
    void Appliquer(QAction* action, const EtatCommande& etat);

    QWidget* m_Fenetre;
    ICibleCommandes& m_Cible;
    std::map<std::uint32_t, std::vector<QPointer<QAction>>> m_Actions;
    std::map<std::uint32_t, std::string> m_Textes; // main menu text (1252)
    std::vector<QPointer<QMenu>> m_Principaux;
    std::map<std::pair<std::uint32_t, std::string>, QMenu*> m_Popups;
    QTimer m_Minuterie;
    int m_NbMisesAJour = 0;
    std::function<void()> m_Apres;
};

// The parts of a menu text "&Ouvrir...\tCtrl+O".
std::string TexteSansTouche(const std::string& texte);
// The status prompt and the tool tip of a command's string.
std::string Invite(std::uint32_t id);
std::string Bulle(std::uint32_t id);

} // namespace vtr
