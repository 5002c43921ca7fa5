// SPDX-License-Identifier: GPL-3.0-or-later
// The server engine: one physical QPSQL connection per logical connection.
//
// Results outside a transaction are live cursors (libpq single-row mode).
// libpq can stream only one result per connection: before anything else runs
// on that connection, the streaming result copies its remaining rows into
// memory, so nested readers keep their rows. Inside a transaction every
// statement runs under a savepoint and its rows are fetched at once, so that
// the savepoint can be released and a failing statement rolled back alone.
//
// A bounded statement (a list's page) is prepared on the server the first
// time its text is seen outside a transaction and executed by name after
// that: a list runs the same few texts again and again, and planning them
// cost the server more than running them.
#include "connection_base.h"
#include "engines.h"
#include "postgres_errors.h"
#include "result_source.h"
#include "platform/db/sqltext.h"
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <deque>
#include <list>
#include <optional>

namespace qx::db::detail {
namespace {

class PgCursor;

// One physical connection.
struct PgLink {
    QString qtName;
    QSqlDatabase qdb;
    bool open = false;
    int depth = 0;
    int statementTimeoutMs = -1;   // as last set on the session; -1 unknown
    PgCursor* streaming = nullptr;

    // Prepared statements of this session: the text as the caller wrote it,
    // its server name; the most recently used first.
    struct Prepared {
        QString text;
        QString name;
    };
    std::list<Prepared> prepared;
    QSet<QString> notPreparable;   // texts the server refused to prepare
    int preparedCounter = 0;

    void settle();
};

constexpr size_t kPreparedPerSession = 32;

class PgCursor final : public Result::Source {
public:
    PgCursor(std::shared_ptr<PgLink> link, QSqlQuery&& q, bool streaming)
        : link_(std::move(link)), q_(std::move(q)), streaming_(streaming)
    {
        if (q_->isSelect()) {
            columns_ = columnNames(q_->record());
            atEnd_ = !q_->next();
            if (atEnd_)
                release();
            else if (streaming_)
                link_->streaming = this;
        } else {
            rowsAffected_ = q_->numRowsAffected();
            release();
        }
    }

    ~PgCursor() override
    {
        if (link_->streaming == this)
            link_->streaming = nullptr;
        else if (q_ && link_->open)
            link_->settle();   // destroying a prepared query runs DEALLOCATE on the connection
    }

    bool eof() const override { return atEnd_; }

    void next() override
    {
        if (atEnd_)
            return;
        if (!q_) {
            if (rows_.empty()) {
                atEnd_ = true;
                if (pendingError_)
                    throw *pendingError_;
                return;
            }
            current_ = std::move(rows_.front());
            rows_.pop_front();
            return;
        }
        if (!q_->next()) {
            atEnd_ = true;
            const bool failed = q_->lastError().isValid();
            std::optional<DbError> error;
            if (failed)
                error = postgresError(*q_, link_->qdb, 0);
            release();
            if (error)
                throw *error;
        }
    }

    int columnCount() const override { return int(columns_.size()); }
    QString columnName(int index) const override { return columns_.value(index); }
    QVariant value(int index) const override { return q_ ? q_->value(index) : current_.value(index); }
    int rowsAffected() const override { return rowsAffected_; }

    // Copies the rest of the stream into memory and frees the connection.
    void buffer()
    {
        if (!q_)
            return;
        const int n = int(columns_.size());
        auto rowOf = [&] {
            QVariantList row;
            row.reserve(n);
            for (int i = 0; i < n; ++i)
                row << q_->value(i);
            return row;
        };
        current_ = rowOf();
        while (q_->next())
            rows_.push_back(rowOf());
        if (q_->lastError().isValid())
            pendingError_ = postgresError(*q_, link_->qdb, 0);
        if (link_->streaming == this)
            link_->streaming = nullptr;
        q_.reset();
    }

private:
    void release()
    {
        if (link_->streaming == this)
            link_->streaming = nullptr;
        q_.reset();
    }

    std::shared_ptr<PgLink> link_;
    std::optional<QSqlQuery> q_;
    bool streaming_;
    QStringList columns_;
    bool atEnd_ = true;
    int rowsAffected_ = -1;
    QVariantList current_;
    std::deque<QVariantList> rows_;
    std::optional<DbError> pendingError_;
};

void PgLink::settle()
{
    if (streaming)
        streaming->buffer();
}

class PgConnection final : public ConnectionBase {
public:
    PgConnection(Database& db, std::shared_ptr<PgLink> link, int timeout)
        : ConnectionBase(db, timeout), link_(std::move(link)) {}

    Engine engine() const override { return Engine::PostgreSQL; }
    bool isOpen() const override { return link_->open; }
    QSqlDatabase& qt() override { return link_->qdb; }
    int transactionDepth() const override { return link_->depth; }

    void begin() override
    {
        run(link_->depth == 0 ? QStringLiteral("BEGIN")
                              : QStringLiteral("SAVEPOINT qx_t%1").arg(link_->depth));
        ++link_->depth;
    }

    void commit() override
    {
        requireTransaction("commit");
        if (link_->depth == 1) {
            link_->depth = 0;   // COMMIT ends the transaction also when it fails
            run(QStringLiteral("COMMIT"));
            return;
        }
        run(QStringLiteral("RELEASE SAVEPOINT qx_t%1").arg(link_->depth - 1));
        --link_->depth;
    }

    void rollback() override
    {
        requireTransaction("rollback");
        link_->statementTimeoutMs = -1;   // a rollback takes back SETs made inside
        if (link_->depth == 1) {
            link_->depth = 0;
            run(QStringLiteral("ROLLBACK"));
            return;
        }
        --link_->depth;
        run(QStringLiteral("ROLLBACK TO SAVEPOINT qx_t%1").arg(link_->depth));
        run(QStringLiteral("RELEASE SAVEPOINT qx_t%1").arg(link_->depth));
    }

    Result lockRow(const QString& table, const QString& keyColumn, const QVariant& key,
                   int lockTimeoutSeconds) override
    {
        requireTransaction("lockRow");
        const QString sql = rowSelect(table, keyColumn) + QStringLiteral(" FOR UPDATE");
        const int ms = lockTimeoutSeconds > 0 ? lockTimeoutSeconds * 1000 : 1;
        run(QStringLiteral("SET LOCAL lock_timeout = %1").arg(ms));
        const int timeout = commandTimeout() > 0 ? commandTimeout() + std::max(lockTimeoutSeconds, 0) : 0;
        try {
            Result row = execStatement(sql, Params(QVariantList{key}), timeout);
            run(QStringLiteral("SET LOCAL lock_timeout = DEFAULT"));
            return row;
        } catch (const DbError& e) {
            if (e.kind() != ErrorKind::ConnectionLost)
                run(QStringLiteral("SET LOCAL lock_timeout = DEFAULT"));
            throw;
        }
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
        link_->settle();
        setStatementTimeout(timeoutSeconds);
        const bool inTransaction = link_->depth > 0;
        std::optional<QString> preparedName;
        QVariantList preparedValues;
        if (params.bounded && !retryUnprepared)
            preparedName = prepare(sql, params, inTransaction, preparedValues);
        if (inTransaction)
            run(QStringLiteral("SAVEPOINT qx_stmt"));
        QSqlQuery q(link_->qdb);
        // Streaming (the driver's single-row mode) only where the rows may
        // be many: inside a transaction, and for a bounded result, the whole
        // result comes in one piece and leaves the connection free.
        const bool streaming = !inTransaction && !params.bounded;
        q.setForwardOnly(streaming);
        bool ok;
        if (preparedName) {
            QStringList values;
            for (const QVariant& v : std::as_const(preparedValues))
                values << literal(v);
            ok = q.exec(QStringLiteral("EXECUTE ") + *preparedName
                        + (values.isEmpty() ? QString() : u'(' + values.join(u',') + u')'));
        } else if (params.named.isEmpty() && params.positional.isEmpty()) {
            ok = q.exec(sql);
        } else {
            try {
                // The driver's prepared path costs three round trips (PREPARE,
                // EXECUTE, DEALLOCATE) and sends the values as the driver's
                // quoted literals anyway; the same literals in the text cost one.
                ok = q.exec(sql::withLiterals(sql, params, [this](const QVariant& v) { return literal(v); }));
            } catch (...) {
                if (inTransaction)
                    run(QStringLiteral("RELEASE SAVEPOINT qx_stmt"));
                throw;
            }
        }
        if (!ok) {
            const DbError error = postgresError(q, link_->qdb, timeoutSeconds);
            // A table changed under a prepared statement (or the session lost
            // it): the statement is forgotten and runs once more as text.
            const bool stalePrepared = preparedName && staleStatement(q.lastError().nativeErrorCode());
            // q (and its DEALLOCATE) goes after the rollback: an aborted transaction refuses it.
            if (error.kind() == ErrorKind::ConnectionLost)
                link_->depth = 0;   // the server has ended the transaction with the session
            if (inTransaction && error.kind() != ErrorKind::ConnectionLost) {
                run(QStringLiteral("ROLLBACK TO SAVEPOINT qx_stmt"));
                run(QStringLiteral("RELEASE SAVEPOINT qx_stmt"));
            }
            if (stalePrepared) {
                q = QSqlQuery();
                forgetPrepared(sql, inTransaction);
                return execStatementOnce(sql, params, timeoutSeconds, true);
            }
            throw error;
        }
        if (inTransaction)
            run(QStringLiteral("RELEASE SAVEPOINT qx_stmt"));
        return Result(std::make_unique<PgCursor>(link_, std::move(q), streaming));
    }

    QString literal(const QVariant& v) const
    {
        QSqlField f(QString(), v.metaType());
        f.setValue(v);
        return link_->qdb.driver()->formatValue(f);
    }

    // The server name of the statement prepared from `sql`, preparing it
    // when it is new; nothing when it can't be (inside a transaction a new
    // text is not prepared, so a refusal can't abort the transaction).
    std::optional<QString> prepare(const QString& sql, const Params& params, bool inTransaction,
                                   QVariantList& values)
    {
        auto& cache = link_->prepared;
        auto it = std::find_if(cache.begin(), cache.end(), [&](const PgLink::Prepared& p) { return p.text == sql; });
        if (it == cache.end() && (inTransaction || link_->notPreparable.contains(sql)))
            return std::nullopt;
        sql::Numbered numbered = sql::withNumberedParameters(sql, params);
        values = std::move(numbered.values);
        if (it != cache.end()) {
            cache.splice(cache.begin(), cache, it);
            return cache.front().name;
        }
        if (cache.size() >= kPreparedPerSession) {
            run(QStringLiteral("DEALLOCATE ") + cache.back().name);
            cache.pop_back();
        }
        const QString name = QStringLiteral("qx_p%1").arg(++link_->preparedCounter);
        try {
            run(QStringLiteral("PREPARE ") + name + QStringLiteral(" AS ") + numbered.text);
        } catch (const DbError& e) {
            if (e.kind() == ErrorKind::ConnectionLost)
                throw;
            // A value whose type the server can't tell, or a text that fails
            // anyway: it runs as text, where a real error is reported.
            if (link_->notPreparable.size() > 256)
                link_->notPreparable.clear();
            link_->notPreparable.insert(sql);
            return std::nullopt;
        }
        cache.push_front({sql, name});
        return name;
    }

    static bool staleStatement(const QString& sqlstate)
    {
        // 0A000: "cached plan must not change result type"; 26000: no such
        // prepared statement.
        return sqlstate == QLatin1String("0A000") || sqlstate == QLatin1String("26000");
    }

    void forgetPrepared(const QString& sql, bool inTransaction)
    {
        auto& cache = link_->prepared;
        auto it = std::find_if(cache.begin(), cache.end(), [&](const PgLink::Prepared& p) { return p.text == sql; });
        if (it == cache.end())
            return;
        const QString name = it->name;
        cache.erase(it);
        if (!inTransaction) {
            try {
                run(QStringLiteral("DEALLOCATE ") + name);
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

    // A statement of the layer's own, without rows.
    void run(const QString& sql)
    {
        requireOpen();
        link_->settle();
        QSqlQuery q(link_->qdb);
        if (!q.exec(sql)) {
            DbError error = postgresError(q, link_->qdb, 0);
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
        run(QStringLiteral("SET statement_timeout = %1").arg(ms));
        link_->statementTimeoutMs = ms;
    }

    std::shared_ptr<PgLink> link_;
};

QString connectOptions(const OpenOptions& o)
{
    QString app = o.applicationName;
    app.remove(u'\'');
    app.remove(u'\\');
    app.remove(u';');
    return QStringLiteral("connect_timeout=%1;application_name='%2'")
        .arg(std::max(2, o.connectTimeoutSeconds))
        .arg(app);
}

class PgDatabase final : public Database {
public:
    PgDatabase(const ConnectionProfile& profile, const OpenOptions& options) : profile_(profile)
    {
        try {
            for (int i = 0; i < 3; ++i)
                links_[i] = connect(options);
        } catch (...) {
            cleanup();
            throw;
        }
        browse_.emplace(*this, links_[0], options.commandTimeoutSeconds);
        edit_.emplace(*this, links_[1], options.commandTimeoutSeconds);
        maxValues_.emplace(*this, links_[2], options.commandTimeoutSeconds);
    }

    ~PgDatabase() override { cleanup(); }

    Engine engine() const override { return Engine::PostgreSQL; }
    const ConnectionProfile& profile() const override { return profile_; }

    Connection& connection(LogicalConnection which) override
    {
        switch (which) {
        case LogicalConnection::Browse:
            return *browse_;
        case LogicalConnection::Edit:
            return *edit_;
        case LogicalConnection::MaxValues:
            return *maxValues_;
        }
        return *edit_;
    }

    Connection& route(LogicalConnection which) override
    {
        if (which == LogicalConnection::Browse && edit_->inTransaction())
            return *edit_;
        return connection(which);
    }

    int schemaVersion() override
    {
        Result t = edit_->exec(QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_tables WHERE "
                                              "schemaname = current_schema() AND tablename = 'qx_schema_version'"));
        return readSchemaVersion(*edit_, t.value(0).toInt() > 0);
    }

    void close() override { cleanup(); }

private:
    std::shared_ptr<PgLink> connect(const OpenOptions& options)
    {
        auto link = std::make_shared<PgLink>();
        link->qtName = uniqueConnectionName("pg");
        link->qdb = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), link->qtName);
        link->qdb.setHostName(profile_.host);
        link->qdb.setPort(profile_.port);
        link->qdb.setDatabaseName(profile_.database);
        if (!profile_.user.isEmpty())
            link->qdb.setUserName(profile_.user);
        if (!options.password.isEmpty())
            link->qdb.setPassword(options.password);
        link->qdb.setConnectOptions(connectOptions(options));
        if (!link->qdb.open()) {
            const QString text = errorText(link->qdb.lastError());
            link->qdb = QSqlDatabase();
            QSqlDatabase::removeDatabase(link->qtName);
            QString message = QStringLiteral("Nie można ustanowić połączenia z serwerem %1 (baza danych %2): %3")
                                  .arg(profile_.serverName(), profile_.database, text);
            if (text.contains(QLatin1String("does not exist")))
                message = QStringLiteral("Nie można ustanowić połączenia z serwerem %1: baza danych %2 nie istnieje "
                                         "(Cannot open database requested). %3")
                              .arg(profile_.serverName(), profile_.database, text);
            throw DbError(ErrorKind::ConnectionFailed, message);
        }
        link->open = true;
        return link;
    }

    void cleanup()
    {
        for (auto& link : links_) {
            if (!link || !link->open)
                continue;
            link->settle();   // a result still being read keeps its rows
            link->open = false;
            link->depth = 0;
            link->qdb.close();
            link->qdb = QSqlDatabase();
            QSqlDatabase::removeDatabase(link->qtName);
        }
    }

    ConnectionProfile profile_;
    std::shared_ptr<PgLink> links_[3];
    std::optional<PgConnection> browse_, edit_, maxValues_;
};

} // namespace

std::unique_ptr<Database> openPostgres(const ConnectionProfile& profile, const OpenOptions& options)
{
    return std::make_unique<PgDatabase>(profile, options);
}

} // namespace qx::db::detail
