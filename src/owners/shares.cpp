// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners/shares.h"
#include "core/messages/emess_out.h"

namespace qx::owners {

void SprawdzUdzial(const Udzial& u)
{
    if (u.IdUdzialowca <= 0)
        throw EMessOut(TekstWybierzUdzialowca);
    if (u.Procent <= Currency())
        throw EMessOut(TekstUdzialWiekszyOdZera);
    if (u.Procent > Currency::fromWhole(100))
        throw EMessOut(TekstUdzialDo100);
}

Currency ProponowanyUdzial(const QString& sumaUdzialow)
{
    const auto suma = Currency::parse(sumaUdzialow.trimmed());
    // Below 0 when the shares already pass 100 %: the user sees it and
    // corrects the shares before saving.
    return Currency::fromWhole(100) - (suma ? *suma : Currency());
}

// NUMERIC(9,4) takes the decimal text exactly on both engines.
QString TekstDodaniaUdzialu()
{
    return QStringLiteral("insert into RV_UDZIALY (ID_UDZIALOWCA, ID_REMANENTU, PROCENT) values (:parID_Udzialowca, "
                          ":parID_Remanentu, CAST(:parProcent AS NUMERIC(9,4))) returning ID");
}

QString TekstZmianyUdzialu()
{
    return QStringLiteral("update RV_UDZIALY set ID_UDZIALOWCA = :parID_Udzialowca, "
                          "PROCENT = CAST(:parProcent AS NUMERIC(9,4)) where ID = :parID");
}

QVariantMap ParametryUdzialu(const Udzial& u, bool dodanie)
{
    QVariantMap v{{QStringLiteral("parID_Udzialowca"), u.IdUdzialowca},
                  {QStringLiteral("parProcent"), u.Procent.toPlainString()}};
    if (dodanie)
        v.insert(QStringLiteral("parID_Remanentu"), u.IdRemanentu);
    else
        v.insert(QStringLiteral("parID"), u.Id);
    return v;
}

} // namespace qx::owners
