// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/declaration_fixes.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "declarations/edeclaration_receipts.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"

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

void PoprawkaRebuiltUPOS(TDataM& dm)
{
    TADOTimeout czas(&dm.IndependentCommand, 1200);
    dm.ExecSql(QStringLiteral("exec RV_D_RebuiltUPOS"));
}

void registerFixProcedures()
{
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_D_RebuiltUPOS"),
                                              [](qx::db::Connection& c, const QVariantList&) {
                                                  OdbudujPolaUPO(c);
                                                  return qx::db::Result::fromRows({}, {});
                                              });
}

} // namespace qx::declarations
