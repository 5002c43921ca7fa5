// SPDX-License-Identifier: GPL-3.0-or-later
#include "connection_base.h"
#include "platform/db/procedures.h"
#include "platform/db/sqltext.h"
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace qx::db::detail {

Result ConnectionBase::exec(const QString& sql, const Params& params, int timeoutSeconds)
{
    if (auto call = sql::parseProcedureCall(sql, params)) {
        const Procedure* procedure = ProcedureRegistry::instance().find(call->name);
        return (*procedure)(*this, call->arguments);
    }
    const QString statement = sql::singleStatement(sql);
    sql::refuseStringSettingChange(statement);
    return execStatement(statement, params, timeoutSeconds < 0 ? commandTimeout_ : timeoutSeconds);
}

std::vector<Result> ConnectionBase::execBatch(const std::vector<Statement>& statements, int timeoutSeconds)
{
    std::vector<Result> results;
    results.reserve(statements.size());
    for (const Statement& s : statements)
        results.push_back(exec(s.sql, s.params, timeoutSeconds));
    return results;
}

void ConnectionBase::forEachRow(const QString& sql, const Params& params,
                                const std::function<void(const RowView&)>& row, int timeoutSeconds)
{
    if (auto call = sql::parseProcedureCall(sql, params)) {
        const Procedure* procedure = ProcedureRegistry::instance().find(call->name);
        forEachRowOfResult((*procedure)(*this, call->arguments), row);
        return;
    }
    const QString statement = sql::singleStatement(sql);
    sql::refuseStringSettingChange(statement);
    forEachRowOf(statement, params, row, timeoutSeconds < 0 ? commandTimeout_ : timeoutSeconds);
}

void ConnectionBase::forEachRowOf(const QString& sql, const Params& params,
                                  const std::function<void(const RowView&)>& row, int timeoutSeconds)
{
    forEachRowOfResult(execStatement(sql, params, timeoutSeconds), row);
}

namespace {

class ResultRow final : public RowView {
public:
    explicit ResultRow(const Result& r) : r_(r) {}
    bool isNull(int index) const override { return r_.value(index).isNull(); }
    qint64 integer(int index) const override { return r_.value(index).toLongLong(); }
    QDate date(int index) const override
    {
        const QVariant v = r_.value(index);
        if (v.isNull())
            return {};
        switch (v.typeId()) {
        case QMetaType::Double:
            return QDate::fromJulianDay(qint64(std::floor(v.toDouble() + 0.5)));
        case QMetaType::QString: {
            const QByteArray t = v.toString().toLatin1();
            return isoDate(t.constData(), t.size());
        }
        default:
            return v.toDate();
        }
    }
    QString text(int index) const override { return r_.value(index).toString(); }

private:
    const Result& r_;
};

} // namespace

void forEachRowOfResult(Result result, const std::function<void(const RowView&)>& row)
{
    const ResultRow view(result);
    for (; !result.eof(); result.next())
        row(view);
}

QDate isoDate(const char* t, qsizetype size)
{
    if (size < 10 || t[4] != '-' || t[7] != '-')
        return {};
    int parts[3] = {0, 0, 0};
    const int at[3][2] = {{0, 4}, {5, 2}, {8, 2}};
    for (int p = 0; p < 3; ++p) {
        for (int i = at[p][0]; i < at[p][0] + at[p][1]; ++i) {
            if (t[i] < '0' || t[i] > '9')
                return {};
            parts[p] = parts[p] * 10 + (t[i] - '0');
        }
    }
    return QDate(parts[0], parts[1], parts[2]);
}

void ConnectionBase::requireTransaction(const char* operation) const
{
    if (transactionDepth() == 0)
        throw DbError(ErrorKind::Other,
                      QStringLiteral("Błąd programu: %1 wymaga otwartej transakcji.")
                          .arg(QLatin1String(operation)));
}

bool prepareAndBind(QSqlQuery& query, const QString& sql, const Params& params, bool prepare)
{
    const QStringList names = checkParameters(sql, params);
    if (prepare && !query.prepare(sql))
        return false;
    for (const QString& name : names) {
        auto it = params.named.constFind(name);
        if (it == params.named.constEnd())
            it = params.named.constFind(u':' + name);
        query.bindValue(u':' + name, *it);
    }
    for (int i = 0; i < params.positional.size(); ++i)
        query.bindValue(i, params.positional.at(i));
    return true;
}

QStringList checkParameters(const QString& sql, const Params& params)
{
    const QStringList names = sql::namedPlaceholders(sql);
    const int positional = sql::positionalPlaceholderCount(sql);
    for (const QString& name : names) {
        if (!params.named.contains(name) && !params.named.contains(u':' + name))
            throw DbError(ErrorKind::Syntax,
                          QStringLiteral("Brak wartości parametru :%1 polecenia SQL.").arg(name));
    }
    if (positional != params.positional.size())
        throw DbError(ErrorKind::Syntax,
                      QStringLiteral("Polecenie SQL ma %1 parametrów „?”, a podano %2 wartości.")
                          .arg(positional)
                          .arg(params.positional.size()));
    return names;
}

namespace {

bool holdsNul(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString().contains(QChar(u'\0'));
    case QMetaType::QChar:
        return v.toChar().isNull();
    default:
        return false;
    }
}

} // namespace

void refuseNul(const QString& sql, const Params& params)
{
    if (sql.contains(QChar(u'\0')) || std::any_of(params.named.cbegin(), params.named.cend(), holdsNul)
        || std::any_of(params.positional.cbegin(), params.positional.cend(), holdsNul))
        throw DbError(ErrorKind::Other,
                      QStringLiteral("Tekst zawiera znak NUL (kod 0), którego baza danych PostgreSQL nie "
                                     "przechowuje; polecenie nie zostało wykonane."));
}

QString rowSelect(const QString& table, const QString& keyColumn)
{
    if (!sql::isIdentifier(table) || !sql::isIdentifier(keyColumn) || keyColumn.contains(u'.'))
        throw DbError(ErrorKind::Syntax,
                      QStringLiteral("Niepoprawna nazwa tabeli lub kolumny klucza: %1.%2")
                          .arg(table, keyColumn));
    return QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, keyColumn);
}

QString errorText(const QSqlError& error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    return text;
}

DbError engineError(ErrorKind kind, const QString& engineText, const QString& nativeCode,
                    const QString& constraint, int timeoutSeconds)
{
    QString head;
    switch (kind) {
    case ErrorKind::LockTimeout:
        head = QStringLiteral("Upłynął limit czasu oczekiwania na blokadę: rekord jest zajęty "
                              "przez innego użytkownika.");
        break;
    case ErrorKind::Deadlock:
        // "(Deadlock)" is the token the error translation knows for it.
        head = QStringLiteral("Transakcja zakleszczyła się z transakcją innego użytkownika (Deadlock).");
        break;
    case ErrorKind::StatementTimeout:
        head = timeoutSeconds > 0
                   ? QStringLiteral("Upłynął limit czasu wykonania polecenia (%1 s).").arg(timeoutSeconds)
                   : QStringLiteral("Upłynął limit czasu wykonania polecenia.");
        break;
    case ErrorKind::DuplicateKey:
        head = QStringLiteral("Naruszenie unikalności klucza %1.").arg(constraint);
        break;
    case ErrorKind::ForeignKey:
        head = constraint.isEmpty() ? QStringLiteral("Naruszenie klucza obcego.")
                                    : QStringLiteral("Naruszenie klucza obcego %1.").arg(constraint);
        break;
    case ErrorKind::Constraint:
        head = constraint.isEmpty() ? QStringLiteral("Naruszenie ograniczenia danych.")
                                    : QStringLiteral("Naruszenie ograniczenia %1.").arg(constraint);
        break;
    case ErrorKind::Syntax:
        head = QStringLiteral("Błąd w poleceniu SQL.");
        break;
    case ErrorKind::ConnectionLost:
        // "ConnectionWrite" is the token the error translation knows for a lost connection.
        head = QStringLiteral("Utracono połączenie z serwerem bazy danych (ConnectionWrite).");
        break;
    case ErrorKind::ConnectionFailed:
        head = QStringLiteral("Nie można ustanowić połączenia z serwerem bazy danych.");
        break;
    default:
        head = QStringLiteral("Błąd bazy danych.");
        break;
    }
    const QString message = engineText.isEmpty() ? head : head + QStringLiteral(" [") + engineText + u']';
    return DbError(kind, message, nativeCode, constraint);
}

int readSchemaVersion(Connection& connection, bool tableExists)
{
    if (!tableExists)
        return 0;
    Result r = connection.exec(QStringLiteral("SELECT COALESCE(MAX(STEP), 0) FROM QX_SCHEMA_VERSION"));
    return r.eof() ? 0 : r.value(0).toInt();
}

} // namespace qx::db::detail
