// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a benchmark's database lives: an SQLite file in the run's folder, or
// the PostgreSQL server named by QX_TEST_PG_HOST/PORT/USER (database
// QX_BENCH_PG_DATABASE, default "postgres").
#include "platform/db/database.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace qx::bench {

inline qx::db::ConnectionProfile benchProfile(qx::db::Engine engine, const QTemporaryDir& folder,
                                              const QString& fileName, qx::db::OpenOptions& options)
{
    qx::db::ConnectionProfile profile;
    profile.engine = engine;
    if (engine == qx::db::Engine::SQLite) {
        profile.sqlitePath = folder.filePath(fileName);
        options.createIfMissing = true;
    } else {
        profile.host = qEnvironmentVariable("QX_TEST_PG_HOST");
        profile.port = qEnvironmentVariableIntValue("QX_TEST_PG_PORT");
        profile.user = qEnvironmentVariable("QX_TEST_PG_USER");
        profile.database = qEnvironmentVariable("QX_BENCH_PG_DATABASE", QStringLiteral("postgres"));
    }
    return profile;
}

// The engines a benchmark runs on, with the names its figures begin with:
// SQLite always, PostgreSQL when QX_TEST_PG_HOST names a server;
// QX_BENCH_ENGINE=SQLite or PostgreSQL keeps that one only (its fixture is
// all that is made).
inline std::vector<std::pair<qx::db::Engine, std::string>> benchEngines()
{
    const QString only = qEnvironmentVariable("QX_BENCH_ENGINE");
    std::vector<std::pair<qx::db::Engine, std::string>> engines;
    if (only.isEmpty() || only == QLatin1String("SQLite"))
        engines.push_back({qx::db::Engine::SQLite, "SQLite"});
    if (qEnvironmentVariableIsSet("QX_TEST_PG_HOST") && (only.isEmpty() || only == QLatin1String("PostgreSQL")))
        engines.push_back({qx::db::Engine::PostgreSQL, "PostgreSQL"});
    return engines;
}

// The fixture's tables settled before the figures: SQLite's statistics; on
// PostgreSQL as autovacuum leaves a table (hint bits set, pages all
// visible, statistics), so the first figures don't pay for the load.
inline void SettleTables(qx::db::Connection& c, std::initializer_list<const char*> tables)
{
    if (c.engine() == qx::db::Engine::SQLite) {
        c.exec(QStringLiteral("analyze"), {}, 0);
        return;
    }
    for (const char* table : tables)
        c.exec(QStringLiteral("vacuum analyze ") + QLatin1String(table), {}, 0);
}

// The bare statement a figure stands beside: every row read and every
// column taken as text, as the grid's display does; the length read.
inline qint64 bareRead(QSqlDatabase& qt, const QString& sql)
{
    QSqlQuery q(qt);
    q.setForwardOnly(true);
    q.exec(sql);
    const int columns = q.record().count();
    qint64 length = 0;
    while (q.next())
        for (int c = 0; c < columns; ++c)
            length += q.value(c).toString().size();
    return length;
}

// Rows written the way a careful hand writes many: multi-row INSERT
// statements of up to `perStatement` rows on the layer's connection (every
// full statement the same text, so it is prepared once), `values` the rows'
// values one row after another, each row written as `tuple`; inside the
// caller's transaction.
inline void InsertRows(qx::db::Connection& c, const QString& head, const QString& tuple, const QVariantList& values,
                       int perRow, int perStatement)
{
    const int rows = int(values.size()) / perRow;
    for (int from = 0; from < rows; from += perStatement) {
        const int n = std::min(perStatement, rows - from);
        QStringList tuples;
        for (int i = 0; i < n; ++i)
            tuples << tuple;
        c.exec(head + QStringLiteral(" VALUES ") + tuples.join(u','),
               qx::db::Params(values.mid(qsizetype(from) * perRow, qsizetype(n) * perRow)), 0);
    }
}

} // namespace qx::bench
