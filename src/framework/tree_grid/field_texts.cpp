// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/tree_grid/field_texts.h"

#include "core/common/formatter.h"

#include "core/common/calendar.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

namespace qx {
namespace {

const QString WzorzecKwoty = QStringLiteral("# ### ##0.00");

// Sign, whole digits without leading zeros, decimals without trailing ones.
struct Dziesietna {
    bool ujemna = false;
    QString calkowite;
    QString ulamek;
};

Dziesietna dziesietna(const QString& tekst)
{
    QString t = tekst.trimmed();
    Dziesietna d;
    d.ujemna = t.startsWith(u'-');
    QString cyfry;
    int kropki = 0;
    bool zla = false;
    for (const QChar c : t) {
        if (c.isSpace() || c == u'-' || c == u':' || c == SeparatorTysiecy())
            continue;
        if (c == u'.' || c == u',') {
            ++kropki;
            cyfry += u'.';
        } else if (c.isDigit() && c.unicode() < 128) {
            cyfry += c;
        } else {
            zla = true;
        }
    }
    if (zla || kropki > 1)
        return {};
    const qsizetype kropka = cyfry.indexOf(u'.');
    d.calkowite = kropka < 0 ? cyfry : cyfry.left(kropka);
    d.ulamek = kropka < 0 ? QString() : cyfry.mid(kropka + 1);
    while (d.calkowite.startsWith(u'0'))
        d.calkowite.remove(0, 1);
    while (d.ulamek.endsWith(u'0'))
        d.ulamek.chop(1);
    if (d.calkowite.isEmpty() && d.ulamek.isEmpty())
        d.ujemna = false;
    return d;
}

int porownajModuly(const Dziesietna& a, const Dziesietna& b)
{
    if (a.calkowite.size() != b.calkowite.size())
        return a.calkowite.size() < b.calkowite.size() ? -1 : 1;
    if (const int c = a.calkowite.compare(b.calkowite); c != 0)
        return c < 0 ? -1 : 1;
    const qsizetype n = std::max(a.ulamek.size(), b.ulamek.size());
    const int c = a.ulamek.leftJustified(n, u'0').compare(b.ulamek.leftJustified(n, u'0'));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

std::optional<TypPola> TypWartosci(const QVariant& wartosc)
{
    if (wartosc.isNull())
        return std::nullopt;
    switch (wartosc.typeId()) {
    case QMetaType::Bool:
        return TypPola::Logiczne;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return TypPola::Calkowite;
    case QMetaType::Double:
    case QMetaType::Float:
        return TypPola::Rzeczywiste;
    case QMetaType::QDate:
        return TypPola::Data;
    case QMetaType::QTime:
        return TypPola::Czas;
    case QMetaType::QDateTime:
        return TypPola::DataICzas;
    default:
        break;
    }
    static const QRegularExpression data(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    static const QRegularExpression dataICzas(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[ T]\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?$"));
    static const QRegularExpression czas(QStringLiteral("^\\d{2}:\\d{2}:\\d{2}$"));
    const QString t = wartosc.toString();
    if (data.match(t).hasMatch() && QDate::fromString(t, Qt::ISODate).isValid())
        return TypPola::Data;
    if (dataICzas.match(t).hasMatch() && DataICzasZWartosci(wartosc).isValid())
        return TypPola::DataICzas;
    if (czas.match(t).hasMatch() && QTime::fromString(t, Qt::ISODate).isValid())
        return TypPola::Czas;
    return TypPola::Tekst;
}

QString FormatDlaTypu(TypPola typ)
{
    switch (typ) {
    case TypPola::Calkowite:
        return QStringLiteral("0");
    case TypPola::Rzeczywiste:
    case TypPola::Kwota:
        return WzorzecKwoty;
    case TypPola::Data:
    case TypPola::DataICzas:
        return QStringLiteral("yyyy-mm-dd");
    case TypPola::Czas:
        return QStringLiteral("hh:nn:ss");
    case TypPola::Logiczne:
    case TypPola::Tekst:
        break;
    }
    return {};
}

WyrownanieKolumny WyrownanieDlaTypu(TypPola typ)
{
    switch (typ) {
    case TypPola::Tekst:
        return WyrownanieKolumny::Lewo;
    case TypPola::Logiczne:
    case TypPola::Data:
    case TypPola::Czas:
    case TypPola::DataICzas:
        return WyrownanieKolumny::Srodek;
    case TypPola::Calkowite:
    case TypPola::Rzeczywiste:
    case TypPola::Kwota:
        break;
    }
    return WyrownanieKolumny::Prawo;
}

bool SortowanieLiczbowe(TypPola typ)
{
    return typ != TypPola::Logiczne && typ != TypPola::Tekst;
}

QString TekstPola(const QVariant& wartosc, TypPola typ)
{
    const bool nul = wartosc.isNull();
    switch (typ) {
    case TypPola::Calkowite:
        return QString::number(nul ? 0 : wartosc.toLongLong());
    case TypPola::Logiczne:
        return !nul && wartosc.toBool() ? QStringLiteral("TAK") : QStringLiteral("NIE");
    case TypPola::Rzeczywiste:
        return FormatujWgWzorca(nul ? 0.0 : wartosc.toDouble(), WzorzecKwoty);
    case TypPola::Kwota:
        return FormatujWgWzorca(KwotaZWartosci(wartosc), WzorzecKwoty);
    case TypPola::Data:
    case TypPola::DataICzas: {
        const QDate d = nul ? DataZerowa : DataICzasZWartosci(wartosc).date();
        return FormatujDate(d);
    }
    case TypPola::Czas:
        return nul ? QStringLiteral("00:00:00") : DataICzasZWartosci(wartosc).time().toString(QStringLiteral("HH:mm:ss"));
    case TypPola::Tekst:
        break;
    }
    return nul ? QString() : wartosc.toString();
}

QString TekstPolaLubNull(const QVariant& wartosc, TypPola typ)
{
    return wartosc.isNull() ? QStringLiteral("<NULL>") : TekstPola(wartosc, typ);
}

int PorownajLiczbowo(const QString& a, const QString& b)
{
    const Dziesietna x = dziesietna(a);
    const Dziesietna y = dziesietna(b);
    if (x.ujemna != y.ujemna)
        return x.ujemna ? -1 : 1;
    const int c = porownajModuly(x, y);
    return x.ujemna ? -c : c;
}

int PorownajTekstowo(const QString& a, const QString& b)
{
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace qx
