// SPDX-License-Identifier: GPL-3.0-or-later
// Statements of one session: each one's values bound apart from its text,
// a savepoint around those a caller says may fail inside a transaction,
// prepared statements and their plans, cursors opened and closed, the
// session's settings.
#include "postgres_connection.h"
#include "connection_base.h"
#include "postgres_cursors.h"
#include "postgres_errors.h"
#include "platform/db/row_lock.h"
#include "platform/db/sqltext.h"
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace qx::db::detail::pg {
namespace {

// A query the server can read through a cursor: SELECT or WITH, without a
// row lock and without creating a table.
bool readsThroughCursor(const QString& sql)
{
    qsizetype i = 0;
    while (i < sql.size() && (sql.at(i).isSpace() || sql.at(i) == u'('))
        ++i;
    const QStringView rest = QStringView(sql).mid(i);
    auto word = [&](QLatin1StringView w) {
        return rest.startsWith(w, Qt::CaseInsensitive) && (rest.size() == w.size() || !rest.at(w.size()).isLetterOrNumber());
    };
    if (!word(QLatin1StringView("select")) && !word(QLatin1StringView("with")))
        return false;
    static const QRegularExpression refused(QStringLiteral("\\b(for\\s+(update|share|no\\s+key|key)|into|insert|update|delete)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return !refused.match(sql).hasMatch();
}

// Whether the best plan of a statement depends on its values beyond their
// estimates: a pattern compared (LIKE, SIMILAR TO, a regular expression,
// ^@), whose fixed beginning is what lets an index serve it, or a LIMIT or
// OFFSET given as a value. A false alarm (the word inside a text literal)
// only keeps the statement planned for its values.
bool planFollowsValues(const QString& numberedText)
{
    static const QRegularExpression pattern(
        QStringLiteral("\\b(like|ilike|similar|starts_with|regexp_\\w+)\\b|~~|!~|~\\*|\\^@|(?<![~<>=])~(?![~<>=])|"
                       "\\b(limit|offset)\\s*\\(?\\s*\\$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(numberedText).hasMatch();
}

class PgConnection final : public ConnectionBase {
public:
    PgConnection(Database& db, std::shared_ptr<PgLink> link, int timeout)
        : ConnectionBase(db, timeout), link_(std::move(link)) {}

    Engine engine() const override { return Engine::PostgreSQL; }
    bool isOpen() const override { return link_->open; }
    QSqlDatabase& qt() override
    {
        if (!link_->qdb.isValid() && link_->open && link_->openQt)
            link_->openQt(*link_);
        return link_->qdb;
    }
    int transactionDepth() const override { return link_->depth; }

    void begin() override
    {
        requireOpen();
        if (link_->depth == 0) {
            link_->beginOwed = true;
            link_->abortCause.clear();
        } else {
            link_->settle();
            refuseAborted();
            run("SAVEPOINT qx_t" + QByteArray::number(link_->depth));
        }
        ++link_->depth;
    }

    void commit() override
    {
        requireTransaction("commit");
        link_->settle();
        if (link_->aborted()) {
            // The server would take the transaction back for a COMMIT and
            // call it done: the level goes back and the caller is told.
            const DbError error = abortedTransactionError(link_->abortCause);
            rollback();
            throw error;
        }
        if (link_->depth == 1) {
            link_->keepRowsOfCursorsAbove(0);
            link_->depth = 0;   // COMMIT ends the transaction also when it fails
            link_->setInside = false;
            if (std::exchange(link_->beginOwed, false))
                return;   // nothing reached the server
            try {
                run(QByteArrayLiteral("COMMIT"));
            } catch (const DbError&) {
                link_->statementTimeoutMs = -1;
                forgetPlanMode();
                throw;
            }
            return;
        }
        run("RELEASE SAVEPOINT qx_t" + QByteArray::number(link_->depth - 1));
        --link_->depth;
    }

    void rollback() override
    {
        requireTransaction("rollback");
        if (link_->setInside) {   // a rollback takes back SETs made inside
            link_->statementTimeoutMs = -1;
            forgetPlanMode();
        }
        link_->keepRowsOfCursorsAbove(link_->depth - 1);
        if (link_->depth == 1) {
            link_->depth = 0;
            link_->setInside = false;
            if (!std::exchange(link_->beginOwed, false))
                run(QByteArrayLiteral("ROLLBACK"));
            return;
        }
        --link_->depth;
        run("ROLLBACK TO SAVEPOINT qx_t" + QByteArray::number(link_->depth));
        run("RELEASE SAVEPOINT qx_t" + QByteArray::number(link_->depth));
        link_->abortCause.clear();
    }

    Result lockRow(const QString& table, const QString& keyColumn, const QVariant& key,
                   int lockTimeoutSeconds) override
    {
        requireTransaction("lockRow");
        link_->settle();
        refuseAborted();
        // A row held elsewhere is an answer its callers expect: the lock
        // (and the look-up of its holder) is taken back alone.
        const StatementsMayFail mayFail;
        const QString sql = rowSelect(table, keyColumn) + QStringLiteral(" FOR UPDATE");
        const int ms = lockTimeoutSeconds > 0 ? lockTimeoutSeconds * 1000 : 1;
        run("SET LOCAL lock_timeout = " + QByteArray::number(ms));
        const int timeout = commandTimeout() > 0 ? commandTimeout() + std::max(lockTimeoutSeconds, 0) : 0;
        try {
            Result row = execStatement(sql, Params(QVariantList{key}), timeout);
            run(QByteArrayLiteral("SET LOCAL lock_timeout = DEFAULT"));
            return row;
        } catch (const DbError& e) {
            if (e.kind() != ErrorKind::ConnectionLost)
                run(QByteArrayLiteral("SET LOCAL lock_timeout = DEFAULT"));
            if (e.kind() != ErrorKind::LockTimeout)
                throw;
            const QString holder = lockHolder(table, keyColumn, key);
            if (holder.isEmpty())
                throw;
            throw DbError(e.kind(), e.message() + u'\n' + QLatin1String(LockHolderLine) + holder, e.nativeCode(),
                          e.constraint());
        }
    }

    // The session holding the row, as the server tells it. A row lock comes
    // with a row-level lock on its table until the holder's transaction ends,
    // so the holder is among the other sessions holding one; it is named when
    // it is the only one, or when the row's xmax is its transaction (a
    // lock taken inside a subtransaction, as a statement under a savepoint
    // is, names one the server does not list). Only this database's sessions:
    // a database made from the same template numbers its tables alike.
    // Empty when that cannot be told.
    QString lockHolder(const QString& table, const QString& keyColumn, const QVariant& key)
    {
        try {
            Result r = execStatement(
                QStringLiteral("SELECT DISTINCT a.pid, COALESCE(a.application_name, ''), COALESCE(a.usename, ''), "
                               "COALESCE(host(a.client_addr), ''), "
                               "COALESCE(a.backend_xid = (SELECT xmax FROM %1 WHERE %2 = ?), false) "
                               "FROM pg_locks t JOIN pg_stat_activity a ON a.pid = t.pid "
                               "WHERE t.locktype = 'relation' AND t.granted AND t.relation = to_regclass(?) "
                               "AND t.database = (SELECT oid FROM pg_database WHERE datname = current_database()) "
                               "AND t.mode IN ('RowShareLock', 'RowExclusiveLock') AND t.pid <> pg_backend_pid()")
                    .arg(table, keyColumn),
                Params(QVariantList{key, table}), commandTimeout());
            QStringList candidates;
            QString exact;
            for (; !r.eof(); r.next()) {
                QStringList details;
                if (const QString role = r.value(2).toString(); !role.isEmpty())
                    details << QStringLiteral("użytkownik serwera ") + role;
                if (const QString address = r.value(3).toString(); !address.isEmpty())
                    details << address;
                const QString application = r.value(1).toString().trimmed();
                const QString more = details.join(QStringLiteral(", "));
                const QString text = application.isEmpty() ? more
                                     : more.isEmpty()     ? application
                                                          : application + QStringLiteral(" (") + more + u')';
                candidates << text;
                if (r.value(4).toBool())
                    exact = text;
            }
            return !exact.isEmpty() ? exact : candidates.size() == 1 ? candidates.front() : QString();
        } catch (const DbError&) {
            return {};
        }
    }

    // Inside a transaction the statements go in one round trip: a failure
    // skips the rest of the batch on the server. Where they may fail (the
    // caller's StatementsMayFail, or a value the server must type in a text
    // this session has not run) each goes with its savepoint and its
    // release, which take back that statement alone. Outside a transaction,
    // and for a procedure call, one statement at a time.
    std::vector<Result> execBatch(const std::vector<Statement>& statements, int timeoutSeconds) override
    {
        requireOpen();
        const bool together = link_->depth > 0 && statements.size() > 1 &&
                              std::none_of(statements.begin(), statements.end(), [](const Statement& s) {
                                  return sql::parseProcedureCall(s.sql, s.params).has_value();
                              });
        if (!together)
            return ConnectionBase::execBatch(statements, timeoutSeconds);
        const int timeout = timeoutSeconds < 0 ? commandTimeout() : timeoutSeconds;
        std::vector<QByteArray> texts;
        std::vector<BoundValues> values;
        std::vector<QString> numberedTexts;
        texts.reserve(statements.size());
        values.reserve(statements.size());
        for (const Statement& s : statements) {
            const QString one = sql::singleStatement(s.sql);
            sql::refuseStringSettingChange(one);
            refuseNul(one, s.params);
            const sql::Numbered numbered = s.params.named.isEmpty() && s.params.positional.isEmpty()
                                               ? sql::Numbered{one, {}}
                                               : sql::withNumberedParameters(one, s.params);
            texts.push_back(numbered.text.toUtf8());
            values.emplace_back(numbered.values);
            numberedTexts.push_back(numbered.text);
        }
        link_->settle();
        refuseAborted();
        setStatementTimeout(timeout);
        // Bounded statements run by the name they are prepared under.
        std::vector<QByteArray> names(statements.size());
        std::vector<bool> untypedNew(statements.size(), false);
        bool planned = false;
        for (size_t i = 0; i < statements.size(); ++i) {
            const Params& p = statements[i].params;
            const PgLink::Prepared* prepared =
                p.bounded ? prepare(statements[i].sql, numberedTexts[i], texts[i], values[i], true, p.valuesChoosePlan)
                          : nullptr;
            if (prepared)
                names[i] = prepared->name;
            else
                untypedNew[i] = untypedFirstRun(statements[i].sql, values[i]);
            planned = planned || (values[i].count() > 0 && !(prepared && prepared->onePlan));
        }
        if (planned)
            usePlanMode(PgLink::PlanMode::Default, true);
        const bool saved =
            StatementsMayFail::active() || std::find(untypedNew.begin(), untypedNew.end(), true) != untypedNew.end();
        const size_t per = saved ? 3 : 1;
        std::vector<Sent> group;
        for (size_t i = 0; i < texts.size(); ++i) {
            if (saved)
                group.push_back({"SAVEPOINT qx_stmt"});
            group.push_back({texts[i], &values[i], names[i].isEmpty() ? nullptr : &names[i]});
            if (saved)
                group.push_back({"RELEASE SAVEPOINT qx_stmt"});
        }
        std::vector<PgResult> results = saved ? pipelinedClosing(group) : link_->pipelined({group});
        std::vector<Result> out;
        for (size_t i = 0; i < texts.size(); ++i) {
            const size_t at = per * i;
            const size_t answer = saved ? at + 1 : at;
            const PGresult* failure = nullptr;
            bool undoable = false;
            if (results.size() <= at + per - 1) {
                failure = results.empty() ? nullptr : results.back().get();
            } else if (failedResult(results[at].get())) {
                failure = results[at].get();
            } else if (saved) {
                undoable = true;
                for (size_t k = at + 1; !failure && k <= at + 2; ++k)
                    if (failedResult(results[k].get()))
                        failure = results[k].get();
            }
            if (!failure) {
                if (untypedNew[i])
                    remember(link_->untypedRan, statements[i].sql);
                out.push_back(statementResult(link_, std::move(results[answer]), false));
                continue;
            }
            const DbError error = postgresError(failure, link_->conn, timeout);
            const QByteArray state = sqlState(failure);
            const bool stale = !names[i].isEmpty() && staleStatement(state);
            if (error.kind() == ErrorKind::ConnectionLost) {
                link_->depth = 0;
                throw error;
            }
            if (undoable)
                undoStatement();
            else
                link_->failed(error.message());
            if (stale)
                forgetPrepared(statements[i].sql, true);
            if ((state != "42P18" && !stale) || !undoable)
                throw error;
            // A value whose type the server can't tell, a table changed
            // under a prepared statement: this statement and the rest one at
            // a time, where it runs again as text.
            for (size_t k = i; k < statements.size(); ++k)
                out.push_back(exec(statements[k].sql, statements[k].params, timeoutSeconds));
            break;
        }
        requireStandardStrings();
        return out;
    }

protected:
    Result execStatement(const QString& sql, const Params& params, int timeoutSeconds) override
    {
        return execStatementOnce(sql, params, timeoutSeconds, false);
    }

private:
    Result execStatementOnce(const QString& sql, const Params& params, int timeoutSeconds, bool retryUnprepared)
    {
        requireOpen();
        refuseNul(sql, params);
        // Without values the text goes as it is (a "?" there may be an operator).
        sql::Numbered numbered = params.named.isEmpty() && params.positional.isEmpty()
                                     ? sql::Numbered{sql, {}}
                                     : sql::withNumberedParameters(sql, params);
        const QByteArray text = numbered.text.toUtf8();
        BoundValues values(numbered.values);
        link_->settle();
        refuseAborted();
        setStatementTimeout(timeoutSeconds);
        const bool inTransaction = link_->depth > 0;
        const PgLink::Prepared* prepared = nullptr;
        if (params.bounded && !retryUnprepared)
            prepared = prepare(sql, numbered.text, text, values, inTransaction, params.valuesChoosePlan);
        // A cursor only for a walk that runs other statements between its
        // rows (outside a transaction a held one, materialised whole before
        // its first row and never planned in parallel).
        const bool reads = readsThroughCursor(numbered.text);
        const bool throughCursor = !params.bounded && params.held && reads;
        // A savepoint where the caller says the statement may fail, and for
        // a value the server must type in a text not run before (it may go
        // again as text).
        const bool untypedNew = !prepared && untypedFirstRun(sql, values);
        const bool saved = inTransaction && (StatementsMayFail::active() || untypedNew);
        // A cursor's query is planned for its values whatever the mode.
        if (prepared && prepared->onePlan)
            usePlanMode(PgLink::PlanMode::OnePlan, inTransaction);
        else if (values.count() > 0 && !throughCursor)
            usePlanMode(PgLink::PlanMode::Default, inTransaction);
        if (throughCursor) {
            if (std::optional<Result> read = openCursor(text, values, inTransaction, saved, timeoutSeconds)) {
                requireStandardStrings();
                return std::move(*read);
            }
            // Not as a cursor: run as it is, which reports a real error.
        } else if (!inTransaction && !link_->closing.empty()) {
            closeCursors();
        }
        // Streaming (single-row mode) only where the rows may be many: for
        // a bounded result, a statement that writes, one under a savepoint
        // and one that carries the transaction's BEGIN, the whole result
        // comes in one piece and leaves the connection free.
        const bool withBegin = inTransaction && !saved && link_->owesBegin();
        const bool streaming = !params.bounded && reads && !saved && !withBegin;
        auto sendOnce = [&](const PgLink::Prepared* p) {
            if (saved)
                return sendUnderSavepoint(p, text, values);
            if (withBegin)
                return Sending{sendWithBegin(p, text, values), false};
            // Outside a transaction a failure leaves nothing to undo.
            return Sending{send(p, text, values, streaming), !inTransaction};
        };
        Sending sending = sendOnce(prepared);
        PgResult& result = sending.result;
        if (failed(result.get()) && sending.saved && !prepared && sqlState(result.get()) == "42P18" &&
            values.typeUnknownAsText()) {
            // A value whose type the server can't tell ("? IS NULL"): as text,
            // as the same value written as a literal would have been.
            if (inTransaction)
                undoStatement();
            result.reset();
            sending = sendOnce(nullptr);
            if (!failed(result.get()))
                remember(link_->untypedAsText, sql);
        } else if (untypedNew && !failed(result.get())) {
            remember(link_->untypedRan, sql);
        }
        if (failed(result.get())) {
            const DbError error = postgresError(result.get(), link_->conn, timeoutSeconds);
            // A table changed under a prepared statement (or the session lost
            // it): the statement is forgotten and runs once more as text.
            const bool stalePrepared = prepared && staleStatement(sqlState(result.get()));
            result.reset();
            if (error.kind() == ErrorKind::ConnectionLost)
                link_->depth = 0;   // the server has ended the transaction with the session
            else if (inTransaction && sending.saved)
                undoStatement();
            else
                link_->failed(error.message());
            if (stalePrepared && sending.saved) {
                forgetPrepared(sql, inTransaction);
                return execStatementOnce(sql, params, timeoutSeconds, true);
            }
            if (stalePrepared)
                forgetPrepared(sql, inTransaction);
            throw error;
        }
        Result out = statementResult(link_, std::move(result), streaming);
        requireStandardStrings();
        return out;
    }

    // Whether the values hold one the server must type and the text has not
    // run with such before on this session; a text that needed them typed
    // as text has them so at once.
    bool untypedFirstRun(const QString& sql, BoundValues& values)
    {
        if (!values.hasUnknownType())
            return false;
        if (link_->untypedAsText.contains(sql)) {
            values.typeUnknownAsText();
            return false;
        }
        return !link_->untypedRan.contains(sql);
    }

    static void remember(QSet<QString>& texts, const QString& sql)
    {
        if (texts.size() >= 512)
            texts.clear();
        texts.insert(sql);
    }

    // Statements of a transaction aborted by a failure go no further.
    void refuseAborted() const
    {
        if (link_->aborted())
            throw abortedTransactionError(link_->abortCause);
    }

    // The query as a cursor with its first batch, in one round trip (with
    // the CLOSEs owed to the server ahead of it, outside a transaction or
    // under the statement's savepoint). Nothing when the server would not
    // declare it so outside a transaction, or under a savepoint; a timeout,
    // a lost session and a failure that aborted the transaction are thrown.
    std::optional<Result> openCursor(const QByteArray& text, const BoundValues& values, bool inTransaction, bool saved,
                                     int timeoutSeconds)
    {
        const QByteArray name = "qx_c" + QByteArray::number(++link_->cursorCounter);
        const QByteArray declare = "DECLARE " + name +
                                   (inTransaction ? QByteArrayLiteral(" NO SCROLL CURSOR FOR ")
                                                  : QByteArrayLiteral(" NO SCROLL CURSOR WITH HOLD FOR ")) +
                                   text;
        const QByteArray fetch = "FETCH " + QByteArray::number(kCursorBatch) + " FROM " + name;
        const std::vector<QByteArray> closes =
            saved || !inTransaction ? link_->takeClosing() : std::vector<QByteArray>();
        std::vector<std::vector<Sent>> groups;
        std::vector<Sent> statement;
        if (saved) {
            statement.push_back({"SAVEPOINT qx_stmt"});
            for (const QByteArray& c : closes)
                statement.push_back({c});
        } else if (!closes.empty()) {
            // Apart, so that a cursor the server dropped already fails alone.
            std::vector<Sent> closing;
            for (const QByteArray& c : closes)
                closing.push_back({c});
            groups.push_back(std::move(closing));
        }
        const size_t first = (groups.empty() ? 0 : groups.front().size()) + statement.size();
        statement.push_back({declare, &values});
        statement.push_back({fetch});
        if (saved)
            statement.push_back({"RELEASE SAVEPOINT qx_stmt"});
        groups.push_back(std::move(statement));
        std::vector<PgResult> results = link_->pipelined(groups);
        const PGresult* failure = results.size() < first + 2 ? (results.empty() ? nullptr : results.back().get())
                                                              : nullptr;
        for (size_t i = groups.size() > 1 ? groups.front().size() : 0; !failure && i < results.size(); ++i)
            if (failedResult(results[i].get()))
                failure = results[i].get();
        if (failure || results.size() < first + 2) {
            const DbError error = postgresError(failure, link_->conn, timeoutSeconds);
            const QByteArray state = sqlState(failure);
            if (error.kind() == ErrorKind::ConnectionLost) {
                link_->depth = 0;
                throw error;
            }
            if (saved) {
                PgResult(PQexec(link_->conn, "ROLLBACK TO SAVEPOINT qx_stmt; RELEASE SAVEPOINT qx_stmt"));
            } else if (inTransaction) {
                // No second try in a transaction the failure aborted: the
                // declaration's error is the query's own.
                link_->failed(error.message());
                throw error;
            }
            // A query that ran out of time or waited on a lock is not run twice.
            if (state == "57014" || state == "55P03")
                throw error;
            return std::nullopt;
        }
        return serverCursorResult(link_, name, std::move(results[first + 1]), inTransaction ? link_->depth : 0);
    }

    void closeCursors()
    {
        const std::vector<QByteArray> closes = link_->takeClosing();
        std::vector<Sent> group;
        for (const QByteArray& c : closes)
            group.push_back({c});
        if (link_->depth > 0) {
            group.insert(group.begin(), Sent{"SAVEPOINT qx_stmt"});
            group.push_back({"RELEASE SAVEPOINT qx_stmt"});
        }
        std::vector<PgResult> results = link_->pipelined({group});
        bool failed = results.size() < group.size();
        for (const PgResult& r : results)
            failed = failed || failedResult(r.get());
        if (failed && link_->depth > 0)
            PgResult(PQexec(link_->conn, "ROLLBACK TO SAVEPOINT qx_stmt; RELEASE SAVEPOINT qx_stmt"));
    }

    // Statements under savepoints in one round trip, the CLOSEs owed to the
    // server inside the first savepoint; the answers are the statements'
    // alone. A CLOSE that fails is taken back with that savepoint and the
    // statements go again without it.
    std::vector<PgResult> pipelinedClosing(const std::vector<Sent>& group)
    {
        const std::vector<QByteArray> closes = link_->takeClosing();
        if (closes.empty())
            return link_->pipelined({group});
        std::vector<Sent> closing = group;
        for (size_t i = 0; i < closes.size(); ++i)
            closing.insert(closing.begin() + std::ptrdiff_t(1 + i), Sent{closes[i]});
        std::vector<PgResult> results = link_->pipelined({closing});
        if (results.size() < closing.size() || failedResult(results[0].get()))
            return results;   // no savepoint taken: the first answer tells why
        const auto first = results.begin() + 1, end = first + std::ptrdiff_t(closes.size());
        if (std::none_of(first, end, [](const PgResult& r) { return failedResult(r.get()); })) {
            results.erase(first, end);
            return results;
        }
        undoStatement();
        return link_->pipelined({group});
    }

    // A statement's result, and whether a failure of it leaves the session
    // as it was before it: outside a transaction, or inside one when its
    // savepoint was taken (to roll back to).
    struct Sending {
        PgResult result;
        bool saved = false;
    };

    // A statement that carries the transaction's BEGIN, in one round trip:
    // its whole result, or the BEGIN's failure.
    PgResult sendWithBegin(const PgLink::Prepared* prepared, const QByteArray& text, const BoundValues& values)
    {
        std::vector<PgResult> results =
            link_->pipelined({{{text, &values, prepared ? &prepared->name : nullptr}}});
        return std::move(results.back());
    }

    // A statement inside a transaction with its savepoint and the release,
    // in one round trip: the whole result, or the first failure.
    Sending sendUnderSavepoint(const PgLink::Prepared* prepared, const QByteArray& text, const BoundValues& values)
    {
        std::vector<PgResult> results = pipelinedClosing(
            {{"SAVEPOINT qx_stmt"}, {text, &values, prepared ? &prepared->name : nullptr}, {"RELEASE SAVEPOINT qx_stmt"}});
        if (results.size() < 3)
            return {std::move(results.back()), false};   // the session failed before any answer
        if (failedResult(results[0].get()))
            return {std::move(results[0]), false};
        for (size_t i = 1; i < 3; ++i)
            if (failedResult(results[i].get()))
                return {std::move(results[i]), true};
        return {std::move(results[1]), true};
    }

    // The failed statement's savepoint rolled back and let go: the
    // transaction goes on as before the statement.
    void undoStatement() { run(QByteArrayLiteral("ROLLBACK TO SAVEPOINT qx_stmt; RELEASE SAVEPOINT qx_stmt")); }

    // One statement to the server: its first result when streamed, else its
    // whole result. A prepared statement runs by its name.
    PgResult send(const PgLink::Prepared* prepared, const QByteArray& text, const BoundValues& values,
                  bool streaming)
    {
        PGconn* c = link_->conn;
        if (!streaming) {
            if (prepared)
                return PgResult(PQexecPrepared(c, prepared->name.constData(), values.count(), values.values(),
                                               values.lengths(), values.formats(), 0));
            return PgResult(PQexecParams(c, text.constData(), values.count(), values.types(), values.values(),
                                         values.lengths(), values.formats(), 0));
        }
        const int sent = prepared ? PQsendQueryPrepared(c, prepared->name.constData(), values.count(),
                                                        values.values(), values.lengths(), values.formats(), 0)
                                  : PQsendQueryParams(c, text.constData(), values.count(), values.types(),
                                                      values.values(), values.lengths(), values.formats(), 0);
        if (!sent)
            return PgResult(PQmakeEmptyPGresult(c, PGRES_FATAL_ERROR));
        PQsetSingleRowMode(c);
        PgResult first(PQgetResult(c));
        if (failed(first.get()))
            link_->drain();   // the session is free for the rollback or the next try
        return first;
    }

    static bool failed(const PGresult* r)
    {
        if (!r)
            return true;
        const ExecStatusType s = PQresultStatus(r);
        return s != PGRES_TUPLES_OK && s != PGRES_SINGLE_TUPLE && s != PGRES_COMMAND_OK;
    }

    static QByteArray sqlState(const PGresult* r)
    {
        const char* s = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        return s ? QByteArray(s) : QByteArray();
    }

    // The statement prepared from `sql` for these values, preparing it when
    // it is new (inside a transaction under a savepoint, so a refusal can't
    // abort the transaction); nothing when it can't be or when a value's
    // type differs from the one it was prepared with.
    const PgLink::Prepared* prepare(const QString& sql, const QString& numberedText, const QByteArray& text,
                                    const BoundValues& values, bool inTransaction, bool valuesChoosePlan)
    {
        auto& cache = link_->prepared;
        auto it = std::find_if(cache.begin(), cache.end(), [&](const PgLink::Prepared& p) { return p.text == sql; });
        if (it != cache.end()) {
            for (int i = 0; i < values.count(); ++i)
                if (!values.isNull(i) && values.typeList()[size_t(i)] != it->types[size_t(i)])
                    return nullptr;
            cache.splice(cache.begin(), cache, it);
            return &cache.front();
        }
        if (link_->notPreparable.contains(sql))
            return nullptr;
        QByteArray evicted;
        if (cache.size() >= kPreparedPerSession) {
            evicted = "DEALLOCATE " + cache.back().name;
            cache.pop_back();
            if (!inTransaction)
                run(evicted);
        }
        const QByteArray name = "qx_p" + QByteArray::number(++link_->preparedCounter);
        const PGresult* failure = nullptr;
        std::vector<PgResult> results;
        if (!inTransaction) {
            results.emplace_back(PQprepare(link_->conn, name.constData(), text.constData(), values.count(),
                                           values.types()));
            failure = failed(results.front().get()) ? results.front().get() : nullptr;
        } else {
            // Under a savepoint, so that a refusal does not abort the
            // transaction; the statement outlives the transaction's end.
            std::vector<Sent> group{{"SAVEPOINT qx_stmt"}};
            if (!evicted.isEmpty())
                group.push_back({evicted});
            group.push_back({text, &values, &name, true});
            group.push_back({"RELEASE SAVEPOINT qx_stmt"});
            results = link_->pipelined({group});
            for (const PgResult& r : results)
                if (!failure && failedResult(r.get()))
                    failure = r.get();
            if (!failure && results.size() < group.size())
                failure = results.back().get();
        }
        if (failure) {
            const DbError error = postgresError(failure, link_->conn, 0);
            if (error.kind() == ErrorKind::ConnectionLost) {
                link_->depth = 0;
                throw error;
            }
            if (inTransaction && results.size() > 1 && !failedResult(results.front().get()))
                undoStatement();
            // A wait cut short (a lock held elsewhere while the text was
            // parsed) is this run's failure, not the text's: it is prepared
            // again next time.
            if (error.kind() == ErrorKind::StatementTimeout || error.kind() == ErrorKind::LockTimeout
                || error.kind() == ErrorKind::Deadlock)
                throw error;
            // A value whose type the server can't tell, or a text that fails
            // anyway: it runs as text, where a real error is reported.
            if (link_->notPreparable.size() > 256)
                link_->notPreparable.clear();
            link_->notPreparable.insert(sql);
            return nullptr;
        }
        cache.push_front({sql, name, values.typeList(), !valuesChoosePlan && !planFollowsValues(numberedText)});
        return &cache.front();
    }

    static bool staleStatement(const QByteArray& sqlstate)
    {
        // 0A000: "cached plan must not change result type"; 26000: no such
        // prepared statement.
        return sqlstate == "0A000" || sqlstate == "26000";
    }

    void forgetPrepared(const QString& sql, bool inTransaction)
    {
        auto& cache = link_->prepared;
        auto it = std::find_if(cache.begin(), cache.end(), [&](const PgLink::Prepared& p) { return p.text == sql; });
        if (it == cache.end())
            return;
        const QByteArray name = it->name;
        cache.erase(it);
        if (!inTransaction) {
            try {
                run("DEALLOCATE " + name);
            } catch (const DbError&) {
                // already gone with the session
            }
        }
    }

    void requireOpen() const
    {
        if (!link_->open)
            throw DbError(ErrorKind::ConnectionLost, QStringLiteral("Baza danych jest już zamknięta."));
    }

    // The session reads '...' literals as the standard says (a backslash is
    // a character like any other), which the program's own literals rely
    // on; a statement that turned it off is undone before anything else runs.
    void requireStandardStrings()
    {
        const char* s = PQparameterStatus(link_->conn, "standard_conforming_strings");
        if (!s || qstrcmp(s, "on") == 0)
            return;
        link_->settle();
        run(QByteArrayLiteral("SET standard_conforming_strings = on"));
        throw DbError(ErrorKind::Other,
                      QStringLiteral("Polecenie wyłączyło ustawienie standard_conforming_strings sesji bazy "
                                     "danych; program przywrócił je, zanim wykonał cokolwiek innego."));
    }

    bool owesBegin() const { return link_->owesBegin(); }

    // A statement of the layer's own, without rows or values.
    void run(const QByteArray& sql)
    {
        requireOpen();
        link_->settle();
        const bool withBegin = owesBegin();
        PgResult r(PQexec(link_->conn, (withBegin ? "BEGIN; " + sql : sql).constData()));
        if (withBegin)
            link_->beginOwed = PQtransactionStatus(link_->conn) == PQTRANS_IDLE;
        if (failed(r.get())) {
            DbError error = postgresError(r.get(), link_->conn, 0);
            if (error.kind() == ErrorKind::ConnectionLost)
                link_->depth = 0;
            throw error;
        }
    }

    void setStatementTimeout(int seconds)
    {
        const int ms = seconds > 0 ? seconds * 1000 : 0;
        if (link_->statementTimeoutMs == ms)
            return;
        run("SET statement_timeout = " + QByteArray::number(ms));
        link_->statementTimeoutMs = ms;
        link_->setInside = link_->setInside || link_->depth > 0;
    }

    // The session's mode for the next statement. One plan is asked for
    // outside a transaction only, where a server that does not know the
    // setting aborts nothing; inside one a prepared statement runs in the
    // mode the session is in. Back to the default wherever a statement is
    // planned for its values.
    void usePlanMode(PgLink::PlanMode mode, bool inTransaction)
    {
        if (link_->planMode == mode)
            return;
        if (mode == PgLink::PlanMode::OnePlan) {
            if (inTransaction || link_->onePlanRefused)
                return;
            try {
                run(QByteArrayLiteral("SET plan_cache_mode = force_generic_plan"));
            } catch (const DbError& e) {
                if (e.kind() == ErrorKind::ConnectionLost)
                    throw;
                link_->onePlanRefused = true;
                return;
            }
            link_->planMode = mode;
            link_->onePlanAsked = true;
            return;
        }
        if (link_->planMode == PgLink::PlanMode::Default)
            return;
        run(QByteArrayLiteral("RESET plan_cache_mode"));
        link_->planMode = mode;
        link_->setInside = link_->setInside || link_->depth > 0;
    }

    // A rollback takes back the changes made inside it.
    void forgetPlanMode()
    {
        if (link_->onePlanAsked)
            link_->planMode = PgLink::PlanMode::Unknown;
    }

    std::shared_ptr<PgLink> link_;
};

} // namespace

std::unique_ptr<Connection> makeConnection(Database& db, std::shared_ptr<PgLink> link, int timeoutSeconds)
{
    return std::make_unique<PgConnection>(db, std::move(link), timeoutSeconds);
}

} // namespace qx::db::detail::pg
