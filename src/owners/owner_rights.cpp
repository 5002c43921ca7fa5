// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners/owner_rights.h"
#include "core/data/data_module.h"
#include "core/data/row_binding.h"
#include "core/messages/emess_out.h"
#include "core/rights/rights.h"
#include "platform/db/error.h"
#include <optional>

namespace qx::owners {

namespace {

std::optional<int> firma(const QString& sql, int idUdzialowca)
{
    if (!DataM)
        return std::nullopt;
    try {
        const qx::db::StatementsMayFail mayFail;
        int v = 0;
        if (SelectInto(&DataM->EditCommand, sql, qx::db::Params(QVariantList{idUdzialowca}), QStringLiteral("i"), &v))
            return v;
    } catch (const qx::db::DbError&) {
    }
    return std::nullopt;
}

} // namespace

bool SprawdzUprawnienieDokFinUdzialowca(int idUdzialowca, const QString& przyrostek)
{
    // The transfers go out from a firm's account: the right is that firm's.
    auto f = firma(QStringLiteral("SELECT ID_FIRMY FROM RACHUNEK_FIRMY WHERE ID_RACHUNKU = "
                                  "(SELECT COALESCE(ID_KONTA_FIRMY_DLA_PIT5, 0) FROM RV_UDZIALOWIEC WHERE ID = ?)"),
                   idUdzialowca);
    if (!f)
        f = firma(QStringLiteral("SELECT ID_FIRMY FROM FIRMA WHERE ID_FIRMY = "
                                 "(SELECT COALESCE(-ID_KONTA_FIRMY_DLA_PIT5, 0) FROM RV_UDZIALOWIEC WHERE ID = ?)"),
                  idUdzialowca);
    if (!f)
        throw EMessOut(QStringLiteral("Nie wskazano w danych udziałowca firmowego konta do przelewów"));
    const QString kod = QStringLiteral("RV.Fm.Op.DokFin") + przyrostek;
    if (DostepDoAkcji(kod, *f))
        return true;
    throw EMessOut(KomunikatOdmowy(kod));
}

} // namespace qx::owners
