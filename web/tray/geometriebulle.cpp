/*
 * Computes the balloon's rectangle and tail from the content's size, the anchor and the monitor.
 * The tail goes on the side of the nearer top or bottom edge and its tip is first laid on the
 * anchor; the window is then pushed back inside the monitor.
 */
#include "web/tray/geometriebulle.h"

#include <algorithm>

namespace {

// The upper bound never falls below kMargeBulle, because std::clamp needs its bounds in order.
int Borner(int x, int largeur) { return std::clamp(x, kMargeBulle, std::max(kMargeBulle, largeur - kMargeBulle)); }

}  // namespace

GeometrieBulle CalculerGeometrieBulle(QSize client, QPoint ancre, const QRect& ecran) {
    GeometrieBulle g;
    const int largeur = client.width() + 2 * kMargeBulle;
    const int hauteur = client.height() + 2 * kMargeBulle + kHauteurQueue;
    // Bit 0: anchor in the left half; bit 1: in the bottom half.
    const bool gauche = ancre.x() < ecran.left() + ecran.width() / 2;
    const bool bas = ancre.y() >= ecran.top() + ecran.height() / 2;
    g.queueEnBas = bas;

    // With largeur 220, c is 50: a left tail spans 50 to 70 with its tip at 50, a right one 150 to
    // 170 with its tip at 170.
    const int c = (largeur - kHauteurQueue) / 4;
    int base1, base2, pointeX;
    if (gauche) {
        base1 = c + kHauteurQueue;
        base2 = c;
        pointeX = c;
    } else {
        base1 = 3 * c;
        base2 = 3 * c + kHauteurQueue;
        pointeX = 3 * c + kHauteurQueue;
    }
    const int baseY = bas ? hauteur - kHauteurQueue : kHauteurQueue;
    const int pointeY = bas ? hauteur - 2 : 1;
    base1 = Borner(base1, largeur);
    base2 = Borner(base2, largeur);
    pointeX = Borner(pointeX, largeur);

    QPoint origine(ancre.x() - pointeX, ancre.y() - pointeY);
    // Kept inside the monitor; the tail follows a horizontal shift so that
    // its tip still points at the anchor.
    int decalage = 0;
    if (origine.x() + largeur > ecran.right() + 1) decalage = ecran.right() + 1 - (origine.x() + largeur);
    // The left edge is tested last, so it wins when the balloon is wider than the monitor; the top
    // edge does likewise below.
    if (origine.x() + decalage < ecran.left()) decalage = ecran.left() - origine.x();
    int dy = 0;
    if (origine.y() + hauteur > ecran.bottom() + 1) dy = ecran.bottom() + 1 - (origine.y() + hauteur);
    if (origine.y() + dy < ecran.top()) dy = ecran.top() - origine.y();
    origine += QPoint(decalage, dy);
    // A window moved 30 pixels left has decalage -30, so the tail moves 30 right inside it, as far
    // as Borner allows.
    base1 = Borner(base1 - decalage, largeur);
    base2 = Borner(base2 - decalage, largeur);
    pointeX = Borner(pointeX - decalage, largeur);

    g.fenetre = QRect(origine, QSize(largeur, hauteur));
    g.corps = bas ? QRect(0, 0, largeur, hauteur - kHauteurQueue)
                  : QRect(0, kHauteurQueue, largeur, hauteur - kHauteurQueue);
    g.client = g.corps.adjusted(kMargeBulle, kMargeBulle, -kMargeBulle, -kMargeBulle);
    g.pointe = QPoint(pointeX, pointeY);
    g.queue = QPolygon({QPoint(base1, baseY), QPoint(base2, baseY), g.pointe});
    return g;
}
