/*
 * Keeps a tray icon and a small replacement window side by side, with the same icon, text and
 * commands, and shows whichever one the desktop can carry. Creer builds both and has to come
 * first; before it the calls that show, hide or change the icon return false. Montrer chooses
 * between the two, and a timer that runs while the icon is shown lets Surveiller swap them when
 * the tray comes or goes. A second timer steps through the loaded icons. Menu choices, double
 * clicks and the window's own commands all end in EnvoyerCommande, which emits the signal.
 */
#include "web/tray/systemtray.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimerEvent>

#include "web/tray/fenetreprogression.h"
#include "web/tray/icones.h"

CSystemTray::CSystemTray(QObject* parent)
    : QObject(parent), m_horloge([] { return QDateTime::currentDateTimeUtc(); }) {}

CSystemTray::~CSystemTray() {
    RetirerIcone();
    m_icones.clear();
}

// Widgets may only be touched from the thread this object lives in. Elsewhere the methods post
// themselves to that thread and return true, which then means queued, not done.
bool CSystemTray::EstFilUi() const { return QThread::currentThread() == thread(); }

QString CSystemTray::Tronquer(const QString& texte) const { return texte.left(kLongueurInfoBulle); }

void CSystemTray::SetHorloge(std::function<QDateTime()> horloge) {
    // An empty function would throw when Animer or timerEvent calls it, so it is replaced by the
    // real clock.
    m_horloge = horloge ? std::move(horloge) : [] { return QDateTime::currentDateTimeUtc(); };
}

bool CSystemTray::Creer(QWidget* cible, const QString& infoBulle, const QIcon& icone, int idIcone,
                        bool masque, const QList<ElementMenu>& menu) {
    // The old icon is hidden and its watch timer stopped while the old objects still exist; they
    // are replaced below.
    if (m_cree) RetirerIcone();
    m_cible = cible;
    m_infoBulle = Tronquer(infoBulle);
    m_iconeCourante = icone;
    m_idIcone = idIcone;
    m_elements = menu;

    m_menu = std::make_unique<QMenu>();
    for (qsizetype i = 0; i < menu.size(); ++i) {
        QAction* action = m_menu->addAction(menu[i].texte);
        const int id = menu[i].commande;
        connect(action, &QAction::triggered, this, [this, id] { EnvoyerCommande(id); });
        if (i == 0) m_menu->setDefaultAction(action);
    }
    m_icone = std::make_unique<QSystemTrayIcon>();
    m_icone->setIcon(icone);
    m_icone->setToolTip(m_infoBulle);
    m_icone->setContextMenu(m_menu.get());
    connect(m_icone.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::DoubleClick) EnvoyerCommandeParDefaut();
    });
    m_fenetre = std::make_unique<CFenetreProgression>(menu);
    m_fenetre->SetIcone(icone);
    m_fenetre->SetTexte(m_infoBulle);
    connect(m_fenetre.get(), &CFenetreProgression::commande, this, &CSystemTray::EnvoyerCommande);
    // A changed work area moves the stand-in window with it.
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        connect(ecran, &QScreen::availableGeometryChanged, this, [this] {
            if (!m_masquee) m_aAjouter = true;
            Surveiller();
        });

    // Set before AjouterIcone, which refuses to work until the icon is created.
    m_cree = true;
    m_masquee = m_retiree = true;
    if (masque) return true;
    if (!AjouterIcone()) {
        m_masquee = m_retiree = m_aAjouter = true;
        return false;
    }
    return true;
}

void CSystemTray::Montrer() {
    // The answer is kept so that Surveiller can tell a later change from the state shown now.
    m_avecZone = QSystemTrayIcon::isSystemTrayAvailable();
    if (m_avecZone) {
        m_fenetre->hide();
        m_icone->show();
    } else {
        m_icone->hide();
        m_fenetre->Placer();
        m_fenetre->show();
    }
    m_masquee = m_retiree = false;
    m_aAjouter = false;
    m_surveillance.start(kIntervalleSurveillance, this);
}

void CSystemTray::Cacher() {
    m_surveillance.stop();
    if (m_icone) m_icone->hide();
    if (m_fenetre) m_fenetre->hide();
}

bool CSystemTray::AjouterIcone() {
    if (!m_cree) return false;
    if (!EstFilUi()) {
        QMetaObject::invokeMethod(this, [this] { AjouterIcone(); }, Qt::QueuedConnection);
        return true;
    }
    // An icon already shown is hidden first, so that adding it again starts afresh.
    if (!m_retiree) RetirerIcone();
    Montrer();
    return true;
}

// Only hides: the menu, icon and window stay, so AjouterIcone can show them again without a new
// Creer.
bool CSystemTray::RetirerIcone() {
    if (!m_cree) return false;
    if (!EstFilUi()) {
        QMetaObject::invokeMethod(this, [this] { RetirerIcone(); }, Qt::QueuedConnection);
        return true;
    }
    if (m_retiree) return true;
    Cacher();
    m_masquee = m_retiree = true;
    return true;
}

bool CSystemTray::MasquerIcone() {
    if (!m_cree) return false;
    if (!EstFilUi()) {
        QMetaObject::invokeMethod(this, [this] { MasquerIcone(); }, Qt::QueuedConnection);
        return true;
    }
    if (!m_masquee) {
        Cacher();
        m_masquee = m_retiree = true;
    }
    return true;
}

// Unlike AjouterIcone, leaves an icon that is already shown untouched.
bool CSystemTray::AfficherIcone() {
    if (!m_cree) return false;
    if (!EstFilUi()) {
        QMetaObject::invokeMethod(this, [this] { AfficherIcone(); }, Qt::QueuedConnection);
        return true;
    }
    if (m_retiree || m_masquee) return AjouterIcone();
    return true;
}

bool CSystemTray::ChangerIcone(const QIcon& icone) {
    if (!m_cree) return false;
    if (!EstFilUi()) {
        // The icon is captured by value because the queued call runs after the caller's reference
        // may be gone.
        QMetaObject::invokeMethod(this, [this, icone] { ChangerIcone(icone); }, Qt::QueuedConnection);
        return true;
    }
    m_iconeCourante = icone;
    m_icone->setIcon(icone);
    m_fenetre->SetIcone(icone);
    return true;
}

QIcon CSystemTray::GetIcone() const { return m_cree ? m_iconeCourante : QIcon(); }

bool CSystemTray::ChangerInfoBulle(const QString& texte) {
    if (!m_cree) return false;
    if (!EstFilUi()) {
        QMetaObject::invokeMethod(this, [this, texte] { ChangerInfoBulle(texte); }, Qt::QueuedConnection);
        return true;
    }
    m_infoBulle = Tronquer(texte);
    m_icone->setToolTip(m_infoBulle);
    m_fenetre->SetTexte(m_infoBulle);
    return true;
}

QString CSystemTray::GetInfoBulle() const { return m_infoBulle; }

// All or nothing: one missing icon leaves the list empty, as does a reversed range. 3 to 5 gives
// three icons.
bool CSystemTray::ChargerListeIcones(int premier, int dernier) {
    m_icones.clear();
    if (dernier < premier) return false;
    for (int id = premier; id <= dernier; ++id) {
        QIcon icone = IconeRessource(id);
        if (icone.isNull()) {
            m_icones.clear();
            return false;
        }
        m_icones.append(icone);
    }
    return true;
}

bool CSystemTray::Animer(int intervalleMs, int dureeSecondes) {
    if (m_icones.isEmpty() || intervalleMs <= 0) return false;
    if (!EstFilUi()) {
        QMetaObject::invokeMethod(this, [=, this] { Animer(intervalleMs, dureeSecondes); },
                                  Qt::QueuedConnection);
        return true;
    }
    // Stopping puts the earlier icon back before it is saved below; otherwise a frame of the
    // running animation would be kept as the icon to restore.
    if (m_animation.isActive()) ArreterAnimation();
    m_indexAnimation = 0;
    m_debutAnimation = m_horloge();
    // A negative duration becomes 0, which runs without end.
    m_dureeAnimation = std::max(0, dureeSecondes);
    m_iconeAvantAnimation = m_iconeCourante;
    m_animation.start(intervalleMs, this);
    return true;
}

void CSystemTray::AnimerEtape() {
    if (!EstFilUi()) {
        QMetaObject::invokeMethod(this, [this] { AnimerEtape(); }, Qt::QueuedConnection);
        return;
    }
    if (m_icones.isEmpty() || !m_cree) return;
    // The index moves before it is used, so three icons are shown as 1, 2, 0, 1. The comparison
    // also brings it back to 0 when a shorter list was loaded meanwhile.
    if (++m_indexAnimation >= m_icones.size()) m_indexAnimation = 0;
    const QIcon icone = m_icones[m_indexAnimation];
    m_iconeCourante = icone;
    m_icone->setIcon(icone);
    m_fenetre->SetIcone(icone);
}

void CSystemTray::ArreterAnimation() {
    if (!EstFilUi()) {
        QMetaObject::invokeMethod(this, [this] { ArreterAnimation(); }, Qt::QueuedConnection);
        return;
    }
    if (!m_animation.isActive()) return;
    m_animation.stop();
    ChangerIcone(m_iconeAvantAnimation);
}

void CSystemTray::timerEvent(QTimerEvent* e) {
    if (e->timerId() == m_animation.timerId()) {
        // secsTo counts whole seconds and the test is strict: with a duration of 5 the animation
        // stops at the first tick at least 6 seconds after the start.
        if (m_dureeAnimation != 0 && m_debutAnimation.secsTo(m_horloge()) > m_dureeAnimation)
            ArreterAnimation();
        else
            AnimerEtape();
    } else if (e->timerId() == m_surveillance.timerId()) {
        Surveiller();
    }
}

// A tray that comes (or comes back) takes the icon again; one that goes
// leaves the stand-in window in its place.
void CSystemTray::Surveiller() {
    if (m_masquee) return;
    if (QSystemTrayIcon::isSystemTrayAvailable() != m_avecZone) m_aAjouter = true;
    // m_aAjouter is also set when the work area changes, so Montrer then places the window again
    // though the tray's presence is the same.
    if (m_aAjouter) Montrer();
}

bool CSystemTray::DansZoneNotification() const { return m_cree && !m_masquee && m_avecZone; }

QRect CSystemTray::Geometrie() const {
    if (!m_cree || m_masquee) return {};
    if (m_avecZone) return m_icone->geometry();
    return m_fenetre->isVisible() ? m_fenetre->frameGeometry() : QRect();
}

void CSystemTray::EnvoyerCommandeParDefaut() {
    if (!m_elements.isEmpty()) EnvoyerCommande(m_elements.first().commande);
}

void CSystemTray::EnvoyerCommande(int id) {
    // m_cible turns null when the window is destroyed; the command is still emitted. A hidden
    // window is not brought up.
    if (m_cible && m_cible->isVisible()) {
        m_cible->raise();
        m_cible->activateWindow();
    }
    emit commande(id);
}
