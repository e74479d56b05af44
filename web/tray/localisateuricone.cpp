/*
 * Finds the screen point for a balloon's tail, trying in turn the visible replacement window, the
 * tray icon's rectangle and an assumed notification area at the bottom right of the primary
 * screen. Lier must come first: without an icon GetPosition fails and SetIcone does nothing.
 */
#include "web/tray/localisateuricone.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include "web/tray/fenetreprogression.h"
#include "web/tray/systemtray.h"

namespace {
// Where the pointer of a balloon touches a found icon: inside it, near its
// top left, as on the usual trays.
const QPoint kDansIcone(4, 6);
constexpr int kDecalageZone = 6;
}  // namespace

void CLocalisateurIcone::Lier(CSystemTray* icone, int idIcone) {
    m_icone = icone;
    m_idIcone = idIcone;
}

QRect CLocalisateurIcone::GetRectZoneNotification() const {
    if (m_icone) {
        const QRect r = m_icone->Geometrie();
        if (!r.isEmpty()) return r;
    }
    QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran) return QRect(0, 0, kLargeurZone, kHauteurZone);
    const QRect bureau = ecran->availableGeometry();
    return QRect(bureau.right() + 1 - kLargeurZone, bureau.bottom() + 1 - kHauteurZone, kLargeurZone,
                 kHauteurZone);
}

// Returns 1 for a point on the real icon or its replacement window, 0 for an estimate, and -1 with
// point untouched when nothing usable is bound.
int CLocalisateurIcone::GetPosition(QPoint& point, int /*methode*/) {
    if (!m_icone || m_idIcone == -1) return -1;
    if (!m_icone->DansZoneNotification() && m_icone->FenetreRemplacement() &&
        m_icone->FenetreRemplacement()->isVisible()) {
        point = m_icone->FenetreRemplacement()->PointAncre();
        return 1;
    }
    const QRect icone = m_icone->DansZoneNotification() ? m_icone->Geometrie() : QRect();
    // An empty rectangle means the tray does not tell where the icon is, which leads to the
    // estimate.
    if (!icone.isEmpty()) {
        m_zone = icone;
        point = icone.topLeft() + kDansIcone;
        return 1;
    }
    m_zone = GetRectZoneNotification();
    point = QPoint(m_zone.left() + kDecalageZone, m_zone.center().y());
    return 0;
}

void CLocalisateurIcone::SetIcone(const QIcon& icone) {
    if (m_icone) m_icone->ChangerIcone(icone);
}
