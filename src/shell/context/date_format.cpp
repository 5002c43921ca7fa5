// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/date_format.h"

#include <QLocale>

namespace qx {

QString KrotkiFormatDaty = QStringLiteral("dd/MM/yyyy");

QString NormalizujFormatDaty(QString f)
{
    if (!f.contains(QStringLiteral("yyyy")))
        f.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    if (f.contains(u'-'))
        f.replace(u'-', u'/');
    else if (f.contains(u'.'))
        f.replace(u'.', u'/');
    else if (f.contains(u','))
        f.replace(u',', u'/');
    return f;
}

QString FormatDatyDoWyswietlenia()
{
    const QString systemowy = QLocale::system().dateFormat(QLocale::ShortFormat);
    QChar separator = u'.';
    for (QChar c : systemowy)
        if (!c.isLetter()) {
            separator = c;
            break;
        }
    QString f = KrotkiFormatDaty;
    f.replace(u'/', separator);
    return f;
}

} // namespace qx
