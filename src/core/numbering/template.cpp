// SPDX-License-Identifier: GPL-3.0-or-later
// The template language and the kinds' prefixes.
#include "core/messages/messages.h"
#include "core/numbering/numbering.h"

namespace qx {

namespace {

void uwaga(const QString& tekst)
{
    PokazKomunikat(tekst, QStringLiteral("Uwaga"), MB_ICONWARNING);
}

} // namespace

QString NumerWgSzablonu(const QString& szablon, int miesiac, int rok, int licznik)
{
    if (!szablon.contains(QLatin1String("$$"))) {
        uwaga(QStringLiteral("Brak składowej dla roku!"));
        return {};
    }
    if (!szablon.contains(u'#')) {
        uwaga(QStringLiteral("Brak składowej dla numeru!"));
        return {};
    }
    const qsizetype n = szablon.count(u'#');
    const QString run(n, u'#');
    if (!szablon.contains(run)) {
        uwaga(QStringLiteral("Numer jest niespójny!"));
        return {};
    }
    QString numer = szablon;
    const QString rokTekst = QString::number(rok);
    if (szablon.contains(QLatin1String("$$$$")))
        numer.replace(QLatin1String("$$$$"), rokTekst);
    else
        numer.replace(QLatin1String("$$"), rokTekst.mid(2, 2));
    if (szablon.contains(QLatin1String("@@")))
        numer.replace(QLatin1String("@@"), QStringLiteral("%1").arg(miesiac, 2, 10, QChar(u'0')));
    else
        numer.replace(u'@', QString::number(miesiac));
    QString wartosc = QString::number(licznik);
    if (wartosc.size() < n)
        wartosc = QString(n - wartosc.size(), u'0') + wartosc;
    numer.replace(run, wartosc);
    return numer;
}

QString PrzedrostekZrodla(int rodzaj)
{
    switch (rodzaj) {
    case -1: return QStringLiteral("LP");
    case -2: return QStringLiteral("UZ");
    case -7: return QStringLiteral("ZF");
    case -8: return QStringLiteral("PF");
    case -9: return QStringLiteral("NK");
    case 1: return QStringLiteral("RE");
    case 2: return QStringLiteral("ZE");
    case 3: return QStringLiteral("AM");
    case 4: return QStringLiteral("SK");
    case 5: return QStringLiteral("SP");
    case 6: return QStringLiteral("WK");
    case 10: return QStringLiteral("KK");
    case 11: return QStringLiteral("KR");
    default: return {};
    }
}

} // namespace qx
