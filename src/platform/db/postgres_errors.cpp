// SPDX-License-Identifier: GPL-3.0-or-later
#include "postgres_errors.h"
#include "connection_base.h"
#include <QRegularExpression>

namespace qx::db::detail {
namespace {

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
    if (sqlstate == QLatin1String("55P03"))
        return engineError(ErrorKind::LockTimeout, text, sqlstate);
    if (sqlstate == QLatin1String("40P01"))
        return engineError(ErrorKind::Deadlock, text, sqlstate);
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

DbError abortedTransactionError(const QString& cause)
{
    QString text = QStringLiteral("Transakcja bazy danych została przerwana, bo jedno z jej poleceń nie powiodło się; "
                                  "żadna z jej zmian nie zostanie zapisana.");
    if (!cause.isEmpty())
        text += QStringLiteral(" Przyczyna: ") + cause;
    return DbError(ErrorKind::Other, text, QStringLiteral("25P02"));
}

QString schemaConstraintName(const QString& name)
{
    return name == name.toLower() ? name.toUpper() : name;
}

DbError postgresError(const PGresult* result, PGconn* connection, int timeoutSeconds)
{
    QString sqlstate;
    QString constraint;
    QString text;
    if (result) {
        if (const char* v = PQresultErrorField(result, PG_DIAG_SQLSTATE))
            sqlstate = QString::fromLatin1(v);
        if (const char* v = PQresultErrorField(result, PG_DIAG_CONSTRAINT_NAME))
            constraint = QString::fromUtf8(v);
        if (const char* v = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY)) {
            text = QString::fromUtf8(v);
            if (const char* d = PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL))
                text += u' ' + QString::fromUtf8(d);
        } else {
            text = cleanText(QString::fromUtf8(PQresultErrorMessage(result)));
        }
    }
    if (text.isEmpty() && connection)
        text = cleanText(QString::fromUtf8(PQerrorMessage(connection)));
    const bool broken = sqlstate.isEmpty() && (!connection || PQstatus(connection) != CONNECTION_OK);
    return classify(sqlstate, text, constraint, broken, timeoutSeconds);
}

} // namespace qx::db::detail
