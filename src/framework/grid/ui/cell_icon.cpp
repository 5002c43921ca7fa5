// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/grid/cell_icon.h"
#include <QPainter>
#include <QPainterPath>

namespace qx {

QPixmap MalyObrazek(const std::function<void(QPainter&)>& rysuj)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    rysuj(painter);
    return p;
}

namespace {

QPixmap dot(const QColor& colour)
{
    return MalyObrazek([colour](QPainter& p) {
        p.setPen(QPen(colour.darker(150), 1));
        p.setBrush(colour);
        p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
    });
}

QList<QPixmap> makeImages()
{
    QList<QPixmap> images;
    images << MalyObrazek([](QPainter& p) {   // tick
        p.setPen(QPen(QColor(0, 128, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    });
    images << MalyObrazek([](QPainter& p) {   // cross
        p.setPen(QPen(QColor(192, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
    images << MalyObrazek([](QPainter& p) {   // exclamation mark in a triangle
        p.setPen(QPen(QColor(160, 110, 0), 1));
        p.setBrush(QColor(255, 210, 0));
        p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(14.5, 14), QPointF(1.5, 14)}));
        p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 5.5), QPointF(8, 9.5));
        p.drawPoint(QPointF(8, 12));
    });
    images << MalyObrazek([](QPainter& p) {   // padlock
        p.setPen(QPen(QColor(90, 90, 90), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(4.5, 2, 7, 8), 0, 180 * 16);
        p.drawLine(QPointF(4.5, 6), QPointF(4.5, 8));
        p.drawLine(QPointF(11.5, 6), QPointF(11.5, 8));
        p.setBrush(QColor(200, 160, 40));
        p.drawRect(QRectF(3, 8, 10, 6.5));
    });
    images << MalyObrazek([](QPainter& p) {   // sheet of paper
        p.setPen(QPen(QColor(80, 80, 80), 1));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(3.5, 1.5), QPointF(9.5, 1.5), QPointF(12.5, 4.5), QPointF(12.5, 14.5),
                                 QPointF(3.5, 14.5)}));
        for (int y : {6, 8, 10, 12})
            p.drawLine(QPointF(5.5, y + 0.5), QPointF(10.5, y + 0.5));
    });
    images << dot(QColor(0, 170, 0)) << dot(QColor(210, 0, 0)) << dot(QColor(240, 200, 0));
    return images;
}

} // namespace

const QList<QPixmap>& BrowseImageList()
{
    static const QList<QPixmap> images = makeImages();
    return images;
}

void DrawCellIcon(int column, bool blankOthers, const QString& value, int imageIndex, int columnNumber,
                  QPainter* painter, const QRect& rect, QString& text)
{
    const QList<QPixmap>& images = BrowseImageList();
    DrawCellIcon(column, blankOthers, value, imageIndex >= 0 && imageIndex < images.size() ? images.at(imageIndex) : QPixmap(),
                 columnNumber, painter, rect, text);
}

void DrawCellIcon(int column, bool blankOthers, const QString& value, const QPixmap& image, int columnNumber,
                  QPainter* painter, const QRect& rect, QString& text)
{
    if (column != columnNumber)
        return;
    if (text.trimmed() != value) {
        if (blankOthers)
            text.clear();
        return;
    }
    if (painter && !image.isNull())
        painter->drawPixmap(rect.left() + (rect.width() - 16) / 2, rect.top() + (rect.height() - 16) / 2, image);
    text.clear();
}

} // namespace qx
