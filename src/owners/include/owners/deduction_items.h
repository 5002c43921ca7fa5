// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <QString>

namespace qx::db {
class Connection;
}

// The rules of a deduction-register item (RV_POZYCJA_EWIDENCJI) and of the
// registers window: the PIT/O and PIT/D positions offered, items recorded by
// year, the Internet limit and the tree version of a period.
namespace qx::owners {

// The position's entry text for the settlement method (1 general rules,
// 2 lump sum); empty for an unknown code.
QString TekstPozycjiPIT(int kod, int sposob);
// The codes offered, code 0 first.
QList<int> PozycjePIT(int sposob, int idEwidencji, int rok);
// By year: a position chosen, or one of the three annual registers.
bool CzyOdliczenieRoczne(int idEwidencji, int kodPozycji);
// 31 December of the year by year, else the first day of the month.
QDate DataOdliczenia(bool roczne, int miesiac, int rok);
// The refusal text when the Internet expenses pass their limit; empty
// otherwise.
QString OdmowaLimituInternetu(int rok, int kodPozycji, Currency kwota);
// Each CR LF pair becomes one blank.
QString OpisDoZapisu(const QString& opis);
// "Roczne za 2013" for 31 December, else "2013/03"; empty for no date.
QString TekstOkresuOdliczenia(const QDate& dataOdliczenia);

// The tree of the registers window in browse mode; empty for none.
// typyDeklaracji2004: the template types (1, 9) of the owner's 2004
// declarations.
QString DrzewoPrzegladania(int sposob, int rok, int miesiac, bool liniowy, const QList<int>& typyDeklaracji2004);
// In choice mode, for the register asked for.
QString DrzewoWyboru(int sposob, bool liniowy, int idEwidencji);

// The years of the owner's history rows with the method up to the year
// before his next history row; the last one up to the working year.
QList<int> LataDanegoOpodatkowania(qx::db::Connection& c, int idUdzialowca, int sposob, int rokRoboczy);
// "Filtr obejmuje lata: 2012, 2013".
QString TekstFiltraLat(const QList<int>& lata);

// RV_LataDanegoOpodatkowania (owner, method): column Rok.
void registerDeductionProcedures();

} // namespace qx::owners
