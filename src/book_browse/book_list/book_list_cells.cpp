// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the book list's cells and the sum of the filtered amounts.
#include "book_browse/book_list/book_list.h"
#include "core/common/exact_sum.h"
#include "core/common/formatter.h"
#include "platform/db/connection.h"

namespace qx::book_browse {
namespace {

// "1,3": each rate number 1-6 becomes its rate, each comma ";", anything
// else is dropped.
QString stawkiZapisu(const QString& tekst, const std::array<double, 6>& stawki)
{
    QString w;
    for (const QChar c : tekst) {
        // The bounds keep the index within the six rates: "1" reads stawki[0], "6" reads
        // stawki[5], while "0" and "7" fall through and are dropped. rightJustified pads a short
        // number with leading spaces to five characters, and a longer one is kept whole.
        if (c >= u'1' && c <= u'6')
            w += FormatujLiczbe(stawki[size_t(c.unicode() - u'1')], 2).rightJustified(5) + QStringLiteral(" %");
        else if (c == u',')
            w += u';';
    }
    return w;
}

// A stored column number in the numbering of the 2007 layout: one lower
// above 12, column 12 (gone from that layout) marked.
QString numerKolumnyNowegoWzoru(const QString& tekst)
{
    bool liczba = false;
    const int n = tekst.trimmed().toInt(&liczba);
    // Text that is not a number, an empty cell included, goes back untouched.
    if (!liczba)
        return tekst;
    // 13 becomes "12" and 18 becomes "17". This test and the next leave 1 to 11 to the last
    // return, which gives the stored text as it came.
    if (n > 12)
        return QString::number(n - 1);
    if (n == 12)
        return QStringLiteral("!12!");
    return tekst;
}

// A list of column numbers in the 2007 numbering, pair by pair from the
// first character.
QString kolumnyNowegoWzoru(const QString& tekst)
{
    QString w;
    for (qsizetype i = 0; i < tekst.size();) {
        // At the last character mid() yields a single character, which equals none of the pairs
        // and is copied as it is.
        const QStringView para = QStringView(tekst).mid(i, 2);
        const QString zamiana = para == u"13" ? QStringLiteral("12")
                                : para == u"14" ? QStringLiteral("13")
                                : para == u"16" ? QStringLiteral("15")
                                : para == u"12" ? QStringLiteral("!2")
                                                : QString();
        // Without a match the scan moves one character, so a pair is found at any offset: "1,13"
        // copies "1" and ",", then turns "13" into "12". What is written to w is not scanned
        // again, so that "12" does not become "!2".
        if (zamiana.isEmpty()) {
            w += tekst.at(i);
            ++i;
        } else {
            w += zamiana;
            i += 2;
        }
    }
    return w;
}

// The brackets keep an "or" inside one filter from mixing with the " and " that joins it to the
// other.
QString nawias(const QString& warunek)
{
    return u'(' + warunek + u')';
}

} // namespace

// kolumna is the zero-based position in the source text of ZapytanieListyKsiegiRodzaju, not the
// place on screen, so the numbers tested here must follow every change of that select list.
KomorkaListyKsiegi TekstKomorkiListyKsiegi(int rodzaj, bool nowyWzor, int kolumna, const QString& tekst, int idFirmy,
                                           const std::array<double, 6>& stawki)
{
    const int kolumnaBufora = KolumnaBuforaListyKsiegi(rodzaj);
    if (kolumnaBufora < 0)
        return {tekst, false};
    // The buffer column shows no text; the second member carries the answer instead. For firm 7
    // the value "-7" gives true, and "7" gives false.
    if (kolumna == kolumnaBufora) {
        if (tekst.trimmed() == QStringLiteral("-") + QString::number(idFirmy))
            return {QString(), true};
        return {QString(), false};
    }
    if (rodzaj == 3 && kolumna == 3)
        return {stawkiZapisu(tekst, stawki), false};
    if (rodzaj == 2 && kolumna == 3) {
        if (tekst.startsWith(u'1'))
            return {QStringLiteral("Przychód"), false};
        if (tekst.startsWith(u'2'))
            return {QStringLiteral("Rozchód"), false};
        return {tekst, false};
    }
    if (rodzaj == 1 && nowyWzor) {
        // In the book's source these positions are kolumna, kolumna2, kolumna3 and kolumna4;
        // position 20 below is kolumny, the list of numbers.
        if (kolumna == 3 || kolumna == 14 || kolumna == 16 || kolumna == 18)
            return {numerKolumnyNowegoWzoru(tekst), false};
        if (kolumna == 20)
            return {kolumnyNowegoWzoru(tekst), false};
    }
    return {tekst, false};
}

QString ZapytanieSumyListyKsiegi(int rodzaj, const QString& zlaczenieGlowne, const QString& zlaczenie,
                                 const QString& filtrGlowny, const QString& filtr, bool sqlite)
{
    QString warunek;
    if (filtrGlowny.trimmed().isEmpty())
        warunek = filtr.trimmed().isEmpty() ? QString() : nawias(filtr);
    else if (filtr.trimmed().isEmpty())
        warunek = nawias(filtrGlowny);
    else
        warunek = nawias(filtrGlowny) + QStringLiteral(" and ") + nawias(filtr);
    if (!warunek.isEmpty())
        warunek = QStringLiteral("where ") + warunek;
    // A kind without a query of its own has an empty table name and is summed over rv_zapis.
    QString tabela = ZapytanieListyKsiegiRodzaju(rodzaj).TabelaSumy;
    if (tabela.isEmpty())
        tabela = QStringLiteral("rv_zapis");
    QString sql = QStringLiteral("select ") + SumaSQL(QStringLiteral("kwota_zapisu"), sqlite) + QStringLiteral(" from ") + tabela;
    // The order is that of the SQL clauses: joins first, the where clause last. Blank parts are
    // skipped.
    for (const QString& czesc : {zlaczenieGlowne, zlaczenie, warunek})
        if (!czesc.trimmed().isEmpty())
            sql += u' ' + czesc.trimmed();
    return sql;
}

Currency SumaListyKsiegi(qx::db::Connection& c, const QString& zapytanie, const qx::db::Params& parametry)
{
    // The row is read as two parts, values 0 and 1, so the query must select the sum's parts
    // first. Names bound in the filters, such as :firma, need their values in parametry.
    const qx::db::Result r = c.exec(zapytanie, parametry);
    return r.eof() ? Currency() : SumaZCzesci(r.value(0), r.value(1));
}

} // namespace qx::book_browse
