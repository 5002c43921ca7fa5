// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Builders of the program's formatted messages and small result tables in
// the XAML-like markup of the message labels, task-dialog details and popup
// notices. The texts are built exactly to the program's templates: message
// lines go in unchanged (callers put <Bold> and <LineBreak/> into them), so a
// caller inserting a user's text into a line escapes it with
// EscapujTekstMarkup (markup_rich_text.h). MarkupNaRichText shows the result.
namespace qx {

// The message boxes: the text's lines ("|" or a line break between them),
// the first the heading, the others paragraphs, numbered from "1. " when
// there are three lines or more. Styles 0 to 8; any other style gives an
// empty text. Width and height are not used; UtworzMarkupKomunikatu always
// uses heading size 15 and paragraph size 11.
QString UtworzMarkupKomunikatu(const QString& tekst, int styl, int szerokosc = 0,
                               int wysokosc = 0, int rozmiarNaglowka = 15,
                               int rozmiarAkapitu = 11);
QString UtworzMarkupZListy(const QStringList& linie, int styl, int szerokosc = 0,
                           int wysokosc = 0, int rozmiarNaglowka = 15,
                           int rozmiarAkapitu = 11);

// The top (indeks 0) and bottom (1) gradient colour of styles 4 to 8; empty
// for any other style or index.
QString KolorStyluMarkup(int styl, int indeks);

// The alternating row colours of the data grid (colour values, written as
// "#" and 8 upper-case hex digits) that style 0 takes for its background.
struct TKoloryLiniiSiatki {
    quint32 EvenLineColor = 0x00FFFFFF;
    quint32 OddLineColor = 0x00F4E8DC;
};
extern TKoloryLiniiSiatki KoloryLiniiSiatki;

// Wrappers.
QString OpakujWStroneMarkup(const QString& tresc, const QString& poziomo,
                            const QString& pionowo);
QString UtworzSiatkeMarkup(int wierszeDanych, int kolumny, const QString& komorki,
                           const QString& poziomo, const QString& pionowo);
QString UtworzRamkeZPrzewijaniem(const QString& tresc, const QString& margines,
                                 const QString& tlo, const QString& kolorRamki,
                                 const QString& grubosc, const QString& promien);
QString OpakujWScrollViewer(const QString& tresc, const QString& szerokosc,
                            const QString& wysokosc);

// Tables from query results. A field's kind decides how its values are
// written and aligned, as the grid shows them.
enum class TypPolaMarkup {
    Calkowite,    // the text, right
    Logiczne,     // "TAK"/"NIE", centred
    Rzeczywiste,  // "# ### ##0.00" of a double, right
    Kwota,        // the same of a Currency (raw units of 1/10000), right
    Data,         // "yyyy-mm-dd", centred
    Czas,         // "hh:nn:ss", centred
    DataICzas,    // the date only, centred
    Nieznane,     // the text, no alignment
    Tekst,        // the text, left
};

struct TPoleMarkup {
    QString Nazwa;
    TypPolaMarkup Typ = TypPolaMarkup::Tekst;
};

// The rows of a result read into memory, values in field order. A NULL value
// gives an empty cell of any kind.
struct TDaneMarkup {
    QList<TPoleMarkup> Pola;
    QList<QVariantList> Rekordy;

    int RecordCount() const { return int(Rekordy.size()); }
    int FieldCount() const { return int(Pola.size()); }
};

// The header row (row 0, the field names) and one row per record, counting
// rows from licznik (normally 0) and leaving it past the last row. Field
// names and values are escaped: they are data, never markup.
QString UtworzKomorkiMarkupZDanych(const TDaneMarkup& dane, int& licznik);
QString UtworzWierszMarkup(const TDaneMarkup& dane, int rekord, int wiersz);
QString UtworzKomorkeMarkup(const TDaneMarkup& dane, int rekord, int wiersz, int kolumna);
QString UtworzSiatkeMarkupZDanych(const TDaneMarkup& dane, const QString& komorki,
                                  const QString& poziomo, const QString& pionowo);
QString UtworzTabeleMarkupZDanych(const TDaneMarkup& dane);
QString UtworzTabeleMarkupZTytulem(const TDaneMarkup& dane, const QString& tytul);

// The developer dump: when the folder exists, the markup and a line break go
// into "PlikXML" + yyyyMMddHHmmss + ".xml" there (a second dump within the
// same second replaces the first); a failed write throws qx::Exception.
// The folder is fixed (KatalogZrzutuMarkupDomyslny); tests point it elsewhere.
void ZrzucMarkupDoPliku(const QString& markup);
QString KatalogZrzutuMarkupDomyslny();
QString KatalogZrzutuMarkup();
void UstawKatalogZrzutuMarkup(const QString& katalog);  // empty: the fixed one

} // namespace qx
