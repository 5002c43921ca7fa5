// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlite_errors.h"
#include "connection_base.h"
#include <QSqlError>
#include <sqlite3.h>

namespace qx::db::detail {
namespace {

// Rows of a one-parameter look-up, first column as text.
QStringList lookUp(sqlite3* db, const char* sql, const QString& arg)
{
    QStringList out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        return out;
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
    const QStringList qualified = text.mid(at + marker.size()).split(u',', Qt::SkipEmptyParts);
    QString table;
    QStringList columns;
    for (const QString& q : qualified) {
        const QString t = q.trimmed();
        const qsizetype dot = t.indexOf(u'.');
        if (dot < 0)
            return {};
        table = t.left(dot);
        columns << t.mid(dot + 1).toLower();
    }
    const QStringList indexes =
        lookUp(db, "SELECT name FROM pragma_index_list(?1) WHERE \"unique\" = 1", table);
    for (const QString& index : indexes) {
        QStringList indexColumns = lookUp(db, "SELECT name FROM pragma_index_info(?1) ORDER BY seqno", index);
        for (QString& c : indexColumns)
            c = c.toLower();
        if (indexColumns == columns) {
            if (index.startsWith(QLatin1String("sqlite_autoindex_")))
                break;
            return index;
        }
    }
    return table.toUpper() + QStringLiteral("_PKEY");
}

} // namespace

DbError sqliteError(sqlite3* handle, const QSqlError& error, bool timedOut, int timeoutSeconds)
{
    const QString text = errorText(error);
    bool ok = false;
    int code = error.nativeErrorCode().toInt(&ok);
    if (!ok || code == 0)
        code = handle ? sqlite3_extended_errcode(handle) : SQLITE_ERROR;
    const QString native = QString::number(code);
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
            return engineError(ErrorKind::DuplicateKey, text, native, uniqueIndexName(handle, text));
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            return engineError(ErrorKind::ForeignKey, text, native);
        case SQLITE_CONSTRAINT_CHECK: {
            const QString marker = QStringLiteral("CHECK constraint failed: ");
            const qsizetype at = text.indexOf(marker);
            return engineError(ErrorKind::Constraint, text, native,
                               at < 0 ? QString() : text.mid(at + marker.size()).trimmed());
        }
        default:
            return engineError(ErrorKind::Constraint, text, native);
        }
    case SQLITE_ERROR:
        if (text.contains(QLatin1String("syntax error")) || text.contains(QLatin1String("incomplete input"))
            || text.contains(QLatin1String("unrecognized token")))
            return engineError(ErrorKind::Syntax, text, native);
        return engineError(ErrorKind::Other, text, native);
    default:
        return engineError(ErrorKind::Other, text, native);
    }
}

} // namespace qx::db::detail
