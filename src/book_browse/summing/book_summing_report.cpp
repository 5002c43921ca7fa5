// SPDX-License-Identifier: GPL-3.0-or-later
// The book summing's report: the book with its totals and the advertising
// limit, the income-and-expense records with the income, the lump-sum
// records with the tax per rate. Every amount is exact; the limit and the
// taxes are rounded once to the grosz.
#include "book_browse/summing/book_summing.h"
#include "core/common/formatter.h"

namespace qx::book_browse {

namespace {

// Turns the summed rows of one period into printable lines. RaportSumowania writes the firm and a
// heading, then picks by d.Rodzaj one of three section writers, which append to the same list, so
// the order of calls is the order on paper. Amounts go in pairs, the chosen range beside the year
// to date, and no total mixes the two. The writers rely on the order of d.Wiersze: the book builds
// running totals as it meets each column, the two records read their rows by position. Grosz is
// the step to which the limit and the taxes are rounded.
const Currency Grosz = Currency::fromGrosze(1);

// Both amounts start at zero; ksiega counts on this for the excess or the unused limit that it
// leaves unset.
struct Para {
    Currency w;   // within the range
    Currency n;   // from 1 January
    Para& operator+=(const WierszSumowania& r)
    {
        w += r.WOkresie;
        n += r.Narastajaco;
        return *this;
    }
};

QString dzien(const QDate& d)
{
    return FormatujDate(d, u"dd.MM");
}

// "%4s  %-39s%13.2n    %13.2n"
QString wierszKsiegi(const QString& numer, const QString& opis, Currency w, Currency n)
{
    return numer.rightJustified(4) + QStringLiteral("  ") + opis.leftJustified(39) + KwotaPola(w, 13)
           + QString(4, u' ') + KwotaPola(n, 13);
}

// A label of 31 characters and the two amounts of the records' layouts.
QString wierszEwidencji(const QString& opis, Currency w, Currency n)
{
    return opis + KwotaPola(w, 13) + QString(4, u' ') + KwotaPola(n, 13);
}

// The label must have 23 characters: with 4 for the rate and 4 for the percent sign and its spaces
// it makes the 31 of wierszEwidencji, so the amounts of both line kinds stand in the same columns.
QString wierszStawki(const QString& opis, Currency stawka, Currency w, Currency n)
{
    return opis + KwotaPola(stawka, 4, 1) + QStringLiteral(" %  ") + KwotaPola(w, 13) + QString(4, u' ')
           + KwotaPola(n, 13);
}

// A row past the end reads as zeros, so a short list still prints the full layout.
WierszSumowania wiersz(const QList<WierszSumowania>& w, int i)
{
    return i < w.size() ? w[i] : WierszSumowania{};
}

// One pass over the rows, with the subtotals written right after the column that completes them.
// Rows must come in rising column order, or a subtotal is printed before its parts are added.
void ksiega(const DaneSumowania& d, QList<LiniaRaportu>& l)
{
    const QString koniec = dzien(d.Do);
    l << LiniaRaportu::Gruba(QStringLiteral("  Kol              Określenie                ") + dzien(d.Od) + QStringLiteral(" - ")
               + koniec + QStringLiteral("     01.01 - ") + koniec);
    const QString kreska = QStringLiteral(" ") + QString(75, u'=');
    l << LiniaRaportu::Gruba(kreska);
    const QDate rok2007(2007, 1, 1);
    // Both ends must lie before 2007: a range from December 2006 to January 2007 gets the newer
    // label and no limit lines.
    const bool przed2007 = d.Od < rok2007 && d.Do < rok2007;
    const bool nowy = d.NowyWzor;
    Para przychody, koszty, wydatki, limit, przekroczenie, niewykorzystanie;
    for (const WierszSumowania& r : d.Wiersze) {
        const int k = r.Kolumna;
        // The new layout drops column 12 before anything is added, so its amount enters neither
        // the costs nor the expenses.
        if (nowy && k == 12)
            continue;
        // The document count arrives scaled like an amount: a raw value of 3 * Currency::Scale
        // prints as 3, without decimals. It takes the same widths as wierszKsiegi to stay under
        // the amounts.
        if (k == 17) {
            l << LiniaRaportu::Zwykla(QString().rightJustified(4) + QStringLiteral("  ")
                        + QStringLiteral("Ilość dokumentów ").leftJustified(39)
                        + QString::number(r.WOkresie.raw() / Currency::Scale).rightJustified(13) + QString(4, u' ')
                        + QString::number(r.Narastajaco.raw() / Currency::Scale).rightJustified(13));
            continue;
        }
        QString opis;
        switch (k) {
        case 7: opis = QStringLiteral("Przychód ze sprzedaży towarów"); przychody += r; break;
        case 8: opis = QStringLiteral("Pozostałe przychody"); przychody += r; break;
        case 10: opis = QStringLiteral("Zakup towarów handlowych"); koszty += r; break;
        case 11: opis = QStringLiteral("Koszty uboczne zakupu"); koszty += r; break;
        // The limit needs the whole revenue, so rows 7 and 8 must already be added. Raw 25 is
        // 0,0025, that is 0.25%: revenue of 100 000,00 gives a limit of 250,00.
        case 12:
            opis = przed2007 ? QStringLiteral("Koszty reprezentacji i reklamy") : QStringLiteral("Koszty reklamy");
            koszty += r;
            wydatki += r;
            // The limit of each column from the revenue so far, rounded once.
            limit.w = Currency::multiply(przychody.w, Currency::fromRaw(25), Grosz);
            limit.n = Currency::multiply(przychody.n, Currency::fromRaw(25), Grosz);
            for (auto [kwota, lim, ponad, pod] :
                 {std::tuple{r.WOkresie, limit.w, &przekroczenie.w, &niewykorzystanie.w},
                  std::tuple{r.Narastajaco, limit.n, &przekroczenie.n, &niewykorzystanie.n}}) {
                // For each column one of the two targets is set and the other stays zero. With a
                // limit of 250,00, advertising of 300,00 gives an excess of 50,00 and 200,00
                // leaves 50,00 unused; an amount equal to the limit gives zero in both.
                if (kwota > lim)
                    *ponad = kwota - lim;
                else
                    *pod = lim - kwota;
            }
            break;
        case 13: opis = QStringLiteral("Koszty wynagrodzenia w gotówce"); koszty += r; wydatki += r; break;
        case 14: opis = QStringLiteral("Pozostałe wydatki"); koszty += r; wydatki += r; break;
        // Column 16 is shown for information and added to no total.
        case 16: opis = QStringLiteral("Inne"); break;
        default: break;
        }
        // Without column 12 the later ones move down by one in print: 13 shows as 12, 14 as 13, 16
        // as 15. The tests on k below still use the stored number.
        const int numer = nowy && k > 12 ? k - 1 : k;
        l << LiniaRaportu::Zwykla(wierszKsiegi(QString::number(numer), opis, r.WOkresie, r.Narastajaco));
        // Column 9 has no row of its own in the data; it is the sum of 7 and 8.
        if (k == 8)
            l << LiniaRaportu::Zwykla(wierszKsiegi(QStringLiteral("9"), QStringLiteral("Razem przychody"), przychody.w,
                                     przychody.n));
        if (k == 12 && przed2007) {
            l << LiniaRaportu::Zwykla(wierszKsiegi({}, QStringLiteral("Limit 0.25% sumy z kolumny 9"), limit.w, limit.n));
            l << LiniaRaportu::Zwykla(wierszKsiegi({}, QStringLiteral("Kwota przekroczenia limitu"), przekroczenie.w,
                                     przekroczenie.n));
            l << LiniaRaportu::Zwykla(wierszKsiegi({}, QStringLiteral("Kwota niewykorzystania limitu"), niewykorzystanie.w,
                                     niewykorzystanie.n));
        }
        // Expenses hold columns 12 to 14, costs add the purchases of 10 and 11 to them. The
        // printed ranges follow the shifted numbers of the new layout.
        if (k == 14) {
            l << LiniaRaportu::Zwykla(wierszKsiegi(nowy ? QStringLiteral("14") : QStringLiteral("15"),
                                     nowy ? QStringLiteral("Razem wydatki (12 - 13)")
                                          : QStringLiteral("Razem wydatki (12 - 14)"),
                                     wydatki.w, wydatki.n));
            l << LiniaRaportu::Zwykla(wierszKsiegi({}, nowy ? QStringLiteral("Razem koszty (10 - 13)")
                                              : QStringLiteral("Razem koszty (10 - 14)"),
                                     koszty.w, koszty.n));
            // Negative when the costs exceed the revenue; a loss gets no label of its own.
            l << LiniaRaportu::Zwykla(wierszKsiegi({}, QStringLiteral("DOCHÓD"), przychody.w - koszty.w, przychody.n - koszty.n));
        }
    }
    l << LiniaRaportu::Gruba(kreska);
}

void naglowekEwidencji(const DaneSumowania& d, QList<LiniaRaportu>& l)
{
    const QString koniec = dzien(d.Do);
    l << LiniaRaportu::Gruba(QStringLiteral("      Określenie               ") + dzien(d.Od) + QStringLiteral(" % ") + koniec
               + QStringLiteral("    01.01 % ") + koniec);
    l << LiniaRaportu::Gruba(QStringLiteral(" ") + QString(60, u'='));
}

// Takes the revenue from row 0 and the expense from row 1 by position, without looking at Kolumna.
void ewidencjaPiR(const DaneSumowania& d, QList<LiniaRaportu>& l)
{
    naglowekEwidencji(d, l);
    const WierszSumowania przychod = wiersz(d.Wiersze, 0);
    const WierszSumowania rozchod = wiersz(d.Wiersze, 1);
    l << LiniaRaportu::Zwykla(wierszEwidencji(QStringLiteral(" Przychód                      "), przychod.WOkresie,
                                przychod.Narastajaco));
    l << LiniaRaportu::Zwykla(wierszEwidencji(QStringLiteral(" Rozchód                       "), rozchod.WOkresie,
                                rozchod.Narastajaco));
    l << LiniaRaportu::Zwykla(wierszEwidencji(QStringLiteral(" Dochód                        "),
                                przychod.WOkresie - rozchod.WOkresie, przychod.Narastajaco - rozchod.Narastajaco));
    l << LiniaRaportu::Gruba(QStringLiteral(" ") + QString(60, u'='));
}

void ewidencjaPrzychodow(const DaneSumowania& d, QList<LiniaRaportu>& l)
{
    naglowekEwidencji(d, l);
    // The rows come in the order of the rates 5, 4, 1, 2, 3, 6.
    const int stawki[6] = {4, 3, 0, 1, 2, 5};
    // The array above turns a row's position into an index of d.Stawki: row 0 carries rate 5,
    // hence index 4. Both loops below must use it, or an amount is paired with another row's rate.
    Para ogolem;
    for (int i = 0; i < 5; ++i) {
        const WierszSumowania r = wiersz(d.Wiersze, i);
        ogolem += r;
        l << LiniaRaportu::Zwykla(wierszStawki(QStringLiteral(" Przychód opodatkowany "), d.Stawki[std::size_t(stawki[i])],
                                 r.WOkresie, r.Narastajaco));
    }
    l << LiniaRaportu::Zwykla(wierszEwidencji(QStringLiteral(" Przychód ogółem               "), ogolem.w, ogolem.n));
    // The sixth row stands apart: it is not in the revenue total printed above, and its label is
    // fixed text that does not follow d.Stawki.
    const WierszSumowania szosty = wiersz(d.Wiersze, 5);
    l << LiniaRaportu::Zwykla(wierszEwidencji(QStringLiteral(" Przychód 10 %                 "), szosty.WOkresie,
                                szosty.Narastajaco));
    l << LiniaRaportu::Gruba(QStringLiteral(" ") + QString(60, u'='));
    Para podatek;
    const Currency sto = Currency::fromWhole(100);
    // Unlike the revenue total, the tax total takes in all six rows.
    for (int i = 0; i < 6; ++i) {
        const WierszSumowania r = wiersz(d.Wiersze, i);
        const Currency stawka = d.Stawki[std::size_t(stawki[i])];
        // Rounded per rate, so the total is the sum of the printed taxes.
        const Currency w = Currency::mulDiv(r.WOkresie, stawka, sto, Grosz);
        // The rate is a percentage, hence the division by 100: 1000,00 at 20,0 gives 200,00.
        const Currency n = Currency::mulDiv(r.Narastajaco, stawka, sto, Grosz);
        podatek.w += w;
        podatek.n += n;
        l << LiniaRaportu::Zwykla(wierszStawki(QStringLiteral(" Podatek w stawce      "), stawka, w, n));
    }
    l << LiniaRaportu::Zwykla(wierszEwidencji(QStringLiteral(" Podatek ogółem                "), podatek.w, podatek.n));
    l << LiniaRaportu::Gruba(QStringLiteral(" ") + QString(60, u'='));
}

} // namespace

// Kinds are numbered as in RaportSumowania; an unknown one gives an empty title.
QString TytulSumowania(int rodzaj)
{
    switch (rodzaj) {
    case 1: return QStringLiteral("Sumowanie Księgi");
    case 2: return QStringLiteral("Sumowanie Ewidencji Przychodów i Rozchodów");
    case 3: return QStringLiteral("Sumowanie Ewidencji przychodów");
    default: return {};
    }
}

// An empty text means that the summing may go on; 1 is a change of activity within the range, -1
// missing information about it.
QString OdmowaSumowania(int bylaZmiana)
{
    if (bylaZmiana == 1)
        return QStringLiteral("W podanym okresie nastąpiła zmiana charakteru działalności. Nie można dokonać "
                              "sumowania w takim przedziale dat.");
    if (bylaZmiana == -1)
        return QStringLiteral("Brak jest dokładnych informacji odnośnie charakteru działalności w zadanym "
                              "okresie. Należy je uzupełnić w formatce firmy. Nie można dokonać sumowania w takim "
                              "przedziale dat.");
    return {};
}

// An unknown kind yields just the firm's name and an empty line.
QList<LiniaRaportu> RaportSumowania(const DaneSumowania& d)
{
    QList<LiniaRaportu> l;
    l << LiniaRaportu::Zwykla(QStringLiteral(" ") + d.NazwaFirmy);
    QString poczatek;
    switch (d.Rodzaj) {
    case 1: poczatek = QStringLiteral(" SUMOWANIE KSIĘGI. "); break;
    case 2: poczatek = QStringLiteral(" SUMOWANIE EWIDENCJI PRZYCHODÓW I ROZCHODÓW. "); break;
    case 3: poczatek = QStringLiteral("  SUMOWANIE EWIDENCJI PRZYCHODÓW. "); break;
    default: break;
    }
    if (!poczatek.isEmpty())
        l << LiniaRaportu::Gruba(poczatek + QStringLiteral("\n Rok ") + FormatujDate(d.Od, u"yyyy") + QStringLiteral(".\n Dokumenty ")
                   + (d.Bufor ? QStringLiteral("niezaksięgowane (w buforze)") : QStringLiteral("zaksięgowane")));
    l << LiniaRaportu::Zwykla(QString());
    // With no rows the report ends after the heading instead of printing a table of zeros.
    if (d.Wiersze.isEmpty())
        return l;
    switch (d.Rodzaj) {
    case 1: ksiega(d, l); break;
    case 2: ewidencjaPiR(d, l); break;
    case 3: ewidencjaPrzychodow(d, l); break;
    default: break;
    }
    return l;
}

} // namespace qx::book_browse
