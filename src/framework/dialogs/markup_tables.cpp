// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/markup_builders.h"

#include "core/common/currency.h"
#include "core/common/formatter.h"
#include "framework/dialogs/markup_rich_text.h"

#include "core/common/calendar.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace qx {
namespace {

// Turns records into markup tables made of Border and TextBlock cells placed in a Grid. Control
// runs from the two table builders through stronaTabeli() to the row walk, which writes each row
// cell by cell; the grid, page and frame helpers then wrap the result. A row counter, passed by
// reference, ties the steps together: row 0 is the header and later rows carry records. Values are
// formatted by field type and escaped before they enter the markup. A null value gives an empty
// cell, where conversion would show a false or a zero.
QString tekstWartosci(const QVariant& v, TypPolaMarkup typ)
{
    if (v.isNull())
        return {};
    switch (typ) {
    case TypPolaMarkup::Logiczne:
        return v.toBool() ? QStringLiteral("TAK") : QStringLiteral("NIE");
    case TypPolaMarkup::Rzeczywiste:
        return FormatujLiczbe(v.toDouble(), 2);
    case TypPolaMarkup::Kwota:
        return FormatujKwote(Currency::fromRaw(v.toLongLong()), 2);
    case TypPolaMarkup::Data:
    case TypPolaMarkup::DataICzas:
        return FormatujDate(DataICzasZWartosci(v).date());
    case TypPolaMarkup::Czas:
        return DataICzasZWartosci(v).time().toString(QStringLiteral("HH:mm:ss"));
    default:
        return v.toString();
    }
}

// The words end up in TextAlignment. For Nieznane the attribute is written empty, which the rich
// text writer reads as no alignment, while plain text is aligned left.
QString wyrownanie(TypPolaMarkup typ)
{
    switch (typ) {
    case TypPolaMarkup::Calkowite:
    case TypPolaMarkup::Rzeczywiste:
    case TypPolaMarkup::Kwota:
        return QStringLiteral("RIGHT");
    case TypPolaMarkup::Logiczne:
    case TypPolaMarkup::Data:
    case TypPolaMarkup::Czas:
    case TypPolaMarkup::DataICzas:
        return QStringLiteral("CENTER");
    case TypPolaMarkup::Nieznane:
        return {};
    case TypPolaMarkup::Tekst:
        break;
    }
    return QStringLiteral("LEFT");
}

// Leaves the Border open: the caller must add the content and "</Border>". The Grid.Column and
// Grid.Row values put the cell in its place, whatever the order of writing.
QString poczatekKomorki(int wiersz, int kolumna)
{
    return QStringLiteral("<Border Margin=\"4, 2, 4, 2\" Grid.Column='") + QString::number(kolumna)
        + QStringLiteral("' Grid.Row='") + QString::number(wiersz)
        + QStringLiteral("' Background=\"WHITE\">");
}

QString stronaTabeli(const TDaneMarkup& dane)
{
    // Must start at 0, or the header row is not written.
    int licznik = 0;
    const QString komorki = UtworzKomorkiMarkupZDanych(dane, licznik);
    const QString siatka = UtworzSiatkeMarkupZDanych(dane, komorki, QStringLiteral("CENTER"),
                                                     QStringLiteral("CENTER"));
    return OpakujWStroneMarkup(siatka, QStringLiteral("CENTER"), QStringLiteral("CENTER"));
}

} // namespace

QString UtworzKomorkeMarkup(const TDaneMarkup& dane, int rekord, int wiersz, int kolumna)
{
    // kolumna must be a valid field index, since at() does not accept others.
    const TPoleMarkup& pole = dane.Pola.at(kolumna);
    // Row 0 is the header: it shows the field name and leaves rekord unused.
    if (wiersz == 0)
        return poczatekKomorki(wiersz, kolumna)
            + QStringLiteral("<TextBlock FontWeight=\"Bold\" TextAlignment=\"CENTER\" "
                             "Foreground=\"BLACK\">")
            + EscapujTekstMarkup(pole.Nazwa) + QStringLiteral("</TextBlock></Border>");
    const QVariantList& wartosci = dane.Rekordy.at(rekord);
    // A record may hold fewer values than there are fields; the missing ones become empty cells,
    // so the columns stay aligned.
    const QVariant v = kolumna < wartosci.size() ? wartosci.at(kolumna) : QVariant();
    return poczatekKomorki(wiersz, kolumna) + QStringLiteral("<TextBlock TextAlignment=\"")
        + wyrownanie(pole.Typ) + QStringLiteral("\" Foreground=\"BLACK\">")
        + EscapujTekstMarkup(tekstWartosci(v, pole.Typ)) + QStringLiteral("</TextBlock></Border>");
}

QString UtworzWierszMarkup(const TDaneMarkup& dane, int rekord, int wiersz)
{
    // One cell per field, so every row has the same number of cells.
    QString s;
    for (int k = 0; k < dane.FieldCount(); ++k)
        s += UtworzKomorkeMarkup(dane, rekord, wiersz, k);
    return s;
}

QString UtworzKomorkiMarkupZDanych(const TDaneMarkup& dane, int& licznik)
{
    // Row 0 consumes no record: the header is written from the first record's
    // position, and the walk moves on only from row 1 on.
    QString s;
    int rekord = 0;
    while (rekord < dane.RecordCount()) {
        // With two records and licznik at 0, the rows and records pair up as 0/0 (header), 1/0 and
        // 2/1, and licznik ends at 3. With no records the loop does not run, so there is no header
        // either.
        const int wiersz = licznik++;
        s += UtworzWierszMarkup(dane, rekord, wiersz);
        if (licznik > 1)
            ++rekord;
    }
    return s;
}

QString UtworzSiatkeMarkupZDanych(const TDaneMarkup& dane, const QString& komorki,
                                  const QString& poziomo, const QString& pionowo)
{
    return UtworzSiatkeMarkup(dane.RecordCount(), dane.FieldCount(), komorki, poziomo, pionowo);
}

QString UtworzTabeleMarkupZDanych(const TDaneMarkup& dane)
{
    const QString ramka = UtworzRamkeZPrzewijaniem(
        stronaTabeli(dane), QStringLiteral("2, 2, 2, 2"), QStringLiteral("white"),
        QStringLiteral("#16538c"), QStringLiteral("2"), QStringLiteral("4,4,4,4"));
    ZrzucMarkupDoPliku(ramka);
    return ramka;
}

QString UtworzTabeleMarkupZTytulem(const TDaneMarkup& dane, const QString& tytul)
{
    // The title goes to row 0 and the table to row 1. The empty Borders come first in the same two
    // cells; the rich text writer leaves them out because they have no content, and builds a table
    // of two rows and one column. The table sits inside a TextBlock, which that writer allows for
    // block children.
    const QString wynik =
        QStringLiteral(
            "<Border BorderBrush=\"Black\" BorderThickness=\"1\" Margin=\"20\" Width=\"Auto\" "
            "HorizontalAlignment=\"CENTER\"><ScrollViewer><Grid >"
            "<Grid.ColumnDefinitions>"
            "<ColumnDefinition Width=\"Auto\"/>"
            "</Grid.ColumnDefinitions>"
            "<Grid.RowDefinitions>"
            "<RowDefinition Height = \"Auto\"/>"
            "<RowDefinition Height = \"*\"/>"
            "</Grid.RowDefinitions>"
            "<Border BorderBrush=\"GRAY\" BorderThickness=\"1\" Background = \"WHITE\" "
            "Grid.Row=\"0\"></Border>"
            "<Border BorderBrush=\"GRAY\" BorderThickness=\"1\" Background = \"WHITE\" "
            "Grid.Row=\"1\"></Border>"
            "<TextBlock FontWeight = \"Bold\" Grid.Row = \"0\" TextWrapping = \"Wrap\" "
            "VerticalAlignment=\"Center\" HorizontalAlignment=\"Center\" "
            "Margin = \"15,15,15,15\" >")
        + tytul + QStringLiteral("</TextBlock><TextBlock Margin =\"10,10,10,10\" Grid.Row = \"1\" >")
        + stronaTabeli(dane) + QStringLiteral("</TextBlock></Grid></ScrollViewer></Border>");
    ZrzucMarkupDoPliku(wynik);
    return wynik;
}

} // namespace qx
