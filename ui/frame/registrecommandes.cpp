/*
 * Turns the menu, accelerator and tool-bar resources into shared actions and keeps their states
 * current. The constructor creates the actions; ConstruireMenus, Popup and ConstruireBarre then
 * place them in widgets. A triggered action calls the target and asks for an update, and the
 * answers of the target's update handler come back through MettreAJour and Appliquer. m_Actions
 * lists a command's actions with the main one first, while m_Textes holds the text that decides
 * whether a menu item can share that main action.
 */
#include "ui/frame/registrecommandes.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QWidget>
#include <algorithm>
#include <set>

#include "shell/texteqt.h"
#include "ui/frame/commandes.h"
#include "ui/frame/icones.h"

namespace vtr {
namespace {

// Walks the tree depth first. emplace keeps an existing entry, so when a command occurs twice the
// first text met wins.
void Collecter(const std::vector<NoeudMenu>& menu, std::map<std::uint32_t, std::string>& t) {
    for (const NoeudMenu& e : menu) {
        if (e.genre == NoeudMenu::Genre::Commande) t.emplace(e.id, e.texte);
        Collecter(e.enfants, t);
    }
}

} // namespace

// Without a tab, find gives npos and substr returns the whole text. "&Ouvrir...\tCtrl+O" gives
// "&Ouvrir...".
std::string TexteSansTouche(const std::string& texte) {
    return texte.substr(0, texte.find('\t'));
}

std::string Invite(std::uint32_t id) {
    const std::string s = ChaineRessource(id);
    return s.substr(0, s.find('\n'));
}

// A string without a line break yields an empty tip, unlike Invite, which then returns it whole.
// Creer relies on the empty result to fall back on the menu text.
std::string Bulle(std::uint32_t id) {
    const std::string s = ChaineRessource(id);
    const auto n = s.find('\n');
    return n == std::string::npos ? std::string() : s.substr(n + 1);
}

CRegistreCommandes::CRegistreCommandes(QWidget* fenetre, ICibleCommandes& cible)
    : QObject(fenetre), m_Fenetre(fenetre), m_Cible(cible) {
    Collecter(MenuRessource(2), m_Textes);
    std::map<std::uint32_t, std::string> contexte;
    Collecter(MenuRessource(120), contexte);
    // Added after the main menu's texts and without overwriting them, so a context menu's wording
    // counts just for commands the main menu lacks.
    for (const auto& [id, t] : contexte) m_Textes.emplace(id, t);
    std::map<std::uint32_t, QList<QKeySequence>> touches;
    // A command with several accelerators collects them all in one list, which its single main
    // action receives below.
    for (const Accelerateur& a : AccelerateursRessource(2))
        touches[a.commande].append(QKeySequence(QString::fromLatin1(a.touche.c_str())));
    std::set<std::uint32_t> ids;
    for (const auto& [id, t] : m_Textes) ids.insert(id);
    for (const auto& [id, k] : touches) ids.insert(id);
    // Zero marks a separator in a bar resource, not a command.
    for (std::uint32_t id : BarreRessource(2))
        if (id) ids.insert(id);
    for (std::uint32_t id : ids) {
        const auto t = m_Textes.find(id);
        // A command found only among the accelerators or in the bar has no menu text and takes its
        // tip as text.
        QAction* a = Creer(id, t != m_Textes.end() ? t->second : Bulle(id));
        if (const auto k = touches.find(id); k != touches.end()) {
            a->setShortcuts(k->second);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        // A shortcut works only if its action belongs to a widget, so the window gets even the
        // actions that no menu shows.
        m_Fenetre->addAction(a);
    }
    m_Minuterie.setSingleShot(true);
    // With a zero interval the timer fires once the event loop has handled what is already queued.
    m_Minuterie.setInterval(0);
    connect(&m_Minuterie, &QTimer::timeout, this, [this] { MettreAJourTout(); });
    qApp->installEventFilter(this);
}

// The first action created for a number becomes its main one, since each is appended to the list.
// Adding it to a window or menu is left to the caller.
QAction* CRegistreCommandes::Creer(std::uint32_t id, const std::string& texteMenu) {
    // The key the text shows after its tab is the menu's, in the language
    // of the resources; the shortcuts themselves come from the table.
    auto* a = new QAction(depuis1252(texteMenu), this);
    // MettreAJourMenu reads the number back from here to know which command a menu entry stands
    // for.
    a->setData(static_cast<uint>(id));
    a->setStatusTip(depuis1252(Invite(id)));
    const std::string bulle = Bulle(id);
    QString tip = depuis1252(bulle.empty() ? TexteSansTouche(texteMenu) : bulle);
    // The ampersand marks the menu's access key and would show as a plain character in a tip.
    a->setToolTip(tip.remove(QLatin1Char('&')));
    a->setIcon(IconeCommande(id));
    a->setIconVisibleInMenu(false);
    connect(a, &QAction::triggered, this, [this, id] {
        m_Cible.ExecuterCommande(id);
        DemanderMiseAJour();
    });
    m_Actions[id].push_back(a);
    return a;
}

QAction* CRegistreCommandes::Action(std::uint32_t id) const {
    const auto it = m_Actions.find(id);
    if (it == m_Actions.end()) return nullptr;
    // The guarded pointers become null when an action is deleted elsewhere, for instance with its
    // parent, so the first live one is returned.
    for (const QPointer<QAction>& a : it->second)
        if (a) return a;
    return nullptr;
}

std::vector<QAction*> CRegistreCommandes::Actions(std::uint32_t id) const {
    std::vector<QAction*> v;
    if (const auto it = m_Actions.find(id); it != m_Actions.end())
        for (const QPointer<QAction>& a : it->second)
            if (a) v.push_back(a);
    return v;
}

// A number whose actions have all been deleted is left out, even though its map entry remains.
std::vector<std::uint32_t> CRegistreCommandes::Commandes() const {
    std::vector<std::uint32_t> ids;
    for (const auto& [id, v] : m_Actions)
        if (Action(id)) ids.push_back(id);
    return ids;
}

QAction* CRegistreCommandes::Ajouter(std::uint32_t id, const QString& texte) {
    if (QAction* a = Action(id)) {
        a->setText(texte);
        return a;
    }
    // Stored in the same encoding as the resource texts, so that ActionItem can compare the two
    // directly.
    m_Textes[id] = vers1252(texte);
    QAction* a = Creer(id, vers1252(texte));
    m_Fenetre->addAction(a);
    return a;
}

void CRegistreCommandes::Retirer(std::uint32_t id) {
    // Actions returns a separate vector, so the deletions, which clear the guarded pointers in
    // m_Actions, do not disturb this loop.
    for (QAction* a : Actions(id)) delete a;
    m_Actions.erase(id);
    m_Textes.erase(id);
}

std::string CRegistreCommandes::GetTexteMenu(std::uint32_t id) const {
    const auto it = m_Textes.find(id);
    return it == m_Textes.end() ? std::string() : it->second;
}

// Chooses the action for a menu entry: the main one when the texts match exactly, key part
// included, otherwise a new one that runs the same command.
QAction* CRegistreCommandes::ActionItem(const NoeudMenu& item) {
    QAction* principale = Action(item.id);
    if (!principale) return Creer(item.id, item.texte);
    if (item.texte == GetTexteMenu(item.id)) return principale;
    // Another text for the same command: an action of its own, without
    // the key (one key, one action).
    QAction* a = Creer(item.id, item.texte);
    a->setStatusTip(principale->statusTip());
    return a;
}

void CRegistreCommandes::Remplir(QMenu* menu, const std::vector<NoeudMenu>& elements) {
    for (const NoeudMenu& e : elements) {
        switch (e.genre) {
        case NoeudMenu::Genre::Separateur: menu->addSeparator(); break;
        case NoeudMenu::Genre::Commande: menu->addAction(ActionItem(e)); break;
        case NoeudMenu::Genre::Popup: {
            QMenu* sous = menu->addMenu(depuis1252(e.texte));
            Remplir(sous, e.enfants);
            // Each submenu needs its own connection, because MettreAJourMenu skips entries that
            // open a submenu.
            connect(sous, &QMenu::aboutToShow, this, [this, sous] { MettreAJourMenu(sous); });
            break;
        }
        }
    }
}

void CRegistreCommandes::ConstruireMenus(QMenuBar* barre, std::uint32_t id) {
    for (const NoeudMenu& e : MenuRessource(id)) {
        // Top-level entries that are not popups are skipped and take no place in m_Principaux, so
        // MenuPrincipal's positions count popups alone.
        if (e.genre != NoeudMenu::Genre::Popup) continue;
        QMenu* menu = barre->addMenu(depuis1252(e.texte));
        Remplir(menu, e.enfants);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { MettreAJourMenu(menu); });
        m_Principaux.push_back(menu);
    }
}

QMenu* CRegistreCommandes::MenuPrincipal(int position) const {
    if (position < 0 || position >= static_cast<int>(m_Principaux.size())) return nullptr;
    return m_Principaux[static_cast<std::size_t>(position)];
}

QMenu* CRegistreCommandes::Popup(std::uint32_t id, const std::string& texte) {
    const auto cle = std::make_pair(id, texte);
    // A popup is built once per pair of resource number and name; later calls return the same
    // menu. A name that is not found is not remembered and is searched again next time.
    if (const auto it = m_Popups.find(cle); it != m_Popups.end()) return it->second;
    const std::vector<NoeudMenu> arbre = MenuRessource(id);
    const NoeudMenu* p = ChercherPopup(arbre, texte);
    if (!p) return nullptr;
    auto* menu = new QMenu(m_Fenetre);
    menu->setTitle(depuis1252(texte));
    Remplir(menu, p->enfants);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { MettreAJourMenu(menu); });
    m_Popups.emplace(cle, menu);
    return menu;
}

void CRegistreCommandes::ConstruireBarre(QToolBar* barre, std::uint32_t id, std::uint32_t zoom,
                                         QWidget* widgetZoom) {
    for (std::uint32_t c : BarreRessource(id)) {
        if (c == 0)
            barre->addSeparator();
        else if (c == zoom && widgetZoom)
            barre->addWidget(widgetZoom);
        else if (QAction* a = Action(c))
            barre->addAction(a);
    }
}

// Setters run only on a real difference, so an unchanged command causes no redraw. An action is
// made checkable before it is checked, as Qt ignores the check otherwise. Visibility and text stay
// as they are when the state does not give them.
void CRegistreCommandes::Appliquer(QAction* a, const EtatCommande& etat) {
    if (a->isEnabled() != etat.actif) a->setEnabled(etat.actif);
    if (etat.cochable) {
        if (!a->isCheckable()) a->setCheckable(true);
        if (a->isChecked() != etat.coche) a->setChecked(etat.coche);
    }
    if (etat.visible && a->isVisible() != *etat.visible) a->setVisible(*etat.visible);
    if (etat.texte) {
        const QString t = depuis1252(*etat.texte);
        if (a->text() != t) a->setText(t);
    }
}

void CRegistreCommandes::MettreAJour(std::uint32_t id) {
    EtatCommande etat;
    // A refusal overrides whatever activity the handler wrote, but its other fields are still
    // applied.
    if (!m_Cible.MettreAJourCommande(id, etat)) etat.actif = false;
    for (QAction* a : Actions(id)) Appliquer(a, etat);
}

void CRegistreCommandes::MettreAJourTout() {
    // This pass also satisfies a request still waiting. One made during the pass starts the timer
    // again and leads to another pass.
    m_Minuterie.stop();
    ++m_NbMisesAJour;
    // A handler called from here may add commands but must not remove the one being visited, as
    // that would erase the map node the loop stands on.
    for (const auto& [id, actions] : m_Actions) MettreAJour(id);
    if (m_Apres) m_Apres();
}

void CRegistreCommandes::MettreAJourMenu(QMenu* menu) {
    std::set<std::uint32_t> vus;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || a->menu()) continue;
        bool ok = false;
        const std::uint32_t id = a->data().toUInt(&ok);
        // MettreAJour already covers every action of a number, so repeats are skipped. Entries
        // whose data holds no number are left alone.
        if (ok && vus.insert(id).second) MettreAJour(id);
    }
}

void CRegistreCommandes::DemanderMiseAJour() {
    // Requests made while the timer is pending merge into it: ten key releases before it fires
    // cost one pass.
    if (!m_Minuterie.isActive()) m_Minuterie.start();
}

bool CRegistreCommandes::eventFilter(QObject* objet, QEvent* evenement) {
    switch (evenement->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
        DemanderMiseAJour();
        break;
    default: break;
    }
    // The base class returns false, so events are merely observed here and still reach their
    // objects.
    return QObject::eventFilter(objet, evenement);
}

} // namespace vtr
