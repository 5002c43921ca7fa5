// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data module on a fresh test database with a list table of a few thousand
// rows: names with ties and NULLs, amounts with NULLs.
#include "core/data/data_module.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <thread>
#include "support/test_database.h"
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

namespace qx::test {

// Runs the event loop until the list's numbers are final: the count comes
// back from the background reader. At most ten seconds.
inline bool waitCounted(const BrowseModel& m)
{
    QElapsedTimer t;
    t.start();
    while (!m.RowsCounted() && t.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!m.RowsCounted())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return m.RowsCounted();
}

struct ListRow {
    qint64 id;
    QVariant name;     // text or NULL
    QVariant amount;   // integer or NULL
};

class GridTest : public DatabaseTest {
protected:
    static constexpr int kRows = 2500;

    void SetUp() override
    {
        DatabaseTest::SetUp();
        dm = std::make_unique<TDataM>();
        dm->CredentialUserA = dm->CredentialUserB = testDatabase().profile().user;
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        edit().exec(QStringLiteral("create table grid_rows (id integer primary key, name varchar(60), amount bigint)"));
        edit().exec(QStringLiteral("create index grid_rows_name on grid_rows (name)"));
        qx::db::Transaction t(edit());
        // A few statements of many rows each: one statement a row cost the
        // PostgreSQL tests two seconds of set-up each.
        constexpr int wPaczce = 500;
        for (int od = 1; od <= kRows; od += wPaczce) {
            QStringList wiersze;
            QVariantList wartosci;
            for (int i = od; i < od + wPaczce && i <= kRows; ++i) {
                // Ids not in name order, ties of names, a NULL name now and then.
                const qint64 id = qint64((i * 7919) % 10007);
                QVariant name = i % 41 == 0 ? QVariant(QMetaType(QMetaType::QString))
                                            : QVariant(QStringLiteral("K%1").arg(i % 300, 3, 10, QChar(u'0')));
                QVariant amount = i % 13 == 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(qint64((i * 31) % 500));
                wiersze << QStringLiteral("(?, ?, ?)");
                wartosci << id << name << amount;
            }
            edit().exec(QStringLiteral("insert into grid_rows (id, name, amount) values ") + wiersze.join(u','),
                        qx::db::Params(wartosci));
        }
    }
    void TearDown() override
    {
        dm.reset();
        DatabaseTest::TearDown();
    }

    void insert(qint64 id, const QVariant& name, const QVariant& amount)
    {
        edit().exec(QStringLiteral("insert into grid_rows (id, name, amount) values (:id, :name, :amount)"),
                    QVariantMap{{QStringLiteral("id"), id},
                                {QStringLiteral("name"), name.isNull() ? QVariant(QMetaType(QMetaType::QString)) : name},
                                {QStringLiteral("amount"), amount.isNull() ? QVariant(QMetaType(QMetaType::LongLong)) : amount}});
    }

    void list(TQXADODataSet& ds, const char* order = "g.name")
    {
        ds.SqlSource = QStringLiteral("select g.id, g.name, g.amount from grid_rows g");
        ds.SqlMainID = QStringLiteral("g.id");
        ds.SqlOrder = QString::fromUtf8(order);
    }

    // NULLs sort below every value on SQLite and above on PostgreSQL.
    bool nullsLow() const { return GetParam() == qx::db::Engine::SQLite; }
    bool nullFirst(bool descending) const { return nullsLow() != descending; }

    // Every row, read plainly and ordered in C++, ties by id ascending.
    std::vector<qint64> expectedOrder(int column, bool descending, const QString& condition = {})
    {
        std::vector<ListRow> rows;
        QString sql = QStringLiteral("select id, name, amount from grid_rows");
        if (!condition.isEmpty())
            sql += QStringLiteral(" where ") + condition;
        for (auto r = edit().exec(sql); !r.eof(); r.next())
            rows.push_back({r.value(0).toLongLong(), r.value(1), r.value(2)});
        auto valueOf = [column](const ListRow& r) { return column == 1 ? r.name : r.amount; };
        std::stable_sort(rows.begin(), rows.end(), [&](const ListRow& a, const ListRow& b) {
            const QVariant va = valueOf(a), vb = valueOf(b);
            if (va.isNull() != vb.isNull())
                return nullFirst(descending) ? va.isNull() : vb.isNull();
            if (!va.isNull()) {
                const int c = column == 1 ? QString::compare(va.toString(), vb.toString())
                                          : (va.toLongLong() < vb.toLongLong() ? -1 : va.toLongLong() > vb.toLongLong());
                if (c != 0)
                    return descending ? c > 0 : c < 0;
            }
            return a.id < b.id;
        });
        std::vector<qint64> ids;
        for (const ListRow& r : rows)
            ids.push_back(r.id);
        return ids;
    }

    std::unique_ptr<TDataM> dm;
};

} // namespace qx::test
