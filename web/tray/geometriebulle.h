#pragma once
// Where a balloon tip goes and what shape it takes: a body with rounded
// corners and a 20-pixel tail whose tip touches the anchor point. Pure
// arithmetic over the sizes, so that the layout can be checked exactly.

#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>

struct GeometrieBulle {
    QRect fenetre;   // on the screen
    QRect corps;     // in window coordinates, the rounded body
    QRect client;    // in window coordinates, the body less its margins
    QPolygon queue;  // in window coordinates, the three points of the tail
    QPoint pointe;   // in window coordinates, the tail's tip
    bool queueEnBas = false;
};

constexpr int kMargeBulle = 8;
constexpr int kHauteurQueue = 20;

// client: the size of the header and the text together; ancre: the screen
// point the tail points at; ecran: the rectangle of the monitor holding it.
GeometrieBulle CalculerGeometrieBulle(QSize client, QPoint ancre, const QRect& ecran);
