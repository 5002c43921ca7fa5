// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlite_errors.h"
#include "connection_base.h"
#include <QRegularExpression>
#include <QSqlError>
#include <sqlite3.h>

namespace qx::db::detail {
namespace {

// Rows of a one-parameter look-up, first column as text.
QStringList lookUp(sqlite3* db, const char* sql, const QString& arg)
{
    QStringList out;
    sqlite3_stmt* st = nullptr;
    // A look-up that cannot be prepared gives an empty list, the same as one without rows. There
    // is nothing to finalize then, as SQLite leaves st null.
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        return out;
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the statement does not depend on this
    // buffer.
    const QByteArray a = arg.toUtf8();
    sqlite3_bind_text(st, 1, a.constData(), int(a.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return out;
}

// "UNIQUE constraint failed: T.A, T.B" -> the name of the unique index of T
// over exactly A, B; for a rowid primary key "<T>_PKEY" (PostgreSQL's name
// for an unnamed primary key).
QString uniqueIndexName(sqlite3* db, const QString& text)
{
    const QString marker = QStringLiteral("constraint failed: ");
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return {};
    // "UNIQUE constraint failed: Orders.No, Orders.Year" is cut to "Orders.No" and " Orders.Year",
    // which gives table "Orders" and columns {"no", "year"}.
    const QStringList qualified = text.mid(at + marker.size()).split(u',', Qt::SkipEmptyParts);
    QString table;
    QStringList columns;
    for (const QString& q : qualified) {
        const QString t = q.trimmed();
        const qsizetype dot = t.indexOf(u'.');
        // A part that is not "table.column" cannot be matched to an index by its columns, so no
        // name is given.
        if (dot < 0)
            return {};
        // Overwritten by each part: one violation concerns one table, so the parts agree on it.
        table = t.left(dot);
        columns << t.mid(dot + 1).toLower();
    }
    const QStringList indexes =
        lookUp(db, "SELECT name FROM pragma_index_list(?1) WHERE \"unique\" = 1", table);
    for (const QString& index : indexes) {
        // Ordered by position in the index, because the comparison below is by position: {a, b}
        // does not equal {b, a}.
        QStringList indexColumns = lookUp(db, "SELECT name FROM pragma_index_info(?1) ORDER BY seqno", index);
        for (QString& c : indexColumns)
            c = c.toLower();
        if (indexColumns == columns) {
            // Names with this prefix are made by SQLite itself for constraints that have no index
            // name of their own. They say nothing to a reader, so the search stops and the "_PKEY"
            // name is used.
            if (index.startsWith(QLatin1String("sqlite_autoindex_")))
                break;
            return index;
        }
    }
    // Also reached when no index matched, as for a rowid key, which has no entry in the index
    // list: "Orders" gives "ORDERS_PKEY".
    return table.toUpper() + QStringLiteral("_PKEY");
}

// For statements whose rows and message do not matter, only whether they succeeded.
bool run(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Rows of a look-up with text parameters, every column as text.
std::vector<QStringList> rows(sqlite3* db, const char* sql, const QStringList& args)
{
    std::vector<QStringList> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        return out;
    for (int i = 0; i < args.size(); ++i) {
        const QByteArray a = args.at(i).toUtf8();
        // SQLite numbers parameters from 1, the list from 0. Everything is bound as text, so a
        // query that compares with an integer has to cast.
        sqlite3_bind_text(st, i + 1, a.constData(), int(a.size()), SQLITE_TRANSIENT);
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
        out.push_back(row);
    }
    sqlite3_finalize(st);
    return out;
}

QString unquoted(QString n)
{
    n = n.trimmed();
    // Takes one character off each end, judging by the opening one: [Order] becomes Order. The
    // case is kept, as the result may be shown as a name.
    if (n.size() >= 2 && (n.front() == u'"' || n.front() == u'`' || n.front() == u'['))
        n = n.mid(1, n.size() - 2);
    return n;
}

QString bareName(QString n)
{
    // The form for comparing names: SQLite ignores the case of ASCII letters in them, so "Orders"
    // in quotes and ORDERS must both give orders.
    return unquoted(n).toLower();
}

// The table a DML statement writes to.
QString targetTable(const QString& statement)
{
    // Anchored at the start, so a statement that begins otherwise, say with WITH or a comment, has
    // no target and violatedForeignKey gives up before running anything.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(?:INSERT(?:\\s+OR\\s+\\w+)?\\s+INTO|REPLACE\\s+INTO|UPDATE(?:\\s+OR\\s+\\w+)?|DELETE\\s+FROM)\\s+([\\w\"`\\[\\]]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(statement);
    return m.hasMatch() ? bareName(m.captured(1)) : QString();
}

// The name of the foreign key of `table` from `fromColumns` to `parent`, as
// its CREATE TABLE text gives it.
QString foreignKeyName(sqlite3* db, const QString& table, const QStringList& fromColumns, const QString& parent)
{
    // NOCASE, so that the case in which the caller has the name does not matter.
    const auto def = rows(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE", {table});
    if (def.empty())
        return {};
    const QString sql = def.front().value(0);
    // Table constraint: CONSTRAINT name FOREIGN KEY (cols) REFERENCES parent
    static const QRegularExpression tableLevel(
        QStringLiteral("CONSTRAINT\\s+([\\w\"`\\[\\]]+)\\s+FOREIGN\\s+KEY\\s*\\(([^)]*)\\)\\s*REFERENCES\\s+([\\w\"`\\[\\]]+)"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = tableLevel.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        QStringList cols;
        // The columns are brought to the same form as `fromColumns`: "(B, [C])" gives {"b", "c"}.
        for (const QString& c : m.captured(2).split(u','))
            cols << bareName(c);
        // Columns and parent must both agree, as a table can have several keys to one parent. The
        // name is returned in its own case, only without quotes.
        if (cols == fromColumns && bareName(m.captured(3)) == parent)
            return unquoted(m.captured(1));
    }
    // Column constraint: col type ... CONSTRAINT name REFERENCES parent
    static const QRegularExpression columnLevel(
        QStringLiteral("[(,]\\s*([\\w\"`\\[\\]]+)[^,(]*?CONSTRAINT\\s+([\\w\"`\\[\\]]+)\\s+REFERENCES\\s+([\\w\"`\\[\\]]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // The column name must follow "(" or ",", and no comma or parenthesis may come before
    // CONSTRAINT; otherwise a match could run from one column into the next. This form covers one
    // column only.
    for (auto it = columnLevel.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        if (fromColumns == QStringList{bareName(m.captured(1))} && bareName(m.captured(3)) == parent)
            return unquoted(m.captured(2));
    }
    return {};
}

} // namespace

QString violatedForeignKey(sqlite3* db, const QString& statement, const std::function<void()>& rerun)
{
    const QString target = targetTable(statement);
    // Without the savepoint the second run could not be undone, so it is not tried.
    if (target.isEmpty() || !run(db, "SAVEPOINT qx_fk"))
        return {};
    QString name;
    // With the checks deferred, the failing statement completes and leaves its broken rows in
    // place for foreign_key_check to find.
    if (run(db, "PRAGMA defer_foreign_keys = ON")) {
        try {
            // Must run the statement on this same connection: the savepoint, the deferral and the
            // uncommitted rows belong to it.
            rerun();
            // Children of the target (a parent row went) and the target itself (a child row came).
            QStringList tables{target};
            for (const QStringList& t : rows(db, "SELECT m.name FROM sqlite_master m, pragma_foreign_key_list(m.name) f "
                                                 "WHERE m.type = 'table' AND lower(f.\"table\") = ?1", {target}))
                if (!tables.contains(t.value(0).toLower()))
                    tables << t.value(0).toLower();
            for (const QString& t : tables) {
                // One broken row is enough: its fkid is the id of the key in the child's
                // foreign_key_list.
                const auto broken = rows(db, "SELECT \"table\", fkid FROM pragma_foreign_key_check(?1) LIMIT 1", {t});
                if (broken.empty())
                    continue;
                const QString child = broken.front().value(0);
                // CAST, as rows() binds text and id is an integer. A key over several columns has
                // one row for each, and seq puts them in the order of the key.
                const auto fk = rows(db, "SELECT \"table\", \"from\" FROM pragma_foreign_key_list(?1) "
                                         "WHERE id = CAST(?2 AS INTEGER) ORDER BY seq",
                                     {child, broken.front().value(1)});
                QStringList from;
                for (const QStringList& r : fk)
                    from << bareName(r.value(1));
                if (!fk.empty())
                    name = foreignKeyName(db, child, from, bareName(fk.front().value(0)));
                break;
            }
        } catch (...) {
            // Whatever else the second run meets, the name stays unknown.
        }
    }
    // ROLLBACK TO undoes the second run but keeps the savepoint open; RELEASE then removes it. In
    // the other order the release would keep the changes.
    run(db, "ROLLBACK TO qx_fk");
    run(db, "RELEASE qx_fk");
    // Inside an outer transaction the deferral would otherwise last until its end, and later
    // violations would show only at commit.
    run(db, "PRAGMA defer_foreign_keys = OFF");
    return name;
}

DbError sqliteError(sqlite3* handle, const QSqlError& error, bool timedOut, int timeoutSeconds)
{
    const QString text = errorText(error);
    bool ok = false;
    int code = error.nativeErrorCode().toInt(&ok);
    // Without a usable code from Qt the connection is asked. It reports on its latest call, so
    // this must come before any other statement runs on the handle.
    if (!ok || code == 0)
        code = handle ? sqlite3_extended_errcode(handle) : SQLITE_ERROR;
    const QString native = QString::number(code);
    // The low byte is the primary code, the rest tells the variant: SQLITE_CONSTRAINT_UNIQUE is
    // 2067, and 2067 & 0xff is 19, SQLITE_CONSTRAINT.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return engineError(ErrorKind::LockTimeout, text, native);
    case SQLITE_INTERRUPT:
        if (timedOut)
            return engineError(ErrorKind::StatementTimeout, text, native, {}, timeoutSeconds);
        return engineError(ErrorKind::Other, text, native);
    case SQLITE_CONSTRAINT:
        switch (code) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            // The look-ups run on the failed connection; `text` and `code` were taken before, so
            // they still describe the original failure.
            return engineError(ErrorKind::DuplicateKey, text, native, uniqueIndexName(handle, text));
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            // No name here: finding it takes a second run of the statement, which
            // violatedForeignKey does.
            return engineError(ErrorKind::ForeignKey, text, native);
        case SQLITE_CONSTRAINT_CHECK: {
            // "CHECK constraint failed: CK_AMOUNT" gives "CK_AMOUNT"; without the marker the name
            // stays empty.
            const QString marker = QStringLiteral("CHECK constraint failed: ");
            const qsizetype at = text.indexOf(marker);
            return engineError(ErrorKind::Constraint, text, native,
                               at < 0 ? QString() : text.mid(at + marker.size()).trimmed());
        }
        default:
            return engineError(ErrorKind::Constraint, text, native);
        }
    case SQLITE_ERROR:
        // SQLITE_ERROR is the general code, so only the wording of the message tells a syntax
        // error from the others.
        if (text.contains(QLatin1String("syntax error")) || text.contains(QLatin1String("incomplete input"))
            || text.contains(QLatin1String("unrecognized token")))
            return engineError(ErrorKind::Syntax, text, native);
        return engineError(ErrorKind::Other, text, native);
    default:
        return engineError(ErrorKind::Other, text, native);
    }
}

} // namespace qx::db::detail
