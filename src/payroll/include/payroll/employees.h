// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>

namespace qx {
class TDataM;
class TQXADODataSet;
} // namespace qx
namespace qx::db {
class Connection;
}

// What the employee card (type 45) decides without a screen: the register
// number it proposes, the PESEL's date digits, the order of its checks, the
// per-employee e-declaration options, and what goes with a deleted employee.
namespace qx::payroll {

// The largest whole register number of the firm's other employees plus one;
// "1" for the first employee and when another employee's number is not a
// whole number.
QString ProponowanyNumerEwidencyjny(qx::db::Connection& c, int idFirmy, int idPracownika);

// The PESEL with its first six characters from the birth date (yymmdd, the
// month carrying the century: +80 for the 1800s, +20 for the 2000s, +40,
// +60 after); a PESEL of six characters or fewer becomes the six digits.
QString PeselZDaty(const QString& pesel, const QDate& urodzenie);

// The card's fields its checks read.
struct TDaneDoSprawdzenia {
    QString Nazwisko;
    QString NrEwidencyjny;
    QString Imie;
    QString Pesel;
    QString Paszport;
    QString Nip;
    bool Mezczyzna = true;
    QDate DataUrodzenia;
};
// Which field a refused check points at.
enum class PolePracownika { Brak, Nazwisko, NrEwidencyjny, Imie, Pesel, Nip };
// The checks in their order: the first four refuse with their message, the
// NIP and PESEL ones ask whether to save anyway (a PESEL valid in itself is
// also asked about when its date is not the birth date); the result is the
// field to go back to (Brak: save). Blanks count as content.
PolePracownika SprawdzPracownika(const TDaneDoSprawdzenia& d, QString& komunikat);

// A new employee's ZUS data, as the ZUS-data form proposes them for a new
// record (an employee, title 011000, registered on ZUA for the social
// insurances and health from 1 January of the year, working time 1/1),
// written when the employee has none yet; a row of his own stays as it is.
void DodajDomyslneDaneZUS(qx::db::Connection& c, int idPracownika, int rok);

// The per-employee e-declaration options (scope 2: the employee).
struct TKonfiguracjaEDeklaracji {
    bool NIP3 = false;    // kind "20"
    bool PIT11 = false;   // kind "7"
    bool PIT40 = false;   // kind "8"
    bool DrukujUID = false;
    bool ZapisaneJakoGotowe = false;
    bool DrukujNaglowekUPO = false;
    bool DrukujUPO = false;
    int DokadEDeklaracje = 0;
};
TKonfiguracjaEDeklaracji WczytajKonfiguracjeEDeklaracji(TDataM& dm, int idPracownika);
// Written on the editing connection, inside the card's transaction; a
// failed write reaches the caller.
void ZapiszKonfiguracjeEDeklaracji(TDataM& dm, int idPracownika, const TKonfiguracjaEDeklaracji& k);

// The employees list's SQL parts: the firm's employees with their hire and
// leave dates, ordered by the register number as text ("10" before "2").
void UstawListePracownikow(TQXADODataSet& ds, int idFirmy);

inline const QString TekstPracownikNaLiscie =
    QStringLiteral("Nie można usunąć pracownika, który występuje na listach płac lub w umowach.");
// False (with the message shown) when one of the employees is on a payroll
// line or a contract.
bool MoznaUsunacPracownikow(qx::db::Connection& c, const QList<qint64>& id);
// The employees' ZUS data, addresses, accounts, notes and options, in the
// delete's transaction.
void UsunDanePracownikow(qx::db::Connection& c, const QList<qint64>& id);

} // namespace qx::payroll
