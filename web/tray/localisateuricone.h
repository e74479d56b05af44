#pragma once
// Finds where the program's notification icon is on the screen, so that a
// balloon can point at it. Qt knows the icon's geometry on most trays; the
// stand-in window is the icon when there is no tray; otherwise the corner
// of the desktop where the tray usually sits.

#include <QPoint>
#include <QPointer>
#include <QRect>

#include "web/tray/systemtray.h"

class CLocalisateurIcone {
public:
    // The notification area assumed when nothing better is known.
    static constexpr int kLargeurZone = 40;
    static constexpr int kHauteurZone = 20;

    // Binds the locator to the icon; idIcone -1 leaves it unbound.
    void Lier(CSystemTray* icone, int idIcone);
    // 1: found, 0: the fallback point, -1: not bound. Every method asks the
    // icon's geometry; they are kept for the callers' sake.
    int GetPosition(QPoint& point, int methode = 0);
    // The icon's rectangle on the screen, or the assumed notification area.
    QRect GetRectZoneNotification() const;
    void SetIcone(const QIcon& icone);

private:
    QPointer<CSystemTray> m_icone;
    int m_idIcone = -1;
    QRect m_zone;
};
