// SPDX-License-Identifier: GPL-3.0-or-later
// The server engine: one libpq session per logical connection.
//
// The values of a statement travel apart from its text (PQexecParams,
// PQexecPrepared): nothing a value holds is ever read as SQL, whatever the
// session's string settings. Each statement is one round trip.
//
// Results are live cursors (libpq single-row mode).
// libpq can stream only one result per connection: before anything else runs
// on that connection, the streaming result copies its remaining rows into
// memory, so nested readers keep their rows. A caller that walks a long
// result while it runs other statements asks for a held cursor instead
// (Params::held), whose rows wait on the server. Inside a transaction the
// same holds; a statement whose caller says it may fail
// (StatementsMayFail) runs under a savepoint, sent with it in one round
// trip, and its rows are fetched at once, so that its failure is rolled
// back alone; any other failure aborts the transaction, and the layer
// refuses what the transaction would still do.
// BEGIN waits for the transaction's first statement and goes with it, and a
// batch of statements (execBatch) goes in one round trip: a transaction
// costs the server's answers, not one trip per word of its bookkeeping.
//
// A bounded statement (a list's page, a save's one-row read) is prepared on
// the server the first time its text is seen and executed by name after
// that (planning a statement over the book's many indexes costs more than
// running it): a list runs the same few texts again and again, and planning them
// cost the server more than running them. The server would still plan a
// prepared statement afresh for each run's values, since a page's estimate
// always looks cheaper for known values, though its plan is the same walk
// along the order's index: the session keeps one plan for the prepared
// statements (plan_cache_mode), except those whose values decide which
// index serves (a pattern, a limit given as a value, a statement its caller
// marks: a key look-up that a kept plan would answer by walking the order's
// index), and plans every other
// statement for its values as the server's settings say.
//
// The session's round trips are in postgres_link, the values' conversion
// in postgres_values, the results and server cursors in postgres_cursors,
// the statements of a logical connection in postgres_connection.
#include "connection_base.h"
#include "engines.h"
#include "postgres_connection.h"
#include "platform/db/background_reader.h"
#include <QSqlError>
#include <algorithm>

namespace qx::db::detail {
namespace {

void noNotices(void*, const char*) {}

class PgDatabase final : public Database {
public:
    PgDatabase(const ConnectionProfile& profile, const OpenOptions& options) : profile_(profile)
    {
        try {
            // A background session reads only: one server session serves it.
            for (int i = 0; i < 3; ++i)
                links_[i] = options.backgroundSession && i > 0 ? links_[0] : connect(options);
        } catch (...) {
            cleanup();
            throw;
        }
        if (!options.backgroundSession) {
            // Opened now, while the password is at hand (the layer keeps
            // none), and handed to the reader's thread with its first job.
            OpenOptions o = options;
            o.backgroundSession = true;
            try {
                auto session = std::make_shared<std::unique_ptr<Database>>(Database::open(profile, o));
                reader_ = std::make_unique<BackgroundReader>([session] { return std::move(*session); });
            } catch (const DbError&) {
                // No second session (the server's limit): lists count on their own connection.
            }
        }
        browse_ = pg::makeConnection(*this, links_[0], options.commandTimeoutSeconds);
        edit_ = pg::makeConnection(*this, links_[1], options.commandTimeoutSeconds);
        maxValues_ = pg::makeConnection(*this, links_[2], options.commandTimeoutSeconds);
    }

    ~PgDatabase() override { cleanup(); }

    BackgroundReader* backgroundReader() override { return reader_.get(); }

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
    std::shared_ptr<pg::PgLink> connect(const OpenOptions& options)
    {
        auto link = std::make_shared<pg::PgLink>();
        const QByteArray host = profile_.host.toUtf8();
        const QByteArray port = QByteArray::number(profile_.port);
        const QByteArray database = profile_.database.toUtf8();
        const QByteArray user = profile_.user.toUtf8();
        const QByteArray password = options.password.toUtf8();
        const QByteArray timeout = QByteArray::number(std::max(2, options.connectTimeoutSeconds));
        const QByteArray application = options.applicationName.toUtf8();
        // Settings of the session itself, ahead of any the database or role
        // would give: standard strings whatever the server's default, ISO
        // dates and the bytea text form the readers expect.
        static const char* const kOptions =
            "-c standard_conforming_strings=on -c DateStyle=ISO -c bytea_output=escape";
        std::vector<const char*> keys{"dbname", "port", "connect_timeout", "application_name",
                                      "client_encoding", "options"};
        std::vector<const char*> values{database.constData(), port.constData(), timeout.constData(),
                                        application.constData(), "UTF8", kOptions};
        auto add = [&](const char* key, const QByteArray& value) {
            if (!value.isEmpty()) {
                keys.push_back(key);
                values.push_back(value.constData());
            }
        };
        add("host", host);
        add("user", user);
        add("password", password);
        keys.push_back(nullptr);
        values.push_back(nullptr);
        link->conn = PQconnectdbParams(keys.data(), values.data(), 0);
        if (!link->conn || PQstatus(link->conn) != CONNECTION_OK) {
            const QString text = link->conn ? QString::fromUtf8(PQerrorMessage(link->conn)).trimmed()
                                            : QStringLiteral("brak pamięci");
            if (link->conn)
                PQfinish(link->conn);
            link->conn = nullptr;
            QString message = QStringLiteral("Nie można ustanowić połączenia z serwerem %1 (baza danych %2): %3")
                                  .arg(profile_.serverName(), profile_.database, text);
            if (text.contains(QLatin1String("does not exist")))
                message = QStringLiteral("Nie można ustanowić połączenia z serwerem %1: baza danych %2 nie istnieje "
                                         "(Cannot open database requested). %3")
                              .arg(profile_.serverName(), profile_.database, text);
            throw DbError(ErrorKind::ConnectionFailed, message);
        }
        PQsetNoticeProcessor(link->conn, noNotices, nullptr);
        link->open = true;
        link->openQt = [profile = profile_, options](pg::PgLink& l) { openQtConnection(l, profile, options); };
        return link;
    }

    static void openQtConnection(pg::PgLink& link, const ConnectionProfile& profile, const OpenOptions& options)
    {
        link.qtName = uniqueConnectionName("pg");
        link.qdb = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), link.qtName);
        link.qdb.setHostName(profile.host);
        link.qdb.setPort(profile.port);
        link.qdb.setDatabaseName(profile.database);
        if (!profile.user.isEmpty())
            link.qdb.setUserName(profile.user);
        if (!options.password.isEmpty())
            link.qdb.setPassword(options.password);
        link.qdb.setConnectOptions(QStringLiteral("options='-c standard_conforming_strings=on'"));
        if (!link.qdb.open())
            throw DbError(ErrorKind::ConnectionFailed, errorText(link.qdb.lastError()));
    }

    void cleanup()
    {
        reader_.reset();
        for (auto& link : links_) {
            if (!link || !link->open)
                continue;
            link->settle();   // a result still being read keeps its rows
            link->open = false;
            link->depth = 0;
            PQfinish(link->conn);
            link->conn = nullptr;
            link->openQt = nullptr;
            if (link->qdb.isValid()) {
                link->qdb.close();
                link->qdb = QSqlDatabase();
                QSqlDatabase::removeDatabase(link->qtName);
            }
        }
    }

    ConnectionProfile profile_;
    std::shared_ptr<pg::PgLink> links_[3];
    std::unique_ptr<Connection> browse_, edit_, maxValues_;
    std::unique_ptr<BackgroundReader> reader_;
};

} // namespace

std::unique_ptr<Database> openPostgres(const ConnectionProfile& profile, const OpenOptions& options)
{
    return std::make_unique<PgDatabase>(profile, options);
}

} // namespace qx::db::detail
