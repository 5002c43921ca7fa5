// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>

namespace qx::db {
class Connection;
}

// The payment term of an entry not subject to settlement, given when the
// user settles it nevertheless.
namespace qx::book {

// True when the last save of the payment term had a term of 0 days; cleared
// whenever the dialog loads an entry.
extern bool RozliczonoJednorazowo;

// The largest term the dialog takes.
inline constexpr int MaksymalnyTerminPlatnosci = 1000;

// The payment date of a term in days after the issue date, and back.
QDate DataPlatnosciTerminu(const QDate& wystawienie, int dni);
int TerminDoDaty(const QDate& wystawienie, const QDate& platnosc);

struct TZapisDoTerminu {
    int Id = 0;
    QString NrDokumentu;
    qint64 Wartosc = 0;   // 1/10000
    QDate DataWystawienia;
};
// The entry's row; an id that is no entry throws DbError.
TZapisDoTerminu WczytajZapisDoTerminu(qx::db::Connection& c, int id);

// The save: the payment date, NIE_ROZLICZAJ 0, for a term of 0 the
// automatic settlement (RozliczonoJednorazowo set), then the remaining
// amount; on the caller's transaction.
void ZapiszTerminPlatnosci(qx::db::Connection& c, int id, const QDate& platnosc, int termin);

} // namespace qx::book
