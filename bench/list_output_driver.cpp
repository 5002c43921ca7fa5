// SPDX-License-Identifier: GPL-3.0-or-later
// "Drukuj widok" to a PDF and "Eksportuj Widok" to a CSV file of a list of
// QX_BENCH_ROWS rows (default 1,000,000), for a whole-process peak-memory
// figure: run it under /usr/bin/time -v. The list is the grid of a list
// window (id, name, amount as money) in id order.
//
//   qx_list_output_driver fill   sqlite|pg           makes the table (kept)
//   qx_list_output_driver print  sqlite|pg FILE.pdf
//   qx_list_output_driver export sqlite|pg FILE.csv
//   qx_list_output_driver drop   sqlite|pg
//
// SQLite: the file /tmp/qx_bench_output_<rows>.qxdb; PostgreSQL: the server
// named by QX_TEST_PG_HOST (QX_TEST_PG_PORT, QX_TEST_PG_USER).
#include "bench_profile.h"
#include "core/data/data_module.h"
#include "framework/export_browser.h"
#include "framework/grid/db_grid.h"
#include "platform/db/database.h"
#include "reports/grid_text.h"
#include "reports/report_output.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s fill|print|export|drop sqlite|pg [FILE]\n", argv[0]);
        return 2;
    }
    const int rows = qEnvironmentVariableIsSet("QX_BENCH_ROWS") ? qEnvironmentVariableIntValue("QX_BENCH_ROWS")
                                                                : 1'000'000;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const bool sqlite = std::strcmp(argv[2], "sqlite") == 0;
    const QString table = QStringLiteral("bench_output_%1").arg(rows);
    QTemporaryDir folder;
    qx::db::OpenOptions options;
    auto profile = qx::bench::benchProfile(sqlite ? qx::db::Engine::SQLite : qx::db::Engine::PostgreSQL, folder,
                                           QString(), options);
    if (sqlite)
        profile.sqlitePath = QStringLiteral("/tmp/qx_bench_output_%1.qxdb").arg(rows);
    std::shared_ptr<qx::db::Database> db = qx::db::Database::open(profile, options);
    auto& edit = db->connection(qx::db::LogicalConnection::Edit);
    if (mode == QStringLiteral("drop")) {
        edit.exec(QStringLiteral("drop table if exists ") + table);
        return 0;
    }
    if (mode == QStringLiteral("fill")) {
        edit.exec(QStringLiteral("drop table if exists ") + table);
        edit.exec(QStringLiteral("create table %1 (id integer primary key, name text, amount bigint)").arg(table));
        if (sqlite) {
            edit.exec(QStringLiteral("insert into %1 with recursive g(n) as (select 1 union all select n + 1 from g "
                                     "where n < %2) select n, 'Kontrahent nr ' || n, (n % 9973) * 12345 from g")
                          .arg(table)
                          .arg(rows),
                      {}, 0);
        } else {
            edit.exec(QStringLiteral("insert into %1 select g, 'Kontrahent nr ' || g, (g % 9973)::bigint * 12345 "
                                     "from generate_series(1, %2) g")
                          .arg(table)
                          .arg(rows),
                      {}, 0);
        }
        return 0;
    }
    if (argc < 4)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[3]);
    qx::TDataM dm;
    dm.AttachSessionDatabase(db);
    qx::DataM = &dm;
    int result = 0;
    {
        qx::TQXADODataSet ds;
        ds.SqlSource = QStringLiteral("select b.id, b.name, b.amount from %1 b").arg(table);
        ds.SqlMainID = QStringLiteral("b.id");
        ds.SqlOrder = QStringLiteral("b.id");
        qx::TQXDBGrid grid;
        grid.setObjectName(QStringLiteral("FBenchOutput.DBGrid"));
        grid.SetDataSet(&ds);
        grid.Model()->SetKind(QStringLiteral("amount"), qx::BrowseModel::Kind::Money);
        grid.resize(800, 600);
        grid.Init();
        QElapsedTimer t;
        t.start();
        if (mode == QStringLiteral("print")) {
            const bool ok = qx::ZapiszLiniePdf(qx::LinieSiatki(grid, QStringLiteral("Kontrahenci")), file,
                                               QStringLiteral("Kontrahenci"));
            result = ok ? 0 : 1;
        } else {
            qx::ExportGridRows(grid, file, 0);
        }
        std::printf("%s %s: %d rows, %lld ms, %lld bytes\n", argv[1], argv[2], rows, t.elapsed(),
                    QFile(file).size());
    }
    qx::DataM = nullptr;
    return result;
}
