#pragma once
// The notification-area icon the browser shows while some rankings of the
// base have expired, with its small menu (about, update).

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace vtr::playerbase {

class CIconeNotification : public QObject {
public:
    // Created hidden. The menu's actions call back the owner.
    CIconeNotification(QWidget* proprietaire, const QString& infoBulle,
                       std::function<void()> aPropos, std::function<void()> mettreAJour);
    ~CIconeNotification() override;

    void Afficher();
    void Cacher();
    bool IsVisible() const { return visible_; }
    // While the owner runs a command, the icon's clicks are ignored.
    void SetOccupe(bool occupe) { occupe_ = occupe; }

    QMenu* Menu() const { return menu_.get(); }
    QSystemTrayIcon* Icone() const { return icone_; }

    // The first item of the menu, as a double click runs it.
    void ActionParDefaut();

private:
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* icone_;
    std::function<void()> aPropos_, mettreAJour_;
    bool visible_ = false;
    bool occupe_ = false;
};

} // namespace vtr::playerbase
