// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallpaper.h"

#include "core/session/session_records.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace qx {

QImage ObrazTapety()
{
    QImage obraz(800, 600, QImage::Format_RGB32);
    QPainter p(&obraz);
    QLinearGradient g(0, 0, 0, obraz.height());
    g.setColorAt(0.0, QColor(0xE8, 0xEE, 0xF6));
    g.setColorAt(1.0, QColor(0x9F, 0xB6, 0xD3));
    p.fillRect(obraz.rect(), g);
    // A few soft waves across the lower half.
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 4; ++i) {
        QPainterPath fala;
        const int y = 330 + i * 55;
        fala.moveTo(0, y);
        fala.cubicTo(250, y - 70, 520, y + 70, 800, y - 10);
        fala.lineTo(800, 600);
        fala.lineTo(0, 600);
        fala.closeSubpath();
        p.fillPath(fala, QColor(255, 255, 255, 28));
    }
    return obraz;
}

QImage ObrazLogo()
{
    QImage obraz(505, 195, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont duzy(QStringLiteral("Sans Serif"));
    duzy.setPixelSize(84);
    duzy.setBold(true);
    p.setFont(duzy);
    p.setPen(QColor(255, 255, 255, 150));
    p.drawText(QRect(4, 14, 505, 110), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("QX-PeLtO"));
    p.setPen(QColor(0x1F, 0x3A, 0x60, 200));
    p.drawText(QRect(0, 10, 501, 110), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("QX-PeLtO"));
    QFont maly(QStringLiteral("Sans Serif"));
    maly.setPixelSize(26);
    p.setFont(maly);
    p.drawText(QRect(0, 120, 501, 40), Qt::AlignRight | Qt::AlignVCenter,
               ProgramVersion);
    return obraz;
}

} // namespace qx
