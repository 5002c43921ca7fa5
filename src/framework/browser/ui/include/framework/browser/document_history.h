// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka.h"
#include "framework/grid/dataset.h"
#include <QFrame>
#include <QPixmap>
#include <optional>

class QLabel;
class QModelIndex;
class QPainter;
class QRect;

// The audit history of one object (RV_V_HISTORIA): who added, changed or
// deleted it and when, newest first, in a frame that edit forms carry on a
// tab and in a modal window opened from a list.
namespace qx {

class TQXDBGrid;

// The pictures of the history: 30 the buffer mark, 31 a modification, 32 a
// deletion, 33 an addition, 34 a declaration's status. Other indexes give an
// empty picture.
QPixmap ObrazekHistorii(int indeks);

// A date-and-time value of the history (a date-time, or its ISO text on
// SQLite) in the pattern; empty for a value that is none.
QString TekstCzasuHistorii(const QVariant& wartosc, QStringView wzor);

// What a cell of the frame shows for the object type loaded: the text to
// draw (empty when a picture stands for it) and the picture (-1 none).
// `kolumna` is the view's column the cell shows.
struct KomorkaHistorii {
    QString Tekst;
    int Obrazek = -1;
};
KomorkaHistorii KomorkaRamkiHistorii(int typ, const QString& kolumna, const QString& tekst);

// The history frame: nine columns over RV_V_HISTORIA, a legend of the three
// operation pictures and a note shown only when the object has no rows.
class TFrHistoriaDokumentu : public QFrame {
public:
    explicit TFrHistoriaDokumentu(QWidget* owner = nullptr);
    ~TFrHistoriaDokumentu() override;

    // Loads once per frame: a second call, with any arguments, changes
    // nothing. idFirmy narrows the rows to that private-firm identifier (the
    // firm card passes 0). Database errors reach the caller.
    void WczytajHistorie(int idObiektu, int typ, std::optional<int> idFirmy);
    // Empties the frame so that the next WczytajHistorie loads again (a form
    // reused for another record).
    void Wyczysc();
    bool Wczytana() const { return wczytana_; }
    int TypHistorii() const { return typ_; }
    // Rows read so far (all of them for a history of one screen).
    int Wiersze() const;
    // The view's column at a grid position 0-8 of the table of columns.
    static QString KolumnaPozycji(int pozycja);
    // The grid column of a position.
    static int KolumnaSiatki(int pozycja) { return pozycja + 1; }

    void DBGridDrawCell(const QModelIndex& index, QPainter* painter, const QRect& rect, QString& text);
    void DBGridHaveRows();
    void DBGridDontHaveRows();

    TQXDBGrid* DBGrid;
    TQXADODataSet DataSet;
    QWidget* Panel1;
    QLabel* LWprowadzenie;
    QLabel* LModyfikacja;
    QLabel* LUsuniecie;
    // The pictures beside the legend's labels (a host hides a line by both).
    QLabel* IWprowadzenie;
    QLabel* IModyfikacja;
    QLabel* IUsuniecie;
    QLabel* stKomunikatOBraku;

private:
    bool wczytana_ = false;
    int typ_ = 0;
};

class TFHistoriaDokumentu : public TFFormatka {
public:
    explicit TFHistoriaDokumentu(QWidget* owner = nullptr);
    TFrHistoriaDokumentu* FrHistoriaDokumentu1;
};

// The document-history window for the grid's current row: the object is
// the row's "IDOryginalu" (titled by its "Dotyczy") when the list has it,
// else its first column. For firms (type 3) a firm id of 0 or more narrows
// the rows to that private-firm identifier. Returns when the window is
// closed, with the focus back on the grid.
void PokazHistorieDokumentu(TQXDBGrid* siatka, int typ, int idFirmy);

// The header of the window for the object: prefix, a blank, the latest
// entry's document number and " (" + owner + ")" when there is one.
QString NaglowekHistorii(int idObiektu, int typ, int idFirmy, const QString& prefiks);

} // namespace qx
