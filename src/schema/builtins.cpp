// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's own procedures and scalar functions, the same on both engines.
#include "schema/schema.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/procedures.h"
#include <QDate>
#include <QStringList>
#include <map>
#include <mutex>

namespace qx::schema {
namespace {

using qx::db::Connection;
using qx::db::DbError;
using qx::db::ErrorKind;
using qx::db::Result;

// rv_max TABLE_NO: the next identifier of a table number, as one row of one
// column. Drawn on the identifier connection, which on PostgreSQL commits at
// once; the upsert takes the counter row's lock, so sessions drawing at the
// same time get distinct identifiers.
Result rvMax(Connection& c, const QVariantList& args)
{
    bool ok = args.size() == 1;
    const qlonglong table = ok ? args.at(0).toLongLong(&ok) : 0;
    if (!ok)
        throw DbError(ErrorKind::Syntax,
                      QStringLiteral("Procedura rv_max oczekuje jednego argumentu: numeru tabeli."));
    return Result::fromRows({QStringLiteral("ID")}, {{reserveIdentifiers(c, table, 1)}});
}

// A date argument as SQLite passes it: 'YYYY-MM-DD' (a time may follow) or 'YYYYMMDD'.
QDate dateArgument(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    if (s.size() >= 10 && s[4] == u'-')
        return QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    if (s.size() == 8)
        return QDate::fromString(s, QStringLiteral("yyyyMMdd"));
    return {};
}

QVariant beginOfMonth(const QVariantList& a)
{
    const QDate d = dateArgument(a.value(0));
    return d.isValid() ? QVariant(QDate(d.year(), d.month(), 1)) : QVariant();
}

QVariant endOfMonth(const QVariantList& a)
{
    const QDate d = dateArgument(a.value(0));
    return d.isValid() ? QVariant(QDate(d.year(), d.month(), d.daysInMonth())) : QVariant();
}

// Bit n (value 2 to the power n) of a mask: 1 or 0; NULL for NULL.
QVariant getBit(const QVariantList& a)
{
    if (a.value(0).isNull() || a.value(1).isNull())
        return QVariant();
    const qlonglong mask = a.value(0).toLongLong();
    const qlonglong n = a.value(1).toLongLong();
    if (n < 0 || n > 62)
        return qlonglong(0);
    return qlonglong((mask >> n) & 1);
}

} // namespace

void registerBuiltins()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qx::db::ProcedureRegistry::instance().add(QStringLiteral("rv_max"), rvMax);
        auto& f = qx::db::FunctionRegistry::instance();
        f.add({QStringLiteral("RV_BeginOfMonth"), 1, beginOfMonth,
               QStringLiteral("CREATE OR REPLACE FUNCTION RV_BeginOfMonth(d DATE) RETURNS DATE "
                              "LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS "
                              "$$ SELECT d - CAST(EXTRACT(DAY FROM d) AS INTEGER) + 1 $$")});
        f.add({QStringLiteral("RV_EndOfMonth"), 1, endOfMonth,
               QStringLiteral("CREATE OR REPLACE FUNCTION RV_EndOfMonth(d DATE) RETURNS DATE "
                              "LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS "
                              "$$ SELECT CAST(d - CAST(EXTRACT(DAY FROM d) AS INTEGER) + 1 "
                              "+ INTERVAL '1 month' AS DATE) - 1 $$")});
        f.add({QStringLiteral("RV_GetBit"), 2, getBit,
               QStringLiteral("CREATE OR REPLACE FUNCTION RV_GetBit(mask BIGINT, n INTEGER) RETURNS INTEGER "
                              "LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS "
                              "$$ SELECT CASE WHEN n < 0 OR n > 62 THEN 0 "
                              "ELSE CAST((mask >> n) & 1 AS INTEGER) END $$")});
    });
}

qlonglong reserveIdentifiers(Connection& c, qlonglong tableNo, int count)
{
    if (count < 1)
        throw DbError(ErrorKind::Other, QStringLiteral("Błąd programu: liczba identyfikatorów do pobrania musi być dodatnia."));
    Connection& ids = c.database().route(qx::db::LogicalConnection::MaxValues);
    Result r = ids.exec(QStringLiteral("INSERT INTO QX_ID_COUNTER (TABLE_NO, LAST_ID) VALUES (?, ?) "
                                       "ON CONFLICT (TABLE_NO) DO UPDATE SET LAST_ID = QX_ID_COUNTER.LAST_ID + ? "
                                       "RETURNING LAST_ID"),
                        qx::db::Params(QVariantList{tableNo, count, count}));
    return r.value(0).toLongLong() - count + 1;
}

namespace {

// The counter moved past the highest key: one more than the larger of its
// last number and that key.
const char* const NastepnyPonadNajwyzszy =
    "INSERT INTO QX_ID_COUNTER (TABLE_NO, LAST_ID) VALUES %1 ON CONFLICT (TABLE_NO) DO UPDATE SET LAST_ID = "
    "%2(QX_ID_COUNTER.LAST_ID + 1, EXCLUDED.LAST_ID) RETURNING TABLE_NO, LAST_ID";

QString najwyzszyKlucz(const NumberAboveTable& t)
{
    return QStringLiteral("SELECT COALESCE(MAX(") + t.keyColumn + QStringLiteral("), 0) FROM ") + t.table;
}

} // namespace

std::vector<qlonglong> nextNumbersAboveTables(Connection& c, const std::vector<NumberAboveTable>& tables)
{
    std::vector<qlonglong> numbers;
    if (tables.empty())
        return numbers;
    Connection& ids = c.database().route(qx::db::LogicalConnection::MaxValues);
    if (c.engine() == qx::db::Engine::SQLite) {
        // One physical connection: the counter's statement reads the table
        // as this transaction sees it.
        for (const NumberAboveTable& t : tables)
            numbers.push_back(ids.exec(QString::fromLatin1(NastepnyPonadNajwyzszy)
                                           .arg(QStringLiteral("(?, (") + najwyzszyKlucz(t) + QStringLiteral(") + 1)"),
                                                QStringLiteral("MAX")),
                                       qx::db::Params(QVariantList{t.tableNo}))
                                  .value(1)
                                  .toLongLong());
        return numbers;
    }
    // The tables' highest keys as the caller's transaction sees them, in one
    // round trip; then every counter in one statement of the identifier
    // connection, which commits at once. The rows go in counter order, so
    // two sessions drawing the same counters lock them in the same order.
    std::vector<qx::db::Statement> odczyty;
    for (const NumberAboveTable& t : tables)
        odczyty.push_back({najwyzszyKlucz(t), {}});
    const std::vector<Result> najwyzsze = c.execBatch(odczyty);
    std::map<int, qlonglong> ponad;
    for (size_t i = 0; i < tables.size(); ++i) {
        const qlonglong n = najwyzsze[i].eof() ? 0 : najwyzsze[i].value(0).toLongLong();
        auto [it, nowy] = ponad.emplace(tables[i].tableNo, n);
        if (!nowy)
            throw DbError(ErrorKind::Other, QStringLiteral("Błąd programu: licznik identyfikatorów podany dwa razy."));
    }
    QStringList wiersze;
    QVariantList wartosci;
    for (const auto& [numer, najwyzszy] : ponad) {
        wiersze << QStringLiteral("(?, ?)");
        wartosci << numer << najwyzszy + 1;
    }
    std::map<int, qlonglong> wynik;
    for (Result r = ids.exec(QString::fromLatin1(NastepnyPonadNajwyzszy).arg(wiersze.join(u','), QStringLiteral("GREATEST")),
                             qx::db::Params(wartosci));
         !r.eof(); r.next())
        wynik[r.value(0).toInt()] = r.value(1).toLongLong();
    for (const NumberAboveTable& t : tables)
        numbers.push_back(wynik.at(t.tableNo));
    return numbers;
}

qlonglong nextNumberAboveTable(Connection& c, int tableNo, const QString& table, const QString& keyColumn)
{
    return nextNumbersAboveTables(c, {{tableNo, table, keyColumn}}).front();
}

} // namespace qx::schema
