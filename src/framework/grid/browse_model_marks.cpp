// SPDX-License-Identifier: GPL-3.0-or-later
// Marked rows: a set of keys in the database per list, which the list's
// statements join ("Zaznaczone", "show marked") and which "Zaznacz
// wszystkie" fills with one statement, reading no key into the program.
// The model knows the marks of the rows it holds only.
#include "framework/grid/browse_model.h"
#include "core/data/connection.h"
#include "framework/grid/marked_rows.h"
#include "order_keys.h"
#include "platform/db/database.h"
#include "schema/schema.h"
#include <QRandomGenerator>
#include <mutex>

namespace qx {

namespace {

const QString kZbior = QStringLiteral("RV_ZAZNACZONE_WIERSZE");

// Each program that links the list model has the set's table among its steps.
const bool kRegistered = (registerGridSchemaSteps(), true);

qint64 rowsChanged(const qx::db::Result& r)
{
    return std::max(0, r.rowsAffected());
}

} // namespace

void registerGridSchemaSteps()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qx::schema::StepRegistry::instance().add(
            {212, QStringLiteral("Zbiory zaznaczonych wierszy list"), {}, {}, {}, [](qx::db::Connection& c) {
                 c.exec(QStringLiteral("create table RV_ZAZNACZONE_WIERSZE (ZBIOR bigint not null, "
                                       "ID bigint not null, primary key (ZBIOR, ID))"));
             }});
    });
}

qint64 BrowseModel::markSet() const
{
    (void)kRegistered;
    // A number no other list of any session takes: 62 random bits.
    while (markSet_ == 0)
        markSet_ = qint64(QRandomGenerator::system()->generate64() >> 2);
    if (markDatabase_.expired()) {
        // What the set is dropped on when the model goes: its dataset may be
        // gone by then (the window's member, destroyed before its grid).
        TConnection& c = dataSet_.ReadingConnection();
        markDatabase_ = c.SharedDatabase();
        markConnection_ = c.Which();
    }
    return markSet_;
}

void BrowseModel::dropMarkSet() noexcept
{
    if (markSet_ == 0)
        return;
    try {
        const qx::db::StatementsMayFail mayFail;
        if (const auto db = markDatabase_.lock())
            db->connection(markConnection_)
                .exec(QStringLiteral("delete from RV_ZAZNACZONE_WIERSZE where ZBIOR = :s"),
                      qx::db::Params(QVariantMap{{QStringLiteral("s"), markSet_}}));
    } catch (...) {
        // The session is gone: so is any use of the set.
    }
    markSet_ = 0;
}

QString BrowseModel::MarkedCondition(const QString& keyExpression) const
{
    return keyExpression + QStringLiteral(" in (select ID from RV_ZAZNACZONE_WIERSZE where ZBIOR = ") +
           QString::number(markSet()) + u')';
}

void BrowseModel::readMarks(Page& page) const
{
    page.marked.clear();
    if (!marking_ || markCount_ == 0 || markSet_ == 0)
        return;
    QStringList keys;
    for (const QVariantList& row : page.rows) {
        if (!row.isEmpty())
            keys << QString::number(row.value(key_).toLongLong());
    }
    if (keys.isEmpty())
        return;
    // The keys are the list's own whole numbers.
    qx::db::Params params(QVariantMap{{QStringLiteral("s"), markSet_}});
    params.bounded = true;
    for (auto r = dataSet_.ReadingConnection().Execute(
             QStringLiteral("select ID from RV_ZAZNACZONE_WIERSZE where ZBIOR = :s and ID in (") + keys.join(u',') +
                 u')',
             params);
         !r.eof(); r.next())
        page.marked.insert(r.value(0).toLongLong());
}

void BrowseModel::readHeldMarks()
{
    for (Page& p : pages_)
        readMarks(p);
}

bool BrowseModel::heldMarked(int row) const
{
    const QVariantList* values = heldRow(row);
    if (!values || values->isEmpty())
        return false;
    const auto found = pages_.constFind(row / pageSize_);
    return found != pages_.cend() && found->marked.contains(values->value(key_).toLongLong());
}

void BrowseModel::marksChanged()
{
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, 0), {Qt::CheckStateRole});
    emit MarksChanged();
}

QSet<qint64> BrowseModel::MarkedIds() const
{
    QSet<qint64> ids;
    if (markCount_ == 0 || markSet_ == 0)
        return ids;
    for (auto r = dataSet_.ReadingConnection().Execute(
             QStringLiteral("select ID from RV_ZAZNACZONE_WIERSZE where ZBIOR = :s"),
             QVariantMap{{QStringLiteral("s"), markSet_}});
         !r.eof(); r.next())
        ids.insert(r.value(0).toLongLong());
    return ids;
}

bool BrowseModel::IsMarked(qint64 id) const
{
    if (markCount_ == 0 || markSet_ == 0)
        return false;
    for (const Page& p : pages_) {
        if (p.marked.contains(id))
            return true;
    }
    qx::db::Params params(QVariantMap{{QStringLiteral("s"), markSet_}, {QStringLiteral("id"), id}});
    params.bounded = true;
    return !dataSet_.ReadingConnection()
                .Execute(QStringLiteral("select ID from RV_ZAZNACZONE_WIERSZE where ZBIOR = :s and ID = :id"), params)
                .eof();
}

void BrowseModel::SetMark(qint64 id, bool marked)
{
    TConnection& c = dataSet_.ReadingConnection();
    const QVariantMap params{{QStringLiteral("s"), markSet()}, {QStringLiteral("id"), id}};
    if (marked) {
        markCount_ += rowsChanged(c.Execute(
            QStringLiteral("insert into RV_ZAZNACZONE_WIERSZE (ZBIOR, ID) select :s, :id where not exists "
                           "(select 1 from RV_ZAZNACZONE_WIERSZE where ZBIOR = :s and ID = :id)"),
            params));
    } else {
        markCount_ -= rowsChanged(
            c.Execute(QStringLiteral("delete from RV_ZAZNACZONE_WIERSZE where ZBIOR = :s and ID = :id"), params));
    }
    markCount_ = std::max<qint64>(0, markCount_);
    for (Page& p : pages_) {
        if (marked)
            p.marked.insert(id);
        else
            p.marked.remove(id);
    }
    marksChanged();
}

void BrowseModel::ToggleMark(qint64 id)
{
    SetMark(id, !IsMarked(id));
}

void BrowseModel::SetMarkedIds(const QSet<qint64>& ids)
{
    TConnection& c = dataSet_.ReadingConnection();
    {
        qx::db::Transaction t(c.Physical());
        const QVariantMap set{{QStringLiteral("s"), markSet()}};
        c.Execute(QStringLiteral("delete from RV_ZAZNACZONE_WIERSZE where ZBIOR = :s"), set);
        for (qint64 id : ids) {
            QVariantMap p = set;
            p.insert(QStringLiteral("id"), id);
            c.Execute(QStringLiteral("insert into RV_ZAZNACZONE_WIERSZE (ZBIOR, ID) values (:s, :id)"), p);
        }
        t.commit();
    }
    markCount_ = ids.size();
    readHeldMarks();
    marksChanged();
}

void BrowseModel::SelectRecords(int mode, const QString& keyColumn)
{
    if (mode == 2) {
        SetMarkedIds({});
        return;
    }
    if ((mode != 1 && mode != 3) || !open_)
        return;
    int column = keyColumn.isEmpty() ? key_ : ColumnIndex(grid::lastName(keyColumn));
    if (column < 0)
        column = key_;
    TConnection& c = dataSet_.ReadingConnection();
    const qint64 old = markSet();
    qint64 fresh = 0;
    while (fresh == 0 || fresh == old)
        fresh = qint64(QRandomGenerator::system()->generate64() >> 2);
    // The rows of the list as it reads now (its filter and search), each key
    // once; inverted: those not marked before. One statement, on the server.
    QVariantMap params;
    QString condition = quoted_.at(column) + QStringLiteral(" is not null");
    if (mode == 3)
        condition += QStringLiteral(" and ") + quoted_.at(column) +
                     QStringLiteral(" not in (select ID from RV_ZAZNACZONE_WIERSZE where ZBIOR = ") +
                     QString::number(old) + u')';
    const QString rows = wrapped(params, condition,
                                 QStringLiteral("distinct ") + QString::number(fresh) + QStringLiteral(", ") +
                                     quoted_.at(column));
    qint64 count = 0;
    {
        qx::db::Transaction t(c.Physical());
        count = rowsChanged(c.Execute(QStringLiteral("insert into RV_ZAZNACZONE_WIERSZE (ZBIOR, ID) ") + rows,
                                      qx::db::Params(params)));
        c.Execute(QStringLiteral("delete from RV_ZAZNACZONE_WIERSZE where ZBIOR = :s"),
                  QVariantMap{{QStringLiteral("s"), old}});
        t.commit();
    }
    markSet_ = fresh;
    markCount_ = count;
    readHeldMarks();
    marksChanged();
}

QString BrowseModel::MarkedInList() const
{
    QList<qint64> ids;
    for (qint64 id : MarkedIds())
        ids << id;
    std::sort(ids.begin(), ids.end());
    QString text = QStringLiteral("0");
    for (qint64 id : ids)
        text += u',' + QString::number(id);
    return text;
}

QString BrowseModel::CheckedString() const
{
    return u'(' + MarkedInList() + u')';
}

} // namespace qx
