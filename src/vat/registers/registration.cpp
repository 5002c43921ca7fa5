// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/emess_out.h"
#include "framework/browser/record_services.h"
#include "parts.h"
#include "platform/db/procedures.h"
#include "vat/registers/default_registers.h"
#include "vat/registers/register_merge.h"

namespace qx::vat {

void registerRegisters()
{
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_rejestr_vat_scal"), RV_rejestr_vat_scal);
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_rejestr_vat_rozdziel"), RV_rejestr_vat_rozdziel);
    // The firms list and the assignment call it for a new firm.
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_DodajRejestry"), RV_DodajRejestry);
    // Whatever deletes registers (the list's marked rows included) leaves no
    // entry without its register: checked inside the delete's transaction.
    DodajPrzedUsunieciem(6, [](qx::db::Connection& c, const QList<qint64>& id) {
        if (ZapisyWRejestrach(c, id) > 0)
            throw EMessOut(BladUsunieciaRejestru());
    });
}

} // namespace qx::vat
