#pragma once
// The program's notification icon: tooltip, popup menu, animation through a
// list of icons, and coming back when the tray does. With no tray at all (a
// desktop without one, offscreen Qt) a small window stands in for the icon,
// showing the tooltip and the menu's commands, so that the program can
// always be stopped.

#include <QBasicTimer>
#include <QDateTime>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;
class QWidget;
class CFenetreProgression;

// An item of the icon's popup menu; the first one is the default item.
struct ElementMenu {
    int commande;
    QString texte;
};

// The commands of the web programs' icon menu.
constexpr int kCommandeAPropos = 57664;
constexpr int kCommandeQuitter = 32774;

class CSystemTray : public QObject {
    Q_OBJECT
public:
    static constexpr int kLongueurInfoBulle = 63;
    // How often the presence of a tray is looked at again while shown.
    static constexpr int kIntervalleSurveillance = 2000;

    explicit CSystemTray(QObject* parent = nullptr);
    ~CSystemTray() override;
    CSystemTray(const CSystemTray&) = delete;
    CSystemTray& operator=(const CSystemTray&) = delete;

    // cible: the window the commands are for (it is brought forward before
    // they are sent); the commands themselves come as commande(). The
    // tooltip is cut to 63 characters. masque: created without showing.
    bool Creer(QWidget* cible, const QString& infoBulle, const QIcon& icone, int idIcone, bool masque,
               const QList<ElementMenu>& menu);

    bool AjouterIcone();
    bool RetirerIcone();
    bool MasquerIcone();
    bool AfficherIcone();
    bool ChangerIcone(const QIcon& icone);
    QIcon GetIcone() const;
    bool ChangerInfoBulle(const QString& texte);
    QString GetInfoBulle() const;

    // The animation: icons by resource number, first to last inclusive.
    bool ChargerListeIcones(int premier, int dernier);
    int NombreIcones() const { return int(m_icones.size()); }
    // dureeSecondes 0: without end.
    bool Animer(int intervalleMs, int dureeSecondes);
    void AnimerEtape();
    void ArreterAnimation();
    bool EstAnimee() const { return m_animation.isActive(); }
    int IndexAnimation() const { return m_indexAnimation; }

    int GetIdIcone() const { return m_idIcone; }
    bool EstCree() const { return m_cree; }
    bool EstMasquee() const { return m_masquee; }
    // True while shown as a real tray icon, false with the stand-in window.
    bool DansZoneNotification() const;
    // The icon's place on the screen; empty when not known.
    QRect Geometrie() const;
    QMenu* Menu() const { return m_menu.get(); }
    QSystemTrayIcon* IconeSysteme() const { return m_icone.get(); }
    CFenetreProgression* FenetreRemplacement() const { return m_fenetre.get(); }

    // The menu's default command, as a double click on the icon sends it.
    void EnvoyerCommandeParDefaut();
    void EnvoyerCommande(int id);

    // Tests replace the clock of the animation's duration.
    void SetHorloge(std::function<QDateTime()> horloge);

signals:
    void commande(int id);

protected:
    void timerEvent(QTimerEvent* e) override;

private:
    bool EstFilUi() const;
    void Montrer();
    void Cacher();
    void Surveiller();
    QString Tronquer(const QString& texte) const;

    bool m_cree = false;
    bool m_masquee = true;
    bool m_retiree = true;
    bool m_aAjouter = false;
    bool m_avecZone = false;
    int m_idIcone = 0;
    QString m_infoBulle;
    QIcon m_iconeCourante;
    QPointer<QWidget> m_cible;
    QList<ElementMenu> m_elements;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_icone;
    std::unique_ptr<CFenetreProgression> m_fenetre;
    QList<QIcon> m_icones;
    QBasicTimer m_animation;
    QBasicTimer m_surveillance;
    int m_indexAnimation = 0;
    QDateTime m_debutAnimation;
    int m_dureeAnimation = 0;
    QIcon m_iconeAvantAnimation;
    std::function<QDateTime()> m_horloge;
};
