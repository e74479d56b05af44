#include "web/tray/icones.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kBleu(0x1F, 0x5F, 0xB0);
const QColor kJaune(0xD8, 0xE8, 0x3A);

// A tennis ball on a blue disc; the phase turns its seam for the animation.
QPixmap Balle(int taille, int phase) {
    QPixmap image(taille, taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(taille / 32.0, taille / 32.0);
    p.setPen(QPen(kBleu.darker(150), 1.2));
    p.setBrush(kBleu);
    p.drawEllipse(QRectF(1, 1, 30, 30));
    p.setPen(QPen(kJaune.darker(160), 1));
    p.setBrush(kJaune);
    p.drawEllipse(QRectF(7, 7, 18, 18));
    p.setPen(QPen(Qt::white, 1.8));
    p.setBrush(Qt::NoBrush);
    p.save();
    p.translate(16, 16);
    p.rotate(phase * 45.0);
    QPainterPath couture;
    couture.moveTo(-9, -3);
    couture.cubicTo(-3, -3, -3, 3, 3, 9);
    p.drawPath(couture);
    p.rotate(180);
    p.drawPath(couture);
    p.restore();
    if (phase == 0) {
        // The waiting mark: two arrows round the ball.
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(3.5, 3.5, 25, 25), 30 * 16, 100 * 16);
        p.drawArc(QRectF(3.5, 3.5, 25, 25), 210 * 16, 100 * 16);
    }
    return image;
}

// The marker is plain black so that it can be told from any other icon.
QPixmap Marqueur(int taille) {
    QPixmap image(taille, taille);
    image.fill(Qt::black);
    return image;
}

QIcon Icone(int phase) {
    QIcon icone;
    for (int taille : {16, 22, 24, 32, 48}) icone.addPixmap(Balle(taille, phase));
    return icone;
}

}  // namespace

QIcon IconeRessource(int id) {
    switch (id) {
    case kIconeProgramme:
    case kIconeBulle:
    case kIconeInitiale: return Icone(0);
    case kIconeAnimation1: return Icone(1);
    case kIconeAnimation2: return Icone(2);
    case kIconeMarqueur: {
        QIcon icone;
        for (int taille : {16, 22, 24, 32}) icone.addPixmap(Marqueur(taille));
        return icone;
    }
    default: return {};
    }
}
