// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <functional>

namespace qx::db {
class Connection;
}

// Automatic numbering of documents: the template language, the counters of
// RV_NUMERACJA, the check for a number already used by another document of
// the same kind, firm and year, and the question that resolves a clash.
//
// A document kind is a small integer: -1 payroll lists, -2 civil-law
// contracts, -7 sales statements, -8 sales invoices, -9 correction notes,
// 1..11 internal documents of a source of that fixed type; for internal
// documents the counter type is the source's identifier.
namespace qx {

class TDataM;

// The template filled in: "$$$$" the year, otherwise "$$" its last two
// digits; "@@" the month with a leading zero, otherwise "@" the month; the
// one run of "#" the counter, padded with zeros to the run's length (a longer
// value is written whole). A template without a year, without "#" or with
// "#" in more than one run shows its warning ("Uwaga", flags 48) and gives
// an empty text.
QString NumerWgSzablonu(const QString& szablon, int miesiac, int rok, int licznik);

// The kind's two-letter prefix ("LP", "UZ", ..., "KR"); empty for a kind
// without one (an internal document of a source without a fixed type).
QString PrzedrostekZrodla(int rodzaj);

// Reads the automatic flag (the result) and the template of a kind: from the
// current firm's RV_DANE_FIRMY row for a kind with a prefix, otherwise from
// the RV_ZRODLO_DW row of the source. No row: false, the template unchanged.
// Database errors reach the caller.
bool PobierzSzablonNumeracji(TDataM& dm, int rodzaj, QString& szablon, int idZrodla);

// Hands out the counter's next value for the firm, type, year and month (0
// for a counter of the whole year) in a transaction of its own on that
// connection: the first draw creates the row with NUMER 2 and gives 1.
// Sessions drawing from one counter at the same time get distinct
// consecutive values. A database error rolls the draw back and reaches the
// caller.
int PobierzWartoscLicznika(qx::db::Connection& polaczenie, int idFirmy, int typ, int rok, int miesiac);

// Draws the next number of the counter type for the document date on the
// identifier connection and formats it by the template; the counter counts
// per month when the template holds "@". The counter advances also when the
// template is invalid (the number is then empty).
QString PobierzKolejnyNumer(TDataM& dm, int typLicznika, const QString& szablon, const QDate& dataDokumentu);

// True when another document of the kind (record identifier different from
// idRekordu) in the current firm already carries the number in the year of
// the date. Database errors reach the caller.
bool NumerIstnieje(TDataM& dm, int idRekordu, int rodzaj, const QString& numer, const QDate& data);

// A question of the information-dialog kind with up to four buttons: B1
// answers 2 (also the close box and Esc), B2 1, B3 6, B4 7. An empty
// caption hides B1, B3 or B4.
struct TPytanieNumeracji {
    QString Podpis;        // window caption
    QString Naglowek;      // header line
    QString Tekst;
    QString DrugiTekst;    // empty: no second line
    QString B1, B2, B3, B4;
    int Fokus = 1;         // number 1-4 of the button that has the focus
};

inline constexpr int WynikB1 = 2;
inline constexpr int WynikB2 = 1;
inline constexpr int WynikB3 = 6;
inline constexpr int WynikB4 = 7;

using TPokazPytanieNumeracji = std::function<int(const TPytanieNumeracji&)>;

// Installs what shows the question of a taken number (the window library
// installs its dialog, tests a script) and returns the previous one. Without
// one every question is answered as by the close box (do not save).
TPokazPytanieNumeracji UstawPokazInformacjeNumeracji(TPokazPytanieNumeracji pokaz);

// The question asked when the drawn number is taken.
TPytanieNumeracji PytanieODuplikat(const QString& numer);

// What an answer of that question means.
enum class TDecyzjaNumeru { NieZapisuj, Zapisz, NastepnyNumer, PierwszyWolny };
TDecyzjaNumeru DecyzjaZOdpowiedzi(int wynik);

// Draws numbers until one is free or the user decides: true when the
// document may be saved with the number put into numer ("&Zapisz" keeps a
// taken one), false when the user chose not to save. Every draw advances the
// counter. The first-free search runs under the hourglass; a number that
// cannot become free by drawing (the empty one of an invalid template) ends
// it and is asked about again instead of drawing for ever.
bool RozstrzygnijDuplikatNumeru(TDataM& dm, int idRekordu, int typLicznika, const QString& szablon,
                                const QDate& dataDokumentu, QString& numer);

} // namespace qx
