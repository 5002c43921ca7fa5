// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/register_sums.h"
#include "core/common/exact_sum.h"
#include "platform/db/connection.h"
#include <QVariantList>

namespace qx::declarations {

namespace {

qint64 suma(qx::db::Connection& c, const QString& warunek, QVariantList wartosci)
{
    auto r = c.exec(QStringLiteral("SELECT ") + SumaSQL(QStringLiteral("KWOTA"), c.engine() == qx::db::Engine::SQLite)
                        + QStringLiteral(" FROM RV_POZYCJA_EWIDENCJI WHERE ID_UDZIALOWCA = ? AND ID_EWIDENCJI = ? "
                                         "AND DATA_ODLICZENIA >= ? AND DATA_ODLICZENIA <= ?")
                        + warunek,
                    qx::db::Params(std::move(wartosci)));
    // The items keep 1/10000 of a zloty; the answer is whole grosze,
    // rounded half away from zero.
    const qint64 jednostki = r.eof() ? 0 : SumaZCzesci(r.value(0), r.value(1)).raw();
    return jednostki >= 0 ? (jednostki + 50) / 100 : (jednostki - 50) / 100;
}

QVariantList wartosci(int idUdzialowca, const QString& kod, const QDate& od, const QDate& doDnia)
{
    return {idUdzialowca, kod.trimmed().toLongLong(), od, doDnia};
}

} // namespace

qint64 RV_D_SumaEwidencji(qx::db::Connection& c, int idUdzialowca, const QString& kod, const QDate& od,
                          const QDate& doDnia)
{
    return suma(c, {}, wartosci(idUdzialowca, kod, od, doDnia));
}

qint64 RV_D_SumaEwidencjiExt(qx::db::Connection& c, int idUdzialowca, const QString& kod, const QDate& od,
                             const QDate& doDnia, const QString& wyroznik)
{
    return suma(c, QStringLiteral(" AND INNEWYROZNIKI = ?"),
                wartosci(idUdzialowca, kod, od, doDnia) << wyroznik.trimmed().toInt());
}

qint64 RV_D_SumaEwidencjiPIT_O(qx::db::Connection& c, int idUdzialowca, const QString& kod, const QDate& od,
                               const QDate& doDnia, int pozycja)
{
    return suma(c, QStringLiteral(" AND POZYCJA_W_PITO = ?"), wartosci(idUdzialowca, kod, od, doDnia) << pozycja);
}

} // namespace qx::declarations
