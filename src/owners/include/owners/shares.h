// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QString>
#include <QVariantMap>

// The owners' shares of an inventory (RV_UDZIALY, object type 7): the share
// form's checks, proposal, insert and update.

namespace qx::owners {

inline const QString TekstWybierzUdzialowca = QStringLiteral("Wybierz udziałowca");
inline const QString TekstUdzialWiekszyOdZera = QStringLiteral("Udział musi być większy od zera");
inline const QString TekstUdzialDo100 = QStringLiteral("Udział nie może być większy niż 100%");

struct Udzial {
    int Id = 0;
    int IdRemanentu = 0;
    int IdUdzialowca = 0;
    Currency Procent;   // four decimals
};

// The three checks in their order; a refusal throws EMessOut with its text.
void SprawdzUdzial(const Udzial& u);
// 100 minus the sum text the inventory form hands over; a text that is no
// number counts as 0, and a sum above 100 gives a negative proposal.
Currency ProponowanyUdzial(const QString& sumaUdzialow);
// The share form's statements: the insert of ID_UDZIALOWCA, ID_REMANENTU
// and PROCENT returning the new identifier, the update of the owner and
// the percent by ID; and their parameters ("parID_Udzialowca",
// "parProcent", then "parID_Remanentu" in add mode or "parID").
QString TekstDodaniaUdzialu();
QString TekstZmianyUdzialu();
QVariantMap ParametryUdzialu(const Udzial& u, bool dodanie);

} // namespace qx::owners
