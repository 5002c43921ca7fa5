// SPDX-License-Identifier: GPL-3.0-or-later
// A Tex loop over the rows of a PostgreSQL table, with ("lookup") or
// without ("plain") one look-up per row on the same connection, for a
// whole-process peak-memory figure: run it under /usr/bin/time -v.
// The server is the one named by QX_TEST_PG_HOST (QX_TEST_PG_PORT,
// QX_TEST_PG_USER); QX_BENCH_ROWS rows (default 1,000,000), the table
// made on first use and kept ("drop" drops it).
#include "bench_profile.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "platform/db/database.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rows = qEnvironmentVariableIsSet("QX_BENCH_ROWS") ? qEnvironmentVariableIntValue("QX_BENCH_ROWS")
                                                                : 1'000'000;
    const char* mode = argc > 1 ? argv[1] : "plain";
    QTemporaryDir folder;
    qx::db::OpenOptions options;
    const auto profile = qx::bench::benchProfile(qx::db::Engine::PostgreSQL, folder, QString(), options);
    std::shared_ptr<qx::db::Database> db = qx::db::Database::open(profile, options);
    auto& edit = db->connection(qx::db::LogicalConnection::Edit);
    if (std::strcmp(mode, "drop") == 0) {
        edit.exec(QStringLiteral("drop table if exists bench_lookup"));
        return 0;
    }
    const bool exists = edit.exec(QStringLiteral("select count(*) from pg_tables where tablename = 'bench_lookup'"))
                            .value(0)
                            .toInt() > 0;
    if (!exists) {
        edit.exec(QStringLiteral("create table bench_lookup (id integer primary key, name text, amount bigint)"));
        edit.exec(QStringLiteral("insert into bench_lookup select g, 'Kontrahent nr ' || g, g::bigint * 12345 "
                                 "from generate_series(1, %1) g").arg(rows), {}, 0);
        edit.exec(QStringLiteral("vacuum analyze bench_lookup"), {}, 0);
    }
    qx::TDataM dm;
    dm.AttachSessionDatabase(db);
    qx::DataM = &dm;
    const bool lookup = std::strcmp(mode, "lookup") == 0;
    qint64 n = 0, length = 0;
    qx::db::Params walk;
    walk.held = lookup;   // the loop runs a look-up between its rows
    for (qx::Tex q(QStringLiteral("select id, name, amount from bench_lookup order by id"), walk, 0); !q.Eof();
         q.Next()) {
        ++n;
        length += q.Field(1).AsString().size();
        if (lookup) {
            qx::Tex one(QStringLiteral("select amount from bench_lookup where id = ") +
                        QString::number(q.Field(0).AsLargeInt()));
            length += one.Field(0).AsLargeInt() % 7;
        }
    }
    std::printf("%s: %lld rows, %lld\n", mode, n, length);
    qx::DataM = nullptr;
    return n == rows ? 0 : 1;
}
