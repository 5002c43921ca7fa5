// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/firm_assign.h"
#include "core/data/program_procedures.h"
#include "firms/firm_list.h"
#include "platform/db/connection.h"

namespace qx::firms {

QString FiltrPrzydzielania(int widok)
{
    switch (widok) {
    case Przydzielone:
        return QStringLiteral("ID_FIRMY <> 0 and PELTO = 1");
    case Skasowane:
        return QStringLiteral("ID_FIRMY <> 0 and PELTO = 2");
    default:
        return QStringLiteral("ID_FIRMY <> 0 and coalesce(PELTO, 0) = 0");
    }
}

bool PrzydzielanieDostepne(int widok, bool saWiersze)
{
    return saWiersze && widok != Przydzielone;
}

void PrzydzielFirme(qx::db::Connection& c, int idFirmy)
{
    const QVariantMap firma{{QStringLiteral("firma"), idFirmy}};
    qx::db::Transaction t(c);
    c.exec(QStringLiteral("update FIRMA set PELTO = 1 where ID_FIRMY = :firma"), firma);
    UtworzRejestryVat(c, idFirmy, true);
    const QString stawki = ProceduraProgramu(QStringLiteral("RV_UzupelnijStawkiVAT"));
    if (!stawki.isEmpty())
        c.exec(QStringLiteral("exec ") + stawki + QStringLiteral(" :firma"), firma);
    t.commit();
}

} // namespace qx::firms
