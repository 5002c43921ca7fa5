// SPDX-License-Identifier: GPL-3.0-or-later
#include "postgres_errors.h"
#include "connection_base.h"
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <dlfcn.h>

namespace qx::db::detail {
namespace {

// The few libpq calls the Qt driver does not pass on, taken from the libpq
// the driver has loaded (no build dependency on its headers).
struct LibPq {
    using ErrorField = char* (*)(const void* result, int field);
    using Status = int (*)(const void* connection);
    ErrorField resultErrorField = nullptr;
    Status status = nullptr;

    static const LibPq& get()
    {
        static const LibPq lib = [] {
            LibPq l;
            void* h = dlopen("libpq.so.5", RTLD_NOW | RTLD_NOLOAD);
            if (!h)
                h = dlopen("libpq.so.5", RTLD_NOW);
            if (h) {
                l.resultErrorField = reinterpret_cast<ErrorField>(dlsym(h, "PQresultErrorField"));
                l.status = reinterpret_cast<Status>(dlsym(h, "PQstatus"));
            }
            return l;
        }();
        return lib;
    }
};

constexpr int kFieldSqlState = 'C';
constexpr int kFieldPrimary = 'M';
constexpr int kFieldDetail = 'D';
constexpr int kFieldConstraint = 'n';
constexpr int kConnectionOk = 0;

// The driver's handles, by either spelling of their type name.
const void* handleOf(const QVariant& v, const char* type, const char* structType)
{
    if (!v.isValid() || (qstrcmp(v.typeName(), type) != 0 && qstrcmp(v.typeName(), structType) != 0))
        return nullptr;
    return *static_cast<void* const*>(v.constData());
}

// The Qt driver closes itself when it notices a lost session.
bool connectionBroken(QSqlDatabase& db)
{
    if (!db.isOpen())
        return true;
    const LibPq& pq = LibPq::get();
    if (!pq.status || !db.driver())
        return false;
    const void* conn = handleOf(db.driver()->handle(), "PGconn*", "pg_conn*");
    return conn && pq.status(conn) != kConnectionOk;
}

// The first or n-th "quoted" name of a server message.
QString quotedName(const QString& text, int n)
{
    static const QRegularExpression re(QStringLiteral("\"([^\"]+)\""));
    auto it = re.globalMatch(text);
    for (int i = 1; it.hasNext(); ++i) {
        const auto m = it.next();
        if (i == n)
            return m.captured(1);
    }
    return {};
}

QString cleanText(const QString& raw)
{
    QString t = raw.trimmed();
    static const QRegularExpression tail(QStringLiteral("\\(\\w{5}\\)$"));
    t.remove(tail);
    if (t.startsWith(QLatin1String("ERROR:")))
        t = t.mid(6);
    return t.simplified();
}

DbError classify(const QString& sqlstateIn, const QString& text, const QString& constraintIn, bool broken,
                 int timeoutSeconds)
{
    const QString sqlstate = sqlstateIn;
    QString constraint = constraintIn;
    if (sqlstate == QLatin1String("55P03") || sqlstate == QLatin1String("40P01"))
        return engineError(ErrorKind::LockTimeout, text, sqlstate);
    if (sqlstate == QLatin1String("57014"))
        return engineError(ErrorKind::StatementTimeout, text, sqlstate, {}, timeoutSeconds);
    if (sqlstate == QLatin1String("23505")) {
        if (constraint.isEmpty())
            constraint = quotedName(text, 1);
        return engineError(ErrorKind::DuplicateKey, text, sqlstate, schemaConstraintName(constraint));
    }
    if (sqlstate == QLatin1String("23503")) {
        if (constraint.isEmpty())
            constraint = quotedName(text, 2);
        return engineError(ErrorKind::ForeignKey, text, sqlstate, schemaConstraintName(constraint));
    }
    if (sqlstate == QLatin1String("23514")) {
        if (constraint.isEmpty())
            constraint = quotedName(text, 2);
        return engineError(ErrorKind::Constraint, text, sqlstate, schemaConstraintName(constraint));
    }
    if (sqlstate == QLatin1String("23502"))
        return engineError(ErrorKind::Constraint, text, sqlstate);
    if (sqlstate == QLatin1String("42601"))
        return engineError(ErrorKind::Syntax, text, sqlstate);
    if (sqlstate.startsWith(QLatin1String("08")) || sqlstate.startsWith(QLatin1String("57P")) || broken)
        return engineError(ErrorKind::ConnectionLost, text, sqlstate);
    return engineError(ErrorKind::Other, text, sqlstate);
}

} // namespace

QString schemaConstraintName(const QString& name)
{
    return name == name.toLower() ? name.toUpper() : name;
}

DbError postgresError(const QSqlQuery& query, QSqlDatabase& db, int timeoutSeconds)
{
    const QSqlError e = query.lastError();
    QString sqlstate = e.nativeErrorCode();
    QString text = cleanText(errorText(e));
    QString constraint;
    const LibPq& pq = LibPq::get();
    const void* result = query.result() ? handleOf(query.result()->handle(), "PGresult*", "pg_result*") : nullptr;
    if (result && pq.resultErrorField) {
        if (const char* s = pq.resultErrorField(result, kFieldSqlState))
            sqlstate = QString::fromLatin1(s);
        if (const char* s = pq.resultErrorField(result, kFieldConstraint))
            constraint = QString::fromUtf8(s);
        if (const char* s = pq.resultErrorField(result, kFieldPrimary)) {
            text = QString::fromUtf8(s);
            if (const char* d = pq.resultErrorField(result, kFieldDetail))
                text += u' ' + QString::fromUtf8(d);
        }
    }
    return classify(sqlstate, text, constraint, sqlstate.isEmpty() && connectionBroken(db), timeoutSeconds);
}

DbError postgresError(const QSqlError& e, QSqlDatabase& db, int timeoutSeconds)
{
    const QString sqlstate = e.nativeErrorCode();
    return classify(sqlstate, cleanText(errorText(e)), {}, sqlstate.isEmpty() && connectionBroken(db),
                    timeoutSeconds);
}

} // namespace qx::db::detail
