// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/calendar.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// Locked months of a firm or an owner (RV_BLOKOWANIE_OKRESOW). The identifier
// comes from the caller; whether it is a firm's or an owner's follows the
// working context (a firm in firm context, an owner otherwise). A user with
// the right "RV.Narz.EdyOkrZablok" passes every check that asks the database.
// A violation throws the message-only EMessOut.
namespace qx {

// The right that lets a user change locked periods.
inline const QString PrawoEdycjiOkresowZablokowanych = QStringLiteral("RV.Narz.EdyOkrZablok");

// A locked month between the months of d1 and d2, or of d3 and d4; the zero
// date (an unused range) matches no locked month.
void SprawdzBlokadeOkresow(int id, const QDate& d1, const QDate& d2, const QDate& d3 = DataZerowa,
                           const QDate& d4 = DataZerowa);
// The month of either date locked (e.g. the old and the new date of a record).
void SprawdzBlokadeDat(int id, const QDate& d1, const QDate& d2);
// True when the month is not locked or the user may change locked periods.
bool OkresNiezablokowany(int id, const QDate& data);

// What the locked-marked-rows check needs of a list window's grid.
class ISiatkaZaznaczonych {
public:
    virtual ~ISiatkaZaznaczonych() = default;
    // The marked keys as an SQL list in parentheses ("(1,2,3)"); empty when
    // no row is marked.
    virtual QString CheckedString() const = 0;
    // Brings the current row up to date with the grid.
    virtual void Synchronizuj() = 0;
    // A field of the current row.
    virtual QVariant PoleBiezacegoWiersza(const QString& nazwa) const = 0;
};

// A marked row (or, with none marked, the current row) dated in a locked
// month. Empty key and firm columns stand for " ID " and " ID_FIRMY ".
void SprawdzBlokadeZaznaczonych(ISiatkaZaznaczonych& siatka, const QString& kolumnaDaty,
                                const QString& tabela, int id, const QString& kolumnaKlucza = {},
                                const QString& kolumnaFirmy = {});

void SprawdzBlokadeUsuwania(int id, const QDate& data);
// The dates as typed ("2024-03-15", "15.03.2024", a time may follow); a text
// that is no date throws std::invalid_argument before anything is asked.
void SprawdzBlokadeUsuwaniaZakresu(const QString& pierwsza, const QString& ostatnia, int id);

// Month lists: the day numbers (DniOd1900) of the first days of the locked
// months, ascending. These ask no right: their callers do.
void PobierzZablokowaneMiesiace(int id, QList<qint64>& lista);
bool MiesiacZablokowany(const QList<qint64>& lista, const QDate& data);
// False, or throws when the month of either date is on the list.
bool SprawdzMiesiaceNaLiscie(const QList<qint64>& lista, const QDate& d1, const QDate& d2);

} // namespace qx
