// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/filters/own_filter.h"
#include "framework/filters/filter_host.h"
#include <QTime>
#include <optional>

namespace qx {

// Translates own-filter lines between operator codes, shown texts and SQL, and reads typed dates.
// A condition kind gives its list of shown operators, a shown text gives the stored code, and
// building the SQL turns that code into the operator text the condition receives. The code ties
// these steps together, not the position in a shown list. Date reading tries the regional
// settings, held in one shared object, before the fixed layouts, and ends in a set date rather
// than an error.
QString OperatorSQL(int kod)
{
    switch (kod) {
    case 0: return QStringLiteral("=");
    case 1: return QStringLiteral("<>");
    case 2: return QStringLiteral(">");
    case 3: return QStringLiteral("<");
    case 4: return QStringLiteral(">=");
    case 5: return QStringLiteral("<=");
    case 6: return QStringLiteral(" like ");
    case 7: return QStringLiteral(" LIKE ");
    default: return {};
    }
}

// The shown order is not the code order: "<" stands at index 2 here but has code 3, so a picked
// position has to pass through KodOperatora. A kind outside the switch gets an empty list.
QStringList OperatoryRodzaju(int rodzaj)
{
    const QStringList porownania = {QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("<"),
                                    QStringLiteral(">"),  QStringLiteral("<="), QStringLiteral(">=")};
    switch (rodzaj) {
    case WarunekTekst:
        return porownania + QStringList{QStringLiteral("zaczyna się"), QStringLiteral("zawiera")};
    case WarunekKwota:
    case WarunekData:
        return porownania;
    case WarunekWybor:
    case WarunekLista:
        return {QStringLiteral("="), QStringLiteral("<>")};
    case WarunekTekstWybor:
        return porownania + QStringList{QStringLiteral("jest postaci")};
    default:
        return {};
    }
}

int KodOperatora(const QString& pokazany)
{
    // The index found is returned as the code, so this order must match the cases of OperatorSQL:
    // ">" at index 2 gives code 2.
    static const QStringList codes = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral(">"),
                                      QStringLiteral("<"), QStringLiteral(">="), QStringLiteral("<=")};
    const int i = codes.indexOf(pokazany);
    if (i >= 0)
        return i;
    if (pokazany == QStringLiteral("jest postaci") || pokazany == QStringLiteral("zawiera"))
        return 6;
    if (pokazany == QStringLiteral("zaczyna się"))
        return 7;
    return 0;
}

QString PokazanyOperator(int kod, const QStringList& lista)
{
    QString text;
    switch (kod) {
    case 6:
        text = lista.contains(QStringLiteral("zawiera")) ? QStringLiteral("zawiera")
                                                         : QStringLiteral("jest postaci");
        break;
    case 7:
        text = QStringLiteral("zaczyna się");
        break;
    default:
        text = OperatorSQL(kod);
    }
    // A code outside 0-7 leaves the text empty, and no list of OperatoryRodzaju holds an empty
    // entry, so it ends like an operator the kind does not offer.
    return lista.contains(text) ? text : QString();
}

// Lines are appended in their stored order to what the output already holds; a filter without
// lines appends nothing.
void WarunekWlasnegoFiltra(const TFilterHost& okno, const TFilterNodeData& filtr, SQLInfo& wynik)
{
    int numer = 0;   // every line's values get names of their own
    for (const FilterData& line : filtr.Warunki) {
        // The joining word belongs to the line it precedes, and the first line, with 0, adds none.
        // Lines A (0), B (1), C (2) give "(A) or (B) and (C)".
        if (line.Log == 1)
            wynik.Where += QStringLiteral(" or ");
        else if (line.Log == 2)
            wynik.Where += QStringLiteral(" and ");
        SQLInfo part = wynik.Czesc(++numer);
        TFilterComponent* component = okno.ZnajdzKomponent(line.IdKomponentu);
        if (!component) {
            // A line of a condition this window no longer has cannot be
            // honoured; it selects nothing rather than everything.
            part.Where = QStringLiteral("1=0");
        } else {
            // A condition of this kind compares the id of the picked record, so the caption kept
            // in the line's text is not used; with nothing picked it receives "0".
            const QString value =
                component->Rodzaj == WarunekWybor ? QString::number(line.IdRekordu) : line.Wartosc;
            component->WarunekSQLWartosci(value, OperatorSQL(line.Operator), part);
        }
        // Empty brackets would be invalid SQL, hence 1=1. After " or " such a line makes its side
        // true for every row.
        wynik.Where += u'(' + (part.Where.isEmpty() ? QStringLiteral("1=1") : part.Where) + u')';
        // The blank keeps the joins of neighbouring lines from running together.
        wynik.Join += u' ' + part.Join;
        wynik.DolaczParametry(part);
    }
}

// Returns the one shared object itself, so a change made through the reference applies to every
// later conversion.
TUstawieniaDaty& UstawieniaDaty()
{
    static TUstawieniaDaty settings;
    return settings;
}

namespace {

// The order of day, month and year in a format ("dd.MM.yyyy" gives "dmy").
QString KolejnoscFormatu(const QString& format)
{
    // A letter counts once, at its first place. A format lacking day, month or year gives a
    // shorter order, which CzytajDate refuses.
    QString order;
    for (QChar c : format) {
        const QChar l = c.toLower();
        if ((l == u'd' || l == u'm' || l == u'y') && !order.contains(l))
            order += l;
    }
    return order;
}

int PelnyRok(const QString& digits)
{
    const int y = digits.toInt();
    if (digits.size() > 2)
        return y;
    // Two-digit years fall within fifty years of the current one.
    const int now = QDate::currentDate().year();
    // With 2024 as the current year, "74" stays 2074, while "75" gives 2075, beyond 2074, and
    // becomes 1975. The window thus covers exactly a hundred years, 1975 to 2074.
    int full = now / 100 * 100 + y;
    if (full > now + 50)
        full -= 100;
    else if (full <= now - 50)
        full += 100;
    return full;
}

// The platform's lenient reading of a date in the given order: numbers
// separated by the separator, an optional time part after a blank.
std::optional<QDate> CzytajDate(const QString& text, const QString& order, QChar separator)
{
    QString datePart = text.trimmed();
    const int blank = datePart.indexOf(u' ');
    if (blank >= 0) {
        const QString time = datePart.mid(blank + 1).trimmed();
        if (!time.isEmpty()) {
            static const QStringList formats = {QStringLiteral("H:mm:ss"), QStringLiteral("H:mm")};
            bool okTime = false;
            for (const QString& f : formats)
                okTime = okTime || QTime::fromString(time, f).isValid();
            // The time is only checked, then dropped; an unreadable one rejects the whole text.
            if (!okTime)
                return std::nullopt;
        }
        datePart = datePart.left(blank);
    }
    const QStringList parts = datePart.split(separator);
    if (parts.size() != 3 || order.size() != 3)
        return std::nullopt;
    int d = 0, m = 0, y = 0;
    for (int i = 0; i < 3; ++i) {
        const QString& p = parts[i];
        if (p.isEmpty() || p.size() > 4)
            return std::nullopt;
        // isDigit also accepts digits of other scripts, so the code limit keeps to 0-9.
        for (QChar c : p)
            if (!c.isDigit() || c.unicode() > 127)
                return std::nullopt;
        if (order[i] == u'd')
            d = p.toInt();
        else if (order[i] == u'm')
            m = p.toInt();
        else
            y = PelnyRok(p);
    }
    // Ranges are left to QDate, which refuses month 13 or 31 February.
    const QDate date(y, m, d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

QDate KonwertujTekstNaDate(const QString& tekst)
{
    const TUstawieniaDaty& settings = UstawieniaDaty();
    if (auto d = CzytajDate(tekst, KolejnoscFormatu(settings.FormatKrotki), settings.Separator))
        return *d;
    if (tekst.size() == 8) {
        bool okY = false, okM = false, okD = false;
        const QDate d(tekst.mid(0, 4).toInt(&okY), tekst.mid(4, 2).toInt(&okM), tekst.mid(6, 2).toInt(&okD));
        if (okY && okM && okD && d.isValid())
            return d;
    }
    // One separator for all three signs lets the same reader split each layout. "03.04.05" is read
    // as year first, 2003-04-05; "03/04/2024" fails that way, as 2024 is no day, and becomes 3
    // April 2024.
    QString normalised = tekst;
    for (QChar c : {u'.', u'/', u'-'})
        normalised.replace(c, settings.Separator);
    // y/m/d, d/m/y, d/m/yy, yy/m/d: the lenient reading takes two or four
    // year digits in either, so the order is what differs.
    for (const QString& order : {QStringLiteral("ymd"), QStringLiteral("dmy"), QStringLiteral("dmy"),
                                QStringLiteral("ymd")})
        if (auto d = CzytajDate(normalised, order, settings.Separator))
            return *d;
    // Empty text ends here too, so every return gives a valid date.
    return QDate(2002, 1, 1);
}

} // namespace qx
