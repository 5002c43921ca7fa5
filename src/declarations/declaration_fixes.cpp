// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/declaration_fixes.h"
#include "core/data/data_module.h"
#include "platform/db/connection.h"

#include <QDate>

namespace qx::declarations {

int PoprawkaTriggerDeklaracji(TDataM& dm)
{
    qx::db::Connection& c = dm.EditConnection.Physical();
    qx::db::Transaction t(c);
    const int zmienione =
        c.exec(QStringLiteral("UPDATE RV_DEKLARACJA SET EXTRA = '' WHERE ID IN (SELECT d.ID FROM RV_DEKLARACJA d "
                              "JOIN RV_WZORZEC_DEKLARACJI w ON w.ID = d.ID_WZORCA WHERE d.ID_WZORCA > ? "
                              "AND COALESCE(d.DATA, ?) > ? AND COALESCE(w.CZYEDEKLARACJA, 0) = 1 "
                              "AND COALESCE(d.STATUS_KOD, 0) <> 0 AND d.ID IN (SELECT ID_DEKLARACJI "
                              "FROM RV_ZAPIS_DEKLARACJI WHERE ID_POLA = ? GROUP BY ID_DEKLARACJI "
                              "HAVING COUNT(*) > 1))"),
               qx::db::Params(QVariantList{49, QDate(2001, 1, 1), QDate(2009, 1, 1), QStringLiteral("PUID")}))
            .rowsAffected();
    t.commit();
    return zmienione;
}

} // namespace qx::declarations
