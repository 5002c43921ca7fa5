// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/result.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>

namespace qx::db {
class Connection;
}

// Renumbering the book and the VAT registers of a firm for the period that
// holds a start date, and what the renumbering dialog reads and checks.
namespace qx::book {

// Same-day orders: 1 by document number, 2 by the order of entry (ID),
// 3 sales by document number, then purchases by the order of entry.
enum KolejnoscNumeracji { WgNumeruDokumentu = 1, WgKolejnosciWprowadzania = 2, SprzedazPotemZakupy = 3 };

// Numbers 1... (a yearly book from RV_NUMER_STARTOWY, a register from its
// NR_STARTOWY) over the booked rows of the period by date, the same day by
// the order; rows of locked months keep their numbers, carry-over rows are
// left out. One statement, under the numbering lock of that period.
// idRejestru 0: the book.
void RenumerujZapisy(qx::db::Connection& c, int idFirmy, int idRejestru, const QDate& start, int kolejnosc);

// exec RV_RenumerujZapisy firm, register (0 the book), 'yyyymmdd', order.
qx::db::Result RV_RenumerujZapisy(qx::db::Connection& c, const QVariantList& args);

// The firm's three stored orders (RV_DANE_FIRMY); 0 or no row reads as 1.
struct KolejnosciFirmy {
    int Ksiega = 1;
    int Zakupy = 1;
    int Sprzedaz = 1;
    bool JestWiersz = false;
};
KolejnosciFirmy CzytajKolejnosci(qx::db::Connection& c, int idFirmy);

struct RejestrDoRenumeracji {
    int Id = 0;
    int WariantVAT7 = 0;
    QString Nazwa;
};
// The firm's registers by name.
QList<RejestrDoRenumeracji> RejestryFirmy(qx::db::Connection& c, int idFirmy);

// A book number given twice in the year, looked for only when the firm
// numbers its book over the year; a failed read counts as none.
bool DublujeNumeryKsiegi(qx::db::Connection& c, int idFirmy, int rok);
// A register number given twice in the register's checked period (the year
// for yearly numbering, the VAT quarter holding the date for a quarterly
// firm, else nothing is checked); a failed read counts as none.
bool DublujeNumeryRejestru(qx::db::Connection& c, int idFirmy, int idRejestru, const QDate& miesiac);

// The first day for the registers: the VAT quarter's for a firm settling VAT
// quarterly in that month, else the month's.
QDate PoczatekRenumeracjiRejestrow(qx::db::Connection& c, int idFirmy, const QDate& miesiac);

// Registers are renumbered by hand up to the working year 2013; from 2014
// the register's report numbers them.
inline bool RejestryRenumerowane(int rokRoboczy) { return rokRoboczy <= 2013; }

// One run of the dialog.
struct ZadanieRenumeracji {
    int IdFirmy = 0;
    QDate Miesiac;                              // the working month
    bool Ksiega = false;
    bool RejestryDostepne = true;
    QList<RejestrDoRenumeracji> Rejestry;       // the ticked ones, in order
    KolejnosciFirmy Kolejnosci;
};
int LiczbaKrokowRenumeracji(const ZadanieRenumeracji& z);
// The book, then each register, each followed by its duplicate check; the
// step texts go to krok ("[ KSIĘGA ]", "Rejestr " + name). Returns the
// duplicate warnings in order; the first error of a renumbering ends it.
// The connection's command timeout is 60 seconds for the book and 300 for
// the registers, and as it was afterwards.
QStringList WykonajRenumeracje(qx::db::Connection& c, const ZadanieRenumeracji& z,
                               const std::function<void(const QString&)>& krok = {});

// The messages of the run.
QString KomunikatDublaKsiegi();
QString KomunikatDublaRejestru(const QString& nazwaRejestru);

} // namespace qx::book
