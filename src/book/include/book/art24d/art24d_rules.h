// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <QString>

// The art. 24d PIT rules over one cost entry: its deadline, what is paid by
// a day, the cost it takes out of the book at a month's end (C), what the
// booked corrections already did (B) and the correction still due
// (KorektaBiezaca = C - B). Pure arithmetic; art24d_state.h reads the
// entries from the database.
namespace qx::book {

// The art. 24d deadline: a payment term (payment date - entry date, in
// days) of at most 60 days, a negative one included, gives the payment
// date + 30 days, a longer one the entry date + 90 days; the result is the
// last day of that month.
QDate TerminWyksiegowania(const QDate& dataZapisu, const QDate& dataPlatnosci);

// The last day of the month of the date.
QDate KoniecMiesiaca24d(const QDate& d);

struct Platnosc24d {
    QDate Data;
    Currency Kwota;
};

// An item naming the entry in a booked correction document: source type
// 10 counts as it stands, 11 with its sign turned.
struct Korekta24d {
    QDate Data;
    Currency Kwota;
    int IdDowodu = 0;
    QString Numer;
};

struct Zapis24d {
    int Id = 0;
    QString NrDokumentu;
    QDate DataZapisu;
    QDate DataPlatnosci;      // null: paid on the entry's day
    QDate ZapisanyTermin;     // the stored DataWyksiegowan, null when none
    Currency Wartosc;         // WZ, the document's amount
    Currency Koszty;          // WK, the amount of its cost columns (10-16)
    QList<Platnosc24d> Platnosci;
    QList<Korekta24d> Korekty;

    // T: the stored date, else the deadline.
    QDate Termin() const;
    // The deadline computed from the dates alone.
    QDate TerminZDat() const;
    Currency Zaplacono(const QDate& dzien) const;
    // C at the day (a month's end): the unpaid share of the costs, negated,
    // from T's month on (and once the entry is in the book); 0 before.
    Currency Wyksiegowanie(const QDate& dzien) const;
    // The same with the amount paid by the day given.
    Currency Wyksiegowanie(const QDate& dzien, Currency zaplacono) const;
    // B at the day: the booked corrections dated up to it.
    Currency Zaksiegowane(const QDate& dzien) const;
    Currency KorektaBiezaca(const QDate& dzien) const { return Wyksiegowanie(dzien) - Zaksiegowane(dzien); }
    // The unpaid share of the costs after the payments dated up to the day.
    Currency NiezaplaconyKoszt(const QDate& dzien) const;
    // The month ends at which C or B changes, ascending (from T's month on
    // for C, every correction's month for B).
    QList<QDate> MiesiaceZmian() const;
};

// The unpaid share of the costs: (WZ - paid, at least 0) x WK / WZ, rounded
// once half away from zero to the grosz.
Currency NiezaplaconaCzescKosztow(Currency wartosc, Currency koszty, Currency zaplacono);

// A write-off row: the entry, its number and the correction of the month.
struct Pozycja24d {
    int IdZapisu = 0;
    QString NrDokumentu;
    Currency KorektaBiezaca;
};

// RV_RozlozNaWyksZaks: the month's corrections split between the costs and
// the revenue when the write-offs exceed the month's costs. The cost side
// keeps every write-back and takes write-offs, in the rows' order, until
// its sum reaches -limit (limit = the month's costs; the last one taken is
// split to the grosz); the write-offs left over go to the revenue side
// with their sign turned.
struct Rozklad24d {
    QList<Pozycja24d> Koszty;
    QList<Pozycja24d> Przychody;
};
Rozklad24d RozlozNaWyksZaks(const QList<Pozycja24d>& pozycje, Currency limit);

} // namespace qx::book
