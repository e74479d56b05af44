/*
 * Gives each known command number its picture, either from the running style's standard icons or
 * painted here. IconeCommande chooses the case and passes a small drawing function to Icone, which
 * prepares the pixmap and pen, runs the function, then derives the greyed picture from the result.
 * Lettres, Loupe and Tableau hold strokes that those drawing functions call. Nothing is cached, so
 * a caller that needs an icon often should keep it. The application object must exist first, since
 * both pixmaps and the style depend on it.
 */
#include "ui/frame/icones.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace vtr {
namespace {

// The drawings below use coordinates written for a square of this side, and no painter is scaled.
// A larger value would add an empty margin at the right and bottom, a smaller one would crop the
// strokes.
constexpr int kTaille = 24;
const QColor kEncre(0x30, 0x40, 0x60);
const QColor kAccent(0x2A, 0x7A, 0xC8);

using Dessin = void (*)(QPainter&);

// The drawing function receives an antialiased painter with the ink pen and no brush, so closed
// shapes stay hollow until it sets one. It may leave pen, brush or transform changed, because the
// painter is dropped right after it.
QIcon Icone(Dessin dessin) {
    QPixmap image(kTaille, kTaille);
    // A new pixmap holds undefined pixels, so it must be cleared before anything is drawn.
    image.fill(Qt::transparent);
    {
        // The inner block ends this painter before image is copied into the icon and drawn onto
        // the faded pixmap; a pixmap should not be read while a painter is active on it.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kEncre, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        dessin(p);
    }
    QIcon icone(image);
    // Greyed: the same picture, faded.
    QPixmap grise(image.size());
    grise.fill(Qt::transparent);
    {
        QPainter p(&grise);
        // An opaque pixel of the picture ends up with an alpha of about 89 out of 255 (0.35 *
        // 255), and transparent ones stay transparent.
        p.setOpacity(0.35);
        p.drawPixmap(0, 0, image);
    }
    icone.addPixmap(grise, QIcon::Disabled);
    return icone;
}

// Draws a short text on a coloured badge. The badge spans 2 to 22 across and 4 to 20 down, which
// centres it in the 24-pixel square.
void Lettres(QPainter& p, const char* texte, const QColor& fond) {
    p.setBrush(fond);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 4, 20, 16), 3, 3);
    QFont f = p.font();
    // A size in pixels, not points, keeps the letters inside the 16-pixel badge whatever the
    // screen's resolution.
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    // Text is drawn with the pen, which was switched off to give the badge no outline.
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 4, 20, 16), Qt::AlignCenter, QString::fromLatin1(texte));
}

// Leaves the thick handle pen set, so a caller that draws more must choose its own pen afterwards.
void Loupe(QPainter& p) {
    p.drawEllipse(QRectF(4, 4, 11, 11));
    p.setPen(QPen(kEncre, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 14), QPointF(20, 20));
}

// A draw's brackets: four entries into two matches into a final.
void Tableau(QPainter& p, const double decalage[4]) {
    for (int i = 0; i < 4; ++i) {
        // The entries lie at y = 4, 9, 14 and 19. The offset moves just the left end: with 3 the
        // line runs from x = 6 to 10, so the joints at x = 10 stay in place.
        const double y = 4 + i * 5;
        p.drawLine(QPointF(3 + decalage[i], y), QPointF(10, y));
    }
    // Each vertical joins two entries, and the next round starts at its middle: 6.5 between 4 and
    // 9, 16.5 between 14 and 19, then 11.5 between those two.
    p.drawLine(QPointF(10, 4), QPointF(10, 9));
    p.drawLine(QPointF(10, 14), QPointF(10, 19));
    p.drawLine(QPointF(10, 6.5), QPointF(16, 6.5));
    p.drawLine(QPointF(10, 16.5), QPointF(16, 16.5));
    p.drawLine(QPointF(16, 6.5), QPointF(16, 16.5));
    p.drawLine(QPointF(16, 11.5), QPointF(21, 11.5));
}

} // namespace

QIcon IconeCommande(std::uint32_t id) {
    QStyle* s = QApplication::style();
    switch (id) {
    case 57600: return s->standardIcon(QStyle::SP_FileIcon);
    case 57601: return s->standardIcon(QStyle::SP_DialogOpenButton);
    case 57603: return s->standardIcon(QStyle::SP_DialogSaveButton);
    case 57643: return s->standardIcon(QStyle::SP_ArrowBack);
    case 57644: return s->standardIcon(QStyle::SP_ArrowForward);
    case 57664: return s->standardIcon(QStyle::SP_MessageBoxInformation);
    case 57669: return s->standardIcon(QStyle::SP_TitleBarContextHelpButton);
    case 57607: // print
        // The lambdas capture nothing because Icone takes a plain function pointer; the colours
        // they use are namespace constants and need no capture.
        return Icone([](QPainter& p) {
            p.drawRect(QRectF(7, 3, 10, 6));
            p.setBrush(QColor(0xE0, 0xE4, 0xEC));
            p.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 14, 10, 7));
        });
    case 57609: // preview
        return Icone([](QPainter& p) {
            p.drawRect(QRectF(3, 2, 12, 17));
            // The white fill makes the lens hide the page's edge where the two overlap.
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(10, 10, 8, 8));
            p.setPen(QPen(kEncre, 2.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(17, 17), QPointF(21, 21));
        });
    case 57635: // cut
        return Icone([](QPainter& p) {
            p.drawEllipse(QRectF(3, 15, 6, 6));
            p.drawEllipse(QRectF(15, 15, 6, 6));
            p.drawLine(QPointF(7.5, 15.5), QPointF(17, 3));
            p.drawLine(QPointF(16.5, 15.5), QPointF(7, 3));
        });
    case 57634: // copy
        return Icone([](QPainter& p) {
            // Filled sheets let the second one cover the corner of the first, which gives the
            // impression of a stack.
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3, 3, 11, 13));
            p.drawRect(QRectF(9, 8, 11, 13));
        });
    case 57637: // paste
        return Icone([](QPainter& p) {
            p.setBrush(QColor(0xD8, 0xB8, 0x80));
            p.drawRoundedRect(QRectF(4, 4, 14, 17), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(8, 2, 6, 4));
            p.drawRect(QRectF(10, 10, 11, 12));
        });
    case 3120: // locked
        return Icone([](QPainter& p) {
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
            // this is the upper half. It ends at (7, 9) and (17, 9), where the two straight lines
            // take over.
            p.drawArc(QRectF(7, 3, 10, 12), 0, 180 * 16);
            p.drawLine(QPointF(7, 9), QPointF(7, 11));
            p.drawLine(QPointF(17, 9), QPointF(17, 11));
            p.setBrush(QColor(0xE8, 0xB0, 0x30));
            p.drawRoundedRect(QRectF(5, 11, 14, 10), 2, 2);
        });
    case 500: // selection
        return Icone([](QPainter& p) {
            p.setBrush(Qt::white);
            QPolygonF fleche;
            fleche << QPointF(6, 3) << QPointF(6, 19) << QPointF(10, 15) << QPointF(13, 21)
                   << QPointF(15.5, 20) << QPointF(12.5, 14) << QPointF(18, 14);
            p.drawPolygon(fleche);
        });
    case 501: // swap
        return Icone([](QPainter& p) {
            p.drawLine(QPointF(4, 8), QPointF(19, 8));
            p.drawLine(QPointF(15, 4), QPointF(19, 8));
            p.drawLine(QPointF(15, 12), QPointF(19, 8));
            p.drawLine(QPointF(5, 16), QPointF(20, 16));
            p.drawLine(QPointF(9, 12), QPointF(5, 16));
            p.drawLine(QPointF(9, 20), QPointF(5, 16));
        });
    case 502: // zoom
        return Icone([](QPainter& p) {
            Loupe(p);
            // Replaces the handle's thick pen before the plus sign, whose strokes cross at the
            // lens's centre (9.5, 9.5).
            p.setPen(QPen(kEncre, 1.4));
            p.drawLine(QPointF(7, 9.5), QPointF(12, 9.5));
            p.drawLine(QPointF(9.5, 7), QPointF(9.5, 12));
        });
    case 504: // eraser
        return Icone([](QPainter& p) {
            // Moving the origin to the centre first makes the rotation turn about it; the
            // rectangles below are therefore placed around (0, 0).
            p.translate(12, 12);
            p.rotate(-35);
            p.setBrush(QColor(0xF0, 0x90, 0xA0));
            p.drawRoundedRect(QRectF(-9, -4.5, 18, 9), 2, 2);
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(-9, -4.5, 6, 9), 2, 2);
        });
    case 505: return Icone([](QPainter& p) { Lettres(p, "6/4", QColor(0x3A, 0x8A, 0x4A)); });
    case 506: return Icone([](QPainter& p) { Lettres(p, "TS", QColor(0xB0, 0x50, 0x30)); });
    case 507: return Icone([](QPainter& p) { Lettres(p, "QE", kAccent); });
    case 508: return Icone([](QPainter& p) { Lettres(p, "QS", QColor(0x6A, 0x4A, 0xA8)); });
    case 3092: // check
        return Icone([](QPainter& p) {
            p.setPen(QPen(QColor(0x2E, 0x8B, 0x3E), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF() << QPointF(4, 13) << QPointF(10, 19) << QPointF(20, 5));
        });
    case 3111: // generate
        return Icone([](QPainter& p) {
            const double d[4] = {0, 0, 0, 0};
            Tableau(p, d);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xE8, 0xB0, 0x30));
            p.drawEllipse(QRectF(17, 1, 6, 6));
        });
    case 3098: { // staggered
        return Icone([](QPainter& p) {
            // The entry lines start at x = 3, 6, 4.5 and 7.5.
            const double d[4] = {0, 3, 1.5, 4.5};
            Tableau(p, d);
        });
    }
    case 3096: { // in line
        return Icone([](QPainter& p) {
            // Starting all the entries at x = 4 leaves room for the vertical rule at x = 2 that
            // they line up against.
            const double d[4] = {1, 1, 1, 1};
            Tableau(p, d);
            p.drawLine(QPointF(2, 2), QPointF(2, 21));
        });
    }
    case 3100: // shuffle
        return Icone([](QPainter& p) {
            // The curves mirror each other about y = 12 and cross there. With no brush set, these
            // open paths are stroked and not filled.
            QPainterPath a;
            a.moveTo(3, 6);
            a.cubicTo(10, 6, 12, 18, 20, 18);
            QPainterPath b;
            b.moveTo(3, 18);
            b.cubicTo(10, 18, 12, 6, 20, 6);
            p.drawPath(a);
            p.drawPath(b);
            p.drawLine(QPointF(17, 3), QPointF(20, 6));
            p.drawLine(QPointF(17, 9), QPointF(20, 6));
            p.drawLine(QPointF(17, 15), QPointF(20, 18));
            p.drawLine(QPointF(17, 21), QPointF(20, 18));
        });
    default: return {};
    }
}

} // namespace vtr
