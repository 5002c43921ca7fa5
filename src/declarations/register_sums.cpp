// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/register_sums.h"
#include "platform/db/connection.h"
#include <QVariantList>

namespace qx::declarations {

namespace {

qint64 suma(qx::db::Connection& c, const QString& warunek, QVariantList wartosci)
{
    auto r = c.exec(QStringLiteral("SELECT COALESCE(SUM(KWOTA), 0) FROM RV_POZYCJA_EWIDENCJI "
                                   "WHERE ID_UDZIALOWCA = ? AND ID_EWIDENCJI = ? "
                                   "AND DATA_ODLICZENIA >= ? AND DATA_ODLICZENIA <= ?")
                        + warunek,
                    qx::db::Params(std::move(wartosci)));
    // The items keep 1/10000 of a złoty; the sum to the nearest grosz.
    const qint64 s = r.eof() ? 0 : r.value(0).toLongLong();
    return s >= 0 ? (s + 50) / 100 : -((-s + 50) / 100);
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
