// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/text_printer.h"
#include "reports/print_settings.h"
#include <QProcess>

namespace qx {

namespace {

// The Polish letters in one order: capitals, then small ones.
constexpr char16_t Litery[] = u"ĄĆĘŁŃÓŚŹŻąćęłńóśźż";
constexpr char Gole[] = "ACELNOSZZacelnoszz";
constexpr unsigned char Mazovia[] = {0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA0, 0xA1,
                                     0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA6, 0xA7};
constexpr unsigned char Latin2[] = {0xA4, 0x8F, 0xA8, 0x9D, 0xE3, 0xE0, 0x97, 0x8D, 0xBD,
                                    0xA5, 0x86, 0xA9, 0x88, 0xE4, 0xA2, 0x98, 0xAB, 0xBE};
// The mark printed over the bare letter.
constexpr char Znaki[] = ",',-''''.,',-''''.";

constexpr char ESC = 0x1B;
constexpr char SI = 0x0F;
constexpr char FF = 0x0C;

WysylaczSurowy& wysylacz()
{
    static WysylaczSurowy w;
    return w;
}

int przezLp(const QString& drukarka, const QByteArray& dane)
{
    QProcess p;
    p.start(QStringLiteral("lp"), ArgumentyLp(drukarka));
    if (!p.waitForStarted(10000))
        return -1;
    p.write(dane);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

QByteArray KodujDlaDrukarki(const QString& tekst, int kodowanie)
{
    QByteArray w;
    w.reserve(tekst.size());
    for (const QChar c : tekst) {
        if (c.unicode() < 0x80) {
            w += char(c.unicode());
            continue;
        }
        const char16_t* l = std::char_traits<char16_t>::find(Litery, 18, c.unicode());
        if (!l) {
            w += '?';
            continue;
        }
        const auto i = size_t(l - Litery);
        switch (kodowanie) {
        case 1:
            w += char(Mazovia[i]);
            break;
        case 2:
            w += char(Latin2[i]);
            break;
        case 3:
            w += Gole[i];
            w += '\b';
            w += Znaki[i];
            break;
        default:
            w += Gole[i];
            break;
        }
    }
    return w;
}

int ZnakowWLinii(const OpcjeDrukowania& o)
{
    // A4 upright, A4 across, A3 across: the paper's width in inches.
    const double cale = o.CPaperSize == 0 ? 8.27 : o.CPaperSize == 1 ? 11.69 : 16.54;
    return int(cale * (o.CHorDensity == 1 ? 20 : 17));
}

QByteArray StrumienDrukarki(const QStringList& linie, const OpcjeDrukowania& o)
{
    QByteArray w;
    const bool ibm = o.CTypDrukarki == 1;
    const auto kod = [&w](char znak) {
        w += ESC;
        w += znak;
    };
    if (!ibm)
        kod('@');
    // 20 characters an inch: condensed elite (Epson) or condensed 12 cpi (IBM).
    if (o.CHorDensity == 1)
        kod(ibm ? ':' : 'M');
    w += SI;
    kod(o.CVertDensity == 1 ? '0' : '2');
    for (const QString& l : linie) {
        if (l == QLatin1String("\f")) {
            w += FF;
            continue;
        }
        w += KodujDlaDrukarki(l, o.CPolish);
        w += "\r\n";
    }
    w += FF;
    return w;
}

WysylaczSurowy UstawWysylaczSurowy(WysylaczSurowy nowy)
{
    WysylaczSurowy stary = std::move(wysylacz());
    wysylacz() = std::move(nowy);
    return stary;
}

int WyslijDoDrukarki(const QString& drukarka, const QByteArray& dane)
{
    return wysylacz() ? wysylacz()(drukarka, dane) : przezLp(drukarka, dane);
}

QStringList ArgumentyLp(const QString& drukarka)
{
    QStringList a;
    if (!drukarka.isEmpty())
        a << QStringLiteral("-d") << drukarka;
    a << QStringLiteral("-o") << QStringLiteral("raw");
    return a;
}

} // namespace qx
