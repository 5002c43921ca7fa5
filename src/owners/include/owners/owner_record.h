// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "platform/db/result.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace qx::db {
class Connection;
}

// The owner record (RV_UDZIALOWIEC), his shares and his taxation history.
// Every read of shares at a date takes the firm's latest inventory on or
// before it, so the share firms, the activities and the forms agree.
namespace qx::owners {

// The condition every list of owners takes: co-workers (ID_SZEFA set) are
// not owners.
inline constexpr const char* WarunekUdzialowcow = "COALESCE(ID_SZEFA, 0) = 0";

// A row of RV_UDZIALOWIEC read as the program reads it.
bool JestUdzialowcem(const QVariant& idSzefa);           // not a co-worker
bool JestMezczyzna(const QVariant& plec);                // empty reads as man
bool JestWykreslony(const QVariant& dataWykreslenia);    // 1899-12-30 reads as none

// The number of the owner's share rows above 0 in the latest inventory of
// each firm up to the date, restricted to one firm when idFirmy is not 0.
int PoliczFirmyUdzialowca(qx::db::Connection& c, int idUdzialowca, const QDate& data, int idFirmy = 0);

struct TFirmaUdzialowca {
    int Id = 0;
    QString Nazwa;   // empty when there is none
};
// The share firms at the date, by firm id.
QList<TFirmaUdzialowca> FirmyUdzialowca(qx::db::Connection& c, int idUdzialowca, const QDate& data);
// The first of them.
TFirmaUdzialowca PobierzFirmeUdzialowca(qx::db::Connection& c, int idUdzialowca, const QDate& data);

// The owner has a taxation row (RV_HISTORIA_UDZIALOWCA) with Rok up to the
// year.
bool IdHistoriiUdzialowca(qx::db::Connection& c, int idUdzialowca, int rok);

// The owner's taxation row with the greatest Rok up to the year: its
// method (1 general rules, 2 lump sum), linear-tax and quarterly-advance
// flags; 0 without a row.
int RV_U_sposob_rozliczania_podatku(qx::db::Connection& c, int idUdzialowca, int rok);
int RV_U_LINIOWY_PD(qx::db::Connection& c, int idUdzialowca, int rok);
int RV_U_PIT_KWARTALNY(qx::db::Connection& c, int idUdzialowca, int rok);

// The owner settles a health insurance himself (a payer row of firm 0).
bool CzySamRozliczaZdrowotne(qx::db::Connection& c, int idUdzialowca);

// The number of share firms at the date whose kind of records in its year
// is rental (2).
int IleNajmowUdzialowca(qx::db::Connection& c, int idUdzialowca, const QDate& data);

// One firm in which the owner ran activity in the date's year: from Od to
// Do with the share of the last inventory of the period.
struct TOkresDzialalnosci {
    int IdFirmy = 0;
    QDate Od;
    QDate Do;
    Currency Procent;
};
// The firms of the kind of records in the date's year in which the owner
// held a share above 0 during that year up to the date, by firm id; the
// share may come from an inventory of an earlier year. The period runs from
// the first inventory of his latest unbroken run of the firm's inventories
// up to the date that carry his share, to the day before the next inventory
// without it, else to the firm's end of activity, else to 2200-01-01; a run
// that ended before the year gives no row.
QList<TOkresDzialalnosci> DzialalnosciZDatami(qx::db::Connection& c, int idUdzialowca, int rodzaj, const QDate& data);

// The procedures of these answers, by their names:
//   RV_U_sposob_rozliczania_podatku, RV_U_LINIOWY_PD, RV_U_PIT_KWARTALNY
//     (owner, year): one row, one column;
//   RV_CzySamRozliczaZdrowotne (owner): one row, 1 or 0;
//   RV_DzialalnosciPobierz (owner, date): ID, Nazwa of the share firms at
//     the date by name;
//   RV_DzialalnosciZDatami (owner, kind, date): ID_FIRMY, DATA_OD, DATA_DO,
//     PROCENT;
//   RV_D_CzyUdzialowiecMaNajmy (owner, date): one row, ILE_NAJMOW.
// A date is a date or its text, 'yyyymmdd' or ISO.
void registerOwnerProcedures();

} // namespace qx::owners
