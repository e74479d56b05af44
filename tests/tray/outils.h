#pragma once
// What the tray tests share: where images go, and colour checks on grabs.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>

inline QString DossierImages() {
    const QString d = QDir::currentPath() + QStringLiteral("/images_tray");
    QDir().mkpath(d);
    return d;
}

inline bool Proche(QColor a, QColor b, int tolerance = 40) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <=
           tolerance;
}

// How many pixels of the rectangle are close to the colour.
inline int CompterCouleur(const QImage& image, const QRect& r, QColor couleur, int tolerance = 40) {
    int n = 0;
    const QRect dedans = r.intersected(image.rect());
    for (int y = dedans.top(); y <= dedans.bottom(); ++y)
        for (int x = dedans.left(); x <= dedans.right(); ++x)
            if (Proche(image.pixelColor(x, y), couleur, tolerance)) ++n;
    return n;
}
