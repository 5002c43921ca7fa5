// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/entries/art89a_print.h"
#include "core/common/formatter.h"
#include "framework/tree_grid/tree_grid_rules.h"

namespace qx::vat {
namespace {

// Left aligned in the width (a negative width), the first three columns
// also in the rows.
QString linia(const QStringList& teksty, const QList<int>& szerokosci, int lewych)
{
    // Texts and widths are matched by column index. A list that is too short yields an empty text
    // or a width of 0 instead of an out-of-range access.
    QList<KomorkaLinii> komorki;
    for (int k = 0; k < KolumnyArt89a; ++k) {
        const int s = szerokosci.value(k);
        // A column without a positive width is hidden, in the headings and in the rows alike.
        if (s <= 0)
            continue;
        komorki << KomorkaLinii{teksty.value(k), k < lewych ? -s : s};
    }
    return LiniaStalejSzerokosci(komorki);
}

} // namespace

// The order is that of the two heading lines in WydrukArt89a, where the same captions appear
// shortened and split.
QStringList PodpisyKolumnArt89a()
{
    return {QStringLiteral("Nr dokumentu"),        QStringLiteral("Kontrahent"),
            QStringLiteral("Rejestr"),             QStringLiteral("Nr w rej."),
            QStringLiteral("Data dokumentu"),      QStringLiteral("Data płatności"),
            QStringLiteral("150 dni od daty płatności"), QStringLiteral("Wartość brutto"),
            QStringLiteral("Pozostało do zapłaty"), QStringLiteral("Wyrejestr. netto"),
            QStringLiteral("Wyrejestr. VAT"),      QStringLiteral("Do wyrejestrow. netto"),
            QStringLiteral("Do wyrejestrow. VAT")};
}

// The empty first element gives a blank line ahead of the text. WydrukArt89a does not add these
// lines itself.
QStringList ObjasnieniaArt89a()
{
    return {QString(),
            QStringLiteral("Wyjaśnienie znaczenia wybranych kolumn"),
            QStringLiteral("Wyrejestr. netto        : Kwota, o którą już zmieniono wartość podstawy podatku VAT w "
                           "związku z art 89a ustawy o VAT"),
            QStringLiteral("Wyrejestr. VAT          : Kwota, o którą już zmieniono wartość podatku VAT w związku z "
                           "art 89a ustawy o VAT"),
            QStringLiteral("Do wyrejestr. netto     : Kwota, o którą należy/można zmienić wartość podstawy podatku "
                           "VAT w związku z art 89a ustawy o VAT"),
            QStringLiteral("Do wyrejestr. VAT       : Kwota, o którą należy/można zmienić wartość podatku VAT w "
                           "związku z art 89a ustawy o VAT")};
}

QStringList WydrukArt89a(const DaneWydrukuArt89a& d)
{
    // Without rows there is no printout at all, not even the title.
    if (d.Wiersze.isEmpty())
        return {};
    int razem = 0;
    for (int k = 0; k < KolumnyArt89a; ++k)
        razem += qMax(0, d.Szerokosci.value(k));
    // The wording differs by side: output tax may be changed, input tax must be. Any side other
    // than StronaNalezny gets the input tax title.
    const QString tytul =
        d.Strona == StronaNalezny
            ? QStringLiteral("Zestawienie faktur i kwot o które zmieniony może być podatek należny w rozliczeniu za "
                             "okres ")
            : QStringLiteral("Zestawienie faktur i kwot o które zmieniony musi być podatek naliczony w rozliczeniu "
                             "za okres ");
    QStringList l;
    l << tytul + QStringLiteral("od ") + FormatujDate(d.Okres.BeginData) + QStringLiteral(" do ")
             + FormatujDate(d.Okres.EndData) + QStringLiteral(" na podst. art 89a ustawy o VAT");
    l << QString(razem, u'-');
    l << QStringLiteral("Firma       :\t") + d.Firma;
    // The time comes from the caller's data, not from the clock, so equal data gives an equal
    // printout.
    l << QStringLiteral("Wydruk sporządzono :\t") + FormatujDate(d.Czas.date(), u"dd MMMM yyyy") + u' '
             + d.Czas.time().toString(QStringLiteral("hh:mm:ss"));
    l << QString(razem, u'=');
    l << QString();
    const QStringList pierwsza{QStringLiteral("Nr"),      QStringLiteral("Kontrahent"), QStringLiteral("Rejestr"),
                               QStringLiteral("Nr w rej."), QStringLiteral("Data"),     QStringLiteral(" Data"),
                               QStringLiteral(" 150 dni od"), QStringLiteral(" Wartość"), QStringLiteral(" Pozost."),
                               QStringLiteral(" Wyrejestr."), QStringLiteral(" Wyrejestr."),
                               QStringLiteral(" Do wyr."),  QStringLiteral(" Do wyr.")};
    // The second half of each caption, index by index with the line above. The empty text for the
    // contractor holds its place; dropping it would shift all later captions one column left.
    const QStringList druga{QStringLiteral("dokumentu"), QString(),           QStringLiteral("VAT"),
                            QStringLiteral("VAT"),       QStringLiteral("dokumentu "), QStringLiteral(" płatności"),
                            QStringLiteral(" daty pł."), QStringLiteral(" brutto"), QStringLiteral(" do zapł."),
                            QStringLiteral(" netto"),    QStringLiteral(" VAT"),  QStringLiteral(" Netto"),
                            QStringLiteral(" VAT ")};
    // Passing the full column count aligns every heading to the left, while the rows below do so
    // for three columns only and align the rest, such as dates and amounts, to the right.
    l << linia(pierwsza, d.Szerokosci, KolumnyArt89a) << linia(druga, d.Szerokosci, KolumnyArt89a);
    l << QString(razem, u'-');
    // Each row is taken by value, because its first cell is changed below and d has to stay as it
    // was.
    for (QStringList w : d.Wiersze) {
        // The first cell must be the document number, which may carry the period marks. The test
        // avoids indexing into an empty row, which is still printed, with empty cells.
        if (!w.isEmpty())
            w[0] = BezZnacznikaOkresu(w[0]);
        l << linia(w, d.Szerokosci, 3);
    }
    return l;
}

} // namespace qx::vat
