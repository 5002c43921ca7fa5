// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the layer: one libpq session and its round trips.
#include "postgres_values.h"
#include <QSet>
#include <QSqlDatabase>
#include <functional>
#include <list>
#include <utility>

namespace qx::db::detail::pg {

class PgCursor;
class PgServerCursor;

// Statements sent together and answered in one round trip (libpq's
// pipeline mode); a sync ends each group, and a failure skips the rest of
// its group only (their results say PGRES_PIPELINE_ABORTED).
struct Sent {
    QByteArray text;
    const BoundValues* values = nullptr;
    const QByteArray* prepared = nullptr;   // the server's name of the statement, run instead of the text
    bool parse = false;                     // the text prepared under that name (values: their types), not run
};

// One physical connection.
struct PgLink {
    PGconn* conn = nullptr;
    bool open = false;
    int depth = 0;
    bool beginOwed = false;        // the open transaction's BEGIN is still to go, with its first statement
    int statementTimeoutMs = -1;   // as last set on the session; -1 unknown
    bool setInside = false;        // a setting changed inside the open transaction, which a rollback takes back
    // Plans of prepared statements: the session's default, one plan each,
    // or not known (a rollback may have taken back a change).
    enum class PlanMode { Default, OnePlan, Unknown };
    PlanMode planMode = PlanMode::Default;
    bool onePlanRefused = false;   // a server without the setting
    bool onePlanAsked = false;     // the session was set to one plan once
    PgCursor* streaming = nullptr;

    // Server-side cursors of this session: those being read, and those done
    // with whose CLOSE goes to the server with the next statement.
    std::vector<class PgServerCursor*> cursors;
    std::vector<std::pair<QByteArray, int>> closing;   // name, the level it was declared at
    int cursorCounter = 0;

    // Prepared statements of this session: the text as the caller wrote it,
    // its server name and the types its values were prepared with; the most
    // recently used first.
    struct Prepared {
        QString text;
        QByteArray name;
        std::vector<Oid> types;
        bool onePlan = false;   // its values never decide its plan
    };
    std::list<Prepared> prepared;
    QSet<QString> notPreparable;   // texts the server refused to prepare
    int preparedCounter = 0;
    // Texts with values of a type left to the server, as run before by this
    // session: as sent, or with those values typed as text. A text not
    // among them runs under a savepoint in a transaction, so that the
    // layer may run it again as text.
    QSet<QString> untypedRan;
    QSet<QString> untypedAsText;

    // The open transaction was aborted by a failed statement (the server
    // says so): the failure's text, for the statements refused after it.
    QString abortCause;
    bool aborted() const { return depth > 0 && !beginOwed && PQtransactionStatus(conn) == PQTRANS_INERROR; }
    // A statement failed: when it aborted the transaction, its text is the
    // cause the refusals after it name.
    void failed(const QString& message)
    {
        if (abortCause.isEmpty() && aborted())
            abortCause = message;
    }

    // A Qt connection to the same database for callers that want one (the
    // benchmarks' bare queries): opened on first use, a session of its own.
    QString qtName;
    QSqlDatabase qdb;
    std::function<void(PgLink&)> openQt;

    void settle();
    bool owesBegin() const { return beginOwed && depth > 0; }
    // The groups in one round trip (pipeline below), behind the transaction's
    // BEGIN when it is still owed; the answers are those of the groups alone.
    // A BEGIN that failed answers alone, as a session that failed before
    // any answer does.
    std::vector<PgResult> pipelined(std::vector<std::vector<Sent>> groups);
    // Cursors a transaction's end (or a rollback to level `depth`) is about
    // to close take the rest of their rows into memory first, and no CLOSE
    // is sent for them.
    void keepRowsOfCursorsAbove(int depth);
    // The CLOSE statements owed to the server, to go with the next one.
    std::vector<QByteArray> takeClosing()
    {
        std::vector<QByteArray> out;
        for (auto& [name, level] : closing)
            out.push_back("CLOSE " + name);
        closing.clear();
        return out;
    }
    // Reads what is left of a result being streamed, so that the session
    // can take the next statement.
    void drain()
    {
        while (PGresult* r = PQgetResult(conn))
            PQclear(r);
    }
};

constexpr size_t kPreparedPerSession = 32;

// A result that is no answer: none at all, or a failure.
bool failedResult(const PGresult* r);

} // namespace qx::db::detail::pg
