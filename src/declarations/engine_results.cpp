// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/engine_results.h"
#include "declarations/forms_engine.h"

namespace qx::declarations {

namespace {

// An engine that keeps answering neither a value nor the end would hold
// the program for good; past this many answers the drain stops.
constexpr int NajwiecejOdpowiedzi = 1'000'000;

QString Odnosnik(int n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

} // namespace

int PobierzPolaDeklaracji(ISilnikFormularzy& silnik, QList<TPoleDeklaracji>& pola)
{
    pola.clear();
    int licznik = 0;
    QString biezacy;
    for (int i = 0; i < NajwiecejOdpowiedzi; ++i) {
        QByteArray id, wartosc;
        const int r = silnik.formsGetValue(id, wartosc);
        if (r == 4)
            break;
        if (r == 1) {
            pola.append({QStringLiteral("Formularz"), QString::fromUtf8(wartosc),
                         Odnosnik(licznik == 0 ? 0 : licznik * 10 + 9)});
            ++licznik;
            biezacy = Odnosnik(licznik * 10);
        } else if (r == 2) {
            pola.append({QString::fromUtf8(id), QString::fromUtf8(wartosc), biezacy});
        }
    }
    return int(pola.size());
}

TLiczbyKomunikatow PobierzKomunikatyDeklaracji(ISilnikFormularzy& silnik, QList<TPoleBledu>& komunikaty)
{
    komunikaty.clear();
    TLiczbyKomunikatow liczby{};
    static const QString rodzaje = QStringLiteral("IWEV");
    for (int i = 0; i < NajwiecejOdpowiedzi; ++i) {
        QByteArray t[8];
        const int r = silnik.formsGetMessage(t);
        if (r == 4)
            break;
        if (r != 2)
            continue;
        auto tekst = [&](int k) { return QString::fromUtf8(t[k]); };
        komunikaty.append({tekst(1), tekst(0), tekst(2), tekst(3).replace(u'\'', u' '), tekst(4).replace(u'\'', u' '),
                           tekst(5), tekst(6), tekst(7)});
        const QString& rodzaj = komunikaty.back().Rodzaj;
        if (const auto k = rodzaj.isEmpty() ? -1 : rodzaje.indexOf(rodzaj.front()); k >= 0)
            ++liczby[k];
    }
    return liczby;
}

} // namespace qx::declarations
