// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace qx::db {
class Connection;
}

// The consistency reports: five checks, each a schema procedure (steps
// 845-849) so that it runs beside the data; check 4's confirmations
// (RV_POTWIERDZ_POPRAWN) keep an entry once confirmed off its list.
namespace qx::book_browse {

inline constexpr int TypObiektuPotwierdzenia = 8;
inline constexpr int TypBleduZmienionychImportem = 4;
inline constexpr int LiczbaSprawdzen = 5;
// Deletions of a run and its length in seconds.
inline constexpr int UsunieciaSerii = 5;
inline constexpr int SekundySerii = 60;

// The check's procedure call with the firm written as a decimal number;
// empty for a number outside 1-5.
QString WywolanieSprawdzenia(int numer, int idFirmy);

// "(0", then "," and each identifier, then ")".
QString ListaPotwierdzen(const QList<qint64>& identyfikatory);

// Replaces the confirmations of check 4 for the identifiers: their rows go,
// and a row (8, 4, ID, 1) comes for each that is still an entry. One
// transaction (a savepoint inside an open one); an error rolls it back and
// reaches the caller.
void ZapiszPotwierdzenia(qx::db::Connection& c, const QList<qint64>& identyfikatory);

// One printed column: its heading, its width in characters, and whether the
// heading and the row values are right-aligned.
struct KolumnaWydrukuKontroli {
    QString Naglowek;
    int Znaki = 0;
    bool NaglowekDoPrawej = false;
    bool WartosciDoPrawej = false;
};

// The lines of a check's print-out of total width W: W "=", the title, "Firma
// :" and the firm's name when given, "Na dzień    :\t" and the day as "dd
// MMMM yyyy", W "=", an empty line, the headings, W "-", one line per row.
// A text longer than its column is written whole and shifts the rest.
QStringList LinieWydrukuKontroli(const QString& tytul, const QString& firma, const QDate& dzien,
                                 const QList<KolumnaWydrukuKontroli>& kolumny, int szerokosc,
                                 const QList<QStringList>& wiersze);

// The title of the check's print-out; empty outside 1-5.
QString TytulWydrukuKontroli(int numer);

} // namespace qx::book_browse
