// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser_tree/tree_images.h"
#include "framework/grid/cell_icon.h"
#include <QPainter>
#include <functional>

namespace qx {

namespace {

// Paints three small pixmaps with QPainter and shares them as one list. TreeImageList builds the
// list through makeImages on its first call and returns a reference to that same list on later
// calls. A picture's index is its place in the << sequence: folder 0, funnel 1, ticked box 2, so a
// new picture belongs at the end if the existing indexes are to hold.
QList<QPixmap> makeImages()
{
    QList<QPixmap> images;
    images << MalyObrazek([](QPainter& p) {   // folder
        p.setPen(QPen(QColor(150, 110, 20), 1));
        p.setBrush(QColor(240, 200, 80));
        p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5.5), QPointF(14.5, 5.5),
                                 QPointF(14.5, 13.5), QPointF(1.5, 13.5)}));
        p.setBrush(QColor(252, 225, 130));
        p.drawRect(QRectF(1.5, 7, 13, 6.5));
    });
    images << MalyObrazek([](QPainter& p) {   // funnel
        p.setPen(QPen(QColor(20, 70, 140), 1));
        p.setBrush(QColor(90, 150, 230));
        p.drawPolygon(QPolygonF({QPointF(1.5, 2.5), QPointF(14.5, 2.5), QPointF(9.5, 8.5), QPointF(9.5, 14),
                                 QPointF(6.5, 12.5), QPointF(6.5, 8.5)}));
    });
    images << MalyObrazek([](QPainter& p) {   // ticked box
        p.setPen(QPen(QColor(80, 80, 80), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.setPen(QPen(QColor(0, 128, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)}));
    });
    return images;
}

} // namespace

const QList<QPixmap>& TreeImageList()
{
    // Filled on the first call, not at program load, because a QPixmap needs the QGuiApplication
    // to exist.
    static const QList<QPixmap> images = makeImages();
    return images;
}

} // namespace qx
