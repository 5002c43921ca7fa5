// SPDX-License-Identifier: GPL-3.0-or-later
// The server engine: one libpq session per logical connection.
//
// The values of a statement travel apart from its text (PQexecParams,
// PQexecPrepared): nothing a value holds is ever read as SQL, whatever the
// session's string settings. Each statement is one round trip.
//
// Results outside a transaction are live cursors (libpq single-row mode).
// libpq can stream only one result per connection: before anything else runs
// on that connection, the streaming result copies its remaining rows into
// memory, so nested readers keep their rows. A caller that walks a long
// result while it runs other statements asks for a held cursor instead
// (Params::held), whose rows wait on the server. Inside a transaction every
// statement runs under a savepoint, sent with it in one round trip, and its
// rows are fetched at once, so that a failing statement is rolled back alone.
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
#include "connection_base.h"
#include "platform/db/background_reader.h"
#include "platform/db/row_lock.h"
#include "engines.h"
#include "postgres_errors.h"
#include "result_source.h"
#include "platform/db/sqltext.h"
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <libpq-fe.h>
#include <limits>
#include <list>
#include <optional>
#include <utility>

namespace qx::db::detail {
namespace {

// Type OIDs of the server's catalog (pg_type) that the layer sends or reads.
constexpr Oid kUnknown = 0;   // left to the server, as an untyped literal would be
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kRegproc = 24, kInt4 = 23, kText = 25,
              kOidType = 26, kXid = 28, kCid = 29, kFloat4 = 700, kFloat8 = 701, kAbstime = 702,
              kReltime = 703, kDate = 1082, kTime = 1083, kTimestamp = 1114, kTimestamptz = 1184,
              kTimetz = 1266, kNumeric = 1700;

// The Qt type a column of the server's type comes back as.
QMetaType::Type columnType(Oid oid)
{
    switch (oid) {
    case kBool:
        return QMetaType::Bool;
    case kInt8:
        return QMetaType::LongLong;
    case kInt2:
    case kInt4:
    case kOidType:
    case kRegproc:
    case kXid:
    case kCid:
        return QMetaType::Int;
    case kNumeric:
    case kFloat4:
    case kFloat8:
        return QMetaType::Double;
    case kAbstime:
    case kReltime:
    case kDate:
        return QMetaType::QDate;
    case kTime:
    case kTimetz:
        return QMetaType::QTime;
    case kTimestamp:
    case kTimestamptz:
        return QMetaType::QDateTime;
    case kBytea:
        return QMetaType::QByteArray;
    default:
        return QMetaType::QString;
    }
}

struct Column {
    QString name;
    QMetaType::Type type;
};

std::vector<Column> columnsOf(const PGresult* r)
{
    std::vector<Column> columns(size_t(PQnfields(r)));
    for (int i = 0; i < int(columns.size()); ++i)
        columns[size_t(i)] = {QString::fromUtf8(PQfname(r, i)), columnType(PQftype(r, i))};
    return columns;
}

// One value of a text-format result as a Qt value: a NULL is a null of the
// column's type, a positive BIGINT a qulonglong (as the Qt driver gave them).
QVariant valueOf(const PGresult* r, int row, int column, QMetaType::Type type)
{
    if (PQgetisnull(r, row, column))
        return QVariant(QMetaType(type));
    const char* text = PQgetvalue(r, row, column);
    const int length = PQgetlength(r, row, column);
    switch (type) {
    case QMetaType::Bool:
        return text[0] == 't';
    case QMetaType::Int:
        return int(std::strtol(text, nullptr, 10));
    case QMetaType::LongLong:
        if (text[0] == '-')
            return qlonglong(std::strtoll(text, nullptr, 10));
        return qulonglong(std::strtoull(text, nullptr, 10));
    case QMetaType::Double: {
        bool ok = false;
        const double d = QByteArray::fromRawData(text, length).toDouble(&ok);
        if (ok)
            return d;
        if (qstricmp(text, "NaN") == 0)
            return std::numeric_limits<double>::quiet_NaN();
        if (qstricmp(text, "Infinity") == 0)
            return std::numeric_limits<double>::infinity();
        if (qstricmp(text, "-Infinity") == 0)
            return -std::numeric_limits<double>::infinity();
        return QVariant();
    }
    case QMetaType::QDate:
        return QDate::fromString(QLatin1StringView(text, length), Qt::ISODate);
    case QMetaType::QTime:
        return QTime::fromString(QLatin1StringView(text, length), Qt::ISODate);
    case QMetaType::QDateTime:
        // A timestamp with a zone carries its offset; one without is local time.
        return QDateTime::fromString(QLatin1StringView(text, length), Qt::ISODate);
    case QMetaType::QByteArray: {
        size_t n = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &n);
        QByteArray out(reinterpret_cast<const char*>(bytes), qsizetype(n));
        PQfreemem(bytes);
        return out;
    }
    default:
        return QString::fromUtf8(text, length);
    }
}

// The values of one statement as libpq takes them. Each value is typed as
// its literal in the text used to be: integers int4 (int8 beyond), other
// numbers numeric, booleans and moments typed, texts and dates untyped so
// that the server reads them as the column or operator needs.
class BoundValues {
public:
    explicit BoundValues(const QVariantList& values)
    {
        const size_t n = size_t(values.size());
        data_.resize(n);
        types_.resize(n, kUnknown);
        pointers_.resize(n, nullptr);
        lengths_.resize(n, 0);
        formats_.resize(n, 0);
        for (size_t i = 0; i < n; ++i)
            bind(i, values.at(qsizetype(i)));
    }

    int count() const { return int(data_.size()); }
    const Oid* types() const { return types_.data(); }
    const char* const* values() const { return pointers_.data(); }
    const int* lengths() const { return lengths_.data(); }
    const int* formats() const { return formats_.data(); }
    bool isNull(int i) const { return pointers_[size_t(i)] == nullptr; }
    const std::vector<Oid>& typeList() const { return types_; }

    // Untyped values typed as text, for a statement where the server could
    // not tell their type ("? IS NULL"): what an untyped literal became.
    bool typeUnknownAsText()
    {
        bool changed = false;
        for (Oid& t : types_) {
            if (t == kUnknown) {
                t = kText;
                changed = true;
            }
        }
        return changed;
    }

private:
    void bind(size_t i, const QVariant& v)
    {
        if (v.isNull())
            return;
        QByteArray& d = data_[i];
        Oid& type = types_[i];
        switch (v.metaType().id()) {
        case QMetaType::Bool:
            d = v.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
            type = kBool;
            break;
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::SChar:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::UShort:
        case QMetaType::UChar:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            d = v.toString().toLatin1();
            type = integerType(d);
            break;
        case QMetaType::Double:
        case QMetaType::Float: {
            const double x = v.toDouble();
            if (std::isnan(x)) {
                d = QByteArrayLiteral("NaN");
            } else if (std::isinf(x)) {
                d = x > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity");
            } else {
                d = QByteArray::number(x, 'g', QLocale::FloatingPointShortest);
                type = d.contains('.') || d.contains('e') ? kNumeric : integerType(d);
            }
            break;
        }
        case QMetaType::QDate: {
            const QDate date = v.toDate();
            if (!date.isValid())
                return;
            d = date.toString(Qt::ISODate).toLatin1();
            break;
        }
        case QMetaType::QTime: {
            const QTime time = v.toTime();
            if (!time.isValid())
                return;
            d = time.toString(u"hh:mm:ss.zzz").toLatin1();
            break;
        }
        case QMetaType::QDateTime: {
            const QDateTime moment = v.toDateTime();
            if (!moment.isValid())
                return;
            d = moment.toUTC().toString(u"yyyy-MM-ddThh:mm:ss.zzz").toLatin1() + 'Z';
            type = kTimestamptz;
            break;
        }
        case QMetaType::QByteArray:
            d = v.toByteArray();
            type = kBytea;
            formats_[i] = 1;   // the bytes as they are, no escaping at all
            break;
        default:
            d = v.toString().toUtf8();   // refuseNul saw to it that no NUL cuts it short
            break;
        }
        pointers_[i] = d.constData();   // never null: a null QByteArray's data is ""
        lengths_[i] = int(d.size());
    }

    // int4 where the number fits, as the server types an integer literal.
    static Oid integerType(const QByteArray& digits)
    {
        bool ok = false;
        const qlonglong n = digits.toLongLong(&ok);
        if (!ok)
            return kNumeric;
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max() ? kInt4 : kInt8;
    }

    std::vector<QByteArray> data_;
    std::vector<Oid> types_;
    std::vector<const char*> pointers_;
    std::vector<int> lengths_;
    std::vector<int> formats_;
};

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using PgResult = std::unique_ptr<PGresult, ResultDeleter>;

class PgCursor;
struct Sent;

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

// What both kinds of result share: the columns as the server described them.
class PgSource : public Result::Source {
public:
    int columnCount() const override { return int(columns_.size()); }
    QString columnName(int index) const override
    {
        return index >= 0 && index < int(columns_.size()) ? columns_[size_t(index)].name : QString();
    }

protected:
    std::vector<Column> columns_;
};

class PgCursor final : public PgSource {
public:
    // `first` is the statement's first result: its only one when read in one
    // piece, its first row (or its end) when streamed.
    PgCursor(std::shared_ptr<PgLink> link, PgResult first, bool streaming)
        : link_(std::move(link)), result_(std::move(first)), streaming_(streaming)
    {
        const ExecStatusType status = PQresultStatus(result_.get());
        if (status == PGRES_TUPLES_OK || status == PGRES_SINGLE_TUPLE) {
            columns_ = columnsOf(result_.get());
            rowsInResult_ = PQntuples(result_.get());
            atEnd_ = rowsInResult_ == 0;
            if (streaming_) {
                if (atEnd_)
                    finishStream();
                else
                    link_->streaming = this;
            }
        } else {
            const char* n = PQcmdTuples(result_.get());
            rowsAffected_ = n && *n ? std::atoi(n) : 0;
            if (streaming_)
                finishStream();
        }
        if (atEnd_)
            result_.reset();
    }

    ~PgCursor() override
    {
        if (link_->streaming == this) {
            link_->streaming = nullptr;
            result_.reset();
            link_->drain();
        }
    }

    bool eof() const override { return atEnd_; }

    void next() override
    {
        if (atEnd_)
            return;
        if (fromMemory_) {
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
        if (!streaming_) {
            if (++row_ >= rowsInResult_) {
                atEnd_ = true;
                result_.reset();
            }
            return;
        }
        result_.reset(PQgetResult(link_->conn));
        const ExecStatusType status = result_ ? PQresultStatus(result_.get()) : PGRES_FATAL_ERROR;
        if (status == PGRES_SINGLE_TUPLE)
            return;
        atEnd_ = true;
        std::optional<DbError> error;
        if (status != PGRES_TUPLES_OK)
            error = postgresError(result_.get(), link_->conn, 0);
        result_.reset();
        finishStream();
        if (error)
            throw *error;
    }

    QVariant value(int index) const override
    {
        if (fromMemory_)
            return current_.value(index);
        if (!result_ || index < 0 || index >= int(columns_.size()))
            return QVariant();
        return valueOf(result_.get(), streaming_ ? 0 : row_, index, columns_[size_t(index)].type);
    }
    int rowsAffected() const override { return rowsAffected_; }

    // Copies the rest of the stream into memory and frees the connection.
    void buffer()
    {
        if (link_->streaming != this)
            return;
        link_->streaming = nullptr;
        current_ = rowOf(result_.get());
        for (;;) {
            result_.reset(PQgetResult(link_->conn));
            const ExecStatusType status = result_ ? PQresultStatus(result_.get()) : PGRES_FATAL_ERROR;
            if (status == PGRES_SINGLE_TUPLE) {
                rows_.push_back(rowOf(result_.get()));
                continue;
            }
            if (status != PGRES_TUPLES_OK)
                pendingError_ = postgresError(result_.get(), link_->conn, 0);
            break;
        }
        result_.reset();
        link_->drain();
        fromMemory_ = true;
    }

private:
    QVariantList rowOf(const PGresult* r) const
    {
        QVariantList row;
        row.reserve(qsizetype(columns_.size()));
        for (int i = 0; i < int(columns_.size()); ++i)
            row << valueOf(r, 0, i, columns_[size_t(i)].type);
        return row;
    }

    void finishStream()
    {
        if (link_->streaming == this)
            link_->streaming = nullptr;
        link_->drain();
    }

    std::shared_ptr<PgLink> link_;
    PgResult result_;
    bool streaming_;
    int rowsInResult_ = 0;
    int row_ = 0;
    bool atEnd_ = true;
    int rowsAffected_ = -1;
    bool fromMemory_ = false;
    QVariantList current_;
    std::deque<QVariantList> rows_;
    std::optional<DbError> pendingError_;
};

void PgLink::settle()
{
    if (streaming)
        streaming->buffer();
}

// Statements sent together and answered in one round trip (libpq's
// pipeline mode); a sync ends each group, and a failure skips the rest of
// its group only (their results say PGRES_PIPELINE_ABORTED).
struct Sent {
    QByteArray text;
    const BoundValues* values = nullptr;
    const QByteArray* prepared = nullptr;   // the server's name of the statement, run instead of the text
    bool parse = false;                     // the text prepared under that name (values: their types), not run
};

std::vector<PgResult> pipeline(PGconn* c, const std::vector<std::vector<Sent>>& groups)
{
    std::vector<PgResult> out;
    auto fail = [&] {
        out.clear();
        out.emplace_back(PQmakeEmptyPGresult(c, PGRES_FATAL_ERROR));
        if (PQpipelineStatus(c) != PQ_PIPELINE_OFF) {
            while (PGresult* r = PQgetResult(c))
                PQclear(r);
            PQexitPipelineMode(c);
        }
    };
    if (!PQenterPipelineMode(c)) {
        fail();
        return out;
    }
    for (const auto& group : groups) {
        for (const Sent& s : group) {
            const BoundValues* v = s.values;
            const int sent =
                s.parse    ? PQsendPrepare(c, s.prepared->constData(), s.text.constData(), v ? v->count() : 0,
                                           v ? v->types() : nullptr)
                : s.prepared ? PQsendQueryPrepared(c, s.prepared->constData(), v ? v->count() : 0,
                                                 v ? v->values() : nullptr, v ? v->lengths() : nullptr,
                                                 v ? v->formats() : nullptr, 0)
                           : PQsendQueryParams(c, s.text.constData(), v ? v->count() : 0, v ? v->types() : nullptr,
                                               v ? v->values() : nullptr, v ? v->lengths() : nullptr,
                                               v ? v->formats() : nullptr, 0);
            if (!sent) {
                fail();
                return out;
            }
        }
        if (!PQpipelineSync(c)) {
            fail();
            return out;
        }
    }
    for (const auto& group : groups) {
        for (size_t i = 0; i < group.size(); ++i) {
            PGresult* r = PQgetResult(c);
            if (!r) {
                fail();
                return out;
            }
            out.emplace_back(r);
            while (PGresult* more = PQgetResult(c))   // the end of this statement's results
                PQclear(more);
        }
        PgResult sync(PQgetResult(c));
        if (!sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC) {
            fail();
            return out;
        }
    }
    PQexitPipelineMode(c);
    return out;
}

bool failedResult(const PGresult* r);

std::vector<PgResult> PgLink::pipelined(std::vector<std::vector<Sent>> groups)
{
    if (!owesBegin())
        return pipeline(conn, groups);
    groups.front().insert(groups.front().begin(), Sent{"BEGIN"});
    std::vector<PgResult> results = pipeline(conn, groups);
    beginOwed = PQtransactionStatus(conn) == PQTRANS_IDLE;
    if (results.size() > 1 && !failedResult(results.front().get())) {
        results.erase(results.begin());
        return results;
    }
    results.resize(1);
    return results;
}

bool failedResult(const PGresult* r)
{
    if (!r)
        return true;
    const ExecStatusType s = PQresultStatus(r);
    return s != PGRES_TUPLES_OK && s != PGRES_SINGLE_TUPLE && s != PGRES_COMMAND_OK;
}

constexpr int kCursorBatch = 1000;

// An unbounded query read through a cursor on the server, kCursorBatch
// rows at a time: between batches the session is free for other statements
// and the client holds one batch. Outside a transaction the cursor is
// declared WITH HOLD (the server keeps its rows past the implicit commit);
// inside one it lives as long as the transaction, and a transaction's end
// takes its remaining rows into memory first. Inside a transaction each
// batch is fetched under a savepoint, so a failing row does not abort it.
class PgServerCursor final : public PgSource {
public:
    PgServerCursor(std::shared_ptr<PgLink> link, QByteArray name, PgResult first, int depth)
        : link_(std::move(link)), name_(std::move(name)), depth_(depth)
    {
        columns_ = columnsOf(first.get());
        link_->cursors.push_back(this);
        take(std::move(first));
    }

    ~PgServerCursor() override { release(); }

    bool eof() const override { return atEnd_; }

    void next() override
    {
        if (atEnd_)
            return;
        if (fromMemory_) {
            if (rows_.empty()) {
                atEnd_ = true;
                return;
            }
            current_ = std::move(rows_.front());
            rows_.pop_front();
            return;
        }
        if (++row_ < rowsInBatch_)
            return;
        if (last_) {
            atEnd_ = true;
            batch_.reset();
            release();
            return;
        }
        fetch();
    }

    QVariant value(int index) const override
    {
        if (fromMemory_)
            return current_.value(index);
        if (!batch_ || index < 0 || index >= int(columns_.size()))
            return QVariant();
        return valueOf(batch_.get(), row_, index, columns_[size_t(index)].type);
    }

    int depth() const { return depth_; }

    // The rest of the rows into memory: the transaction the cursor lives in
    // is about to end, and the cursor with it.
    void keepRows()
    {
        dies_ = true;
        if (fromMemory_ || atEnd_) {
            release();
            return;
        }
        std::deque<QVariantList> rows;
        for (; !atEnd_; next())
            rows.push_back(rowAt());
        fromMemory_ = true;
        rows_ = std::move(rows);
        atEnd_ = rows_.empty();
        if (!atEnd_) {
            current_ = std::move(rows_.front());
            rows_.pop_front();
        }
        release();
    }

private:
    QVariantList rowAt() const
    {
        QVariantList row;
        row.reserve(qsizetype(columns_.size()));
        for (int i = 0; i < int(columns_.size()); ++i)
            row << valueOf(batch_.get(), row_, i, columns_[size_t(i)].type);
        return row;
    }

    void take(PgResult batch)
    {
        batch_ = std::move(batch);
        row_ = 0;
        rowsInBatch_ = PQntuples(batch_.get());
        last_ = rowsInBatch_ < kCursorBatch;
        atEnd_ = rowsInBatch_ == 0;
        if (atEnd_)
            batch_.reset();
        if (last_)
            release();   // every row is in the batch: the server may let it go
    }

    void fetch()
    {
        if (!link_->open) {
            atEnd_ = true;
            throw DbError(ErrorKind::ConnectionLost, QStringLiteral("Baza danych jest już zamknięta."));
        }
        link_->settle();
        const QByteArray fetch = "FETCH " + QByteArray::number(kCursorBatch) + " FROM " + name_;
        const bool inTransaction = link_->depth > 0;
        // Outside a transaction alone, not in a pipeline: libpq carries the
        // single-row mode of a stream read before into the first statement
        // of a pipeline, which would give one row for the batch.
        std::vector<PgResult> results;
        if (inTransaction)
            results = link_->pipelined({{{"SAVEPOINT qx_stmt"}, {fetch}, {"RELEASE SAVEPOINT qx_stmt"}}});
        else
            results.emplace_back(PQexec(link_->conn, fetch.constData()));
        const size_t at = inTransaction ? 1 : 0;
        const PGresult* failed = nullptr;
        for (const PgResult& r : results)
            if (!failed && failedResult(r.get()))
                failed = r.get();
        if (failed || results.size() <= at) {
            atEnd_ = true;
            batch_.reset();
            const DbError error = postgresError(failed, link_->conn, 0);
            if (error.kind() == ErrorKind::ConnectionLost) {
                link_->depth = 0;
            } else if (inTransaction) {
                PgResult undo(PQexec(link_->conn, "ROLLBACK TO SAVEPOINT qx_stmt; RELEASE SAVEPOINT qx_stmt"));
            }
            release();
            throw error;
        }
        take(std::move(results[at]));
    }

    // The server may let the cursor go: with the session's next statement.
    void release()
    {
        auto& list = link_->cursors;
        const auto it = std::find(list.begin(), list.end(), this);
        if (it == list.end())
            return;
        list.erase(it);
        if (link_->open && !dies_)
            link_->closing.emplace_back(name_, depth_);
    }

    std::shared_ptr<PgLink> link_;
    QByteArray name_;
    int depth_;   // the transaction level it was declared at; 0 outside (WITH HOLD)
    PgResult batch_;
    int row_ = 0;
    int rowsInBatch_ = 0;
    bool last_ = false;
    bool atEnd_ = true;
    bool fromMemory_ = false;
    bool dies_ = false;
    QVariantList current_;
    std::deque<QVariantList> rows_;
};

void PgLink::keepRowsOfCursorsAbove(int level)
{
    const std::vector<PgServerCursor*> open = cursors;
    for (PgServerCursor* c : open) {
        if (c->depth() > level)
            c->keepRows();
    }
    // The server closes the cursors of the levels that end.
    std::erase_if(closing, [level](const std::pair<QByteArray, int>& c) { return c.second > level; });
}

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
        if (link_->depth == 0)
            link_->beginOwed = true;
        else
            run("SAVEPOINT qx_t" + QByteArray::number(link_->depth));
        ++link_->depth;
    }

    void commit() override
    {
        requireTransaction("commit");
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
    }

    Result lockRow(const QString& table, const QString& keyColumn, const QVariant& key,
                   int lockTimeoutSeconds) override
    {
        requireTransaction("lockRow");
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
    // lock taken inside a subtransaction, as every statement of ours is,
    // names one the server does not list). Empty when that cannot be told.
    QString lockHolder(const QString& table, const QString& keyColumn, const QVariant& key)
    {
        try {
            Result r = execStatement(
                QStringLiteral("SELECT DISTINCT a.pid, COALESCE(a.application_name, ''), COALESCE(a.usename, ''), "
                               "COALESCE(host(a.client_addr), ''), "
                               "COALESCE(a.backend_xid = (SELECT xmax FROM %1 WHERE %2 = ?), false) "
                               "FROM pg_locks t JOIN pg_stat_activity a ON a.pid = t.pid "
                               "WHERE t.locktype = 'relation' AND t.granted AND t.relation = to_regclass(?) "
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

    // Inside a transaction each statement goes with its savepoint and its
    // release, all of them in one round trip: a failure aborts the rest of
    // the batch on the server, and its savepoint takes back that statement
    // alone. Outside one, and for a procedure call, one statement at a time.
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
        setStatementTimeout(timeout);
        // Bounded statements run by the name they are prepared under.
        std::vector<QByteArray> names(statements.size());
        bool planned = false;
        for (size_t i = 0; i < statements.size(); ++i) {
            const Params& p = statements[i].params;
            const PgLink::Prepared* prepared =
                p.bounded ? prepare(statements[i].sql, numberedTexts[i], texts[i], values[i], true, p.valuesChoosePlan)
                          : nullptr;
            if (prepared)
                names[i] = prepared->name;
            planned = planned || (values[i].count() > 0 && !(prepared && prepared->onePlan));
        }
        if (planned)
            usePlanMode(PgLink::PlanMode::Default, true);
        if (!link_->closing.empty())
            closeCursors();
        std::vector<Sent> group;
        for (size_t i = 0; i < texts.size(); ++i) {
            group.push_back({"SAVEPOINT qx_stmt"});
            group.push_back({texts[i], &values[i], names[i].isEmpty() ? nullptr : &names[i]});
            group.push_back({"RELEASE SAVEPOINT qx_stmt"});
        }
        std::vector<PgResult> results = link_->pipelined({group});
        std::vector<Result> out;
        for (size_t i = 0; i < texts.size(); ++i) {
            const size_t at = 3 * i;
            const PGresult* failure = nullptr;
            bool saved = false;
            if (results.size() <= at + 2) {
                failure = results.empty() ? nullptr : results.back().get();
            } else if (failedResult(results[at].get())) {
                failure = results[at].get();
            } else {
                saved = true;
                for (size_t k = at + 1; !failure && k <= at + 2; ++k)
                    if (failedResult(results[k].get()))
                        failure = results[k].get();
            }
            if (!failure) {
                out.emplace_back(std::make_unique<PgCursor>(link_, std::move(results[at + 1]), false));
                continue;
            }
            const DbError error = postgresError(failure, link_->conn, timeout);
            const QByteArray state = sqlState(failure);
            const bool stale = !names[i].isEmpty() && staleStatement(state);
            if (error.kind() == ErrorKind::ConnectionLost) {
                link_->depth = 0;
                throw error;
            }
            if (saved)
                undoStatement();
            if ((state != "42P18" && !stale) || !saved)
                throw error;
            if (stale)
                forgetPrepared(statements[i].sql, true);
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
        setStatementTimeout(timeoutSeconds);
        const bool inTransaction = link_->depth > 0;
        const PgLink::Prepared* prepared = nullptr;
        if (params.bounded && !retryUnprepared)
            prepared = prepare(sql, numbered.text, text, values, inTransaction, params.valuesChoosePlan);
        // A held cursor is materialised whole before its first row and is
        // never planned in parallel: only for a walk that runs other
        // statements between its rows.
        const bool reads = readsThroughCursor(numbered.text);
        const bool throughCursor = !params.bounded && (inTransaction || params.held) && reads;
        // A cursor's query is planned for its values whatever the mode.
        if (prepared && prepared->onePlan)
            usePlanMode(PgLink::PlanMode::OnePlan, inTransaction);
        else if (values.count() > 0 && !throughCursor)
            usePlanMode(PgLink::PlanMode::Default, inTransaction);
        if (throughCursor) {
            if (std::optional<Result> read = openCursor(text, values, inTransaction, timeoutSeconds)) {
                requireStandardStrings();
                return std::move(*read);
            }
            // Not as a cursor: run as it is, which reports a real error.
        } else if (!link_->closing.empty()) {
            closeCursors();
        }
        // Streaming (single-row mode) only where the rows may be many:
        // inside a transaction, for a bounded result and for a statement
        // that writes, the whole result comes in one piece and leaves the
        // connection free.
        const bool streaming = !inTransaction && !params.bounded && reads;
        Sending sending = inTransaction ? sendUnderSavepoint(prepared, text, values)
                                        : Sending{send(prepared, text, values, streaming), true};
        PgResult& result = sending.result;
        if (failed(result.get()) && sending.saved && !prepared && sqlState(result.get()) == "42P18" &&
            values.typeUnknownAsText()) {
            // A value whose type the server can't tell ("? IS NULL"): as text,
            // as the same value written as a literal would have been.
            if (inTransaction)
                undoStatement();
            result.reset();
            sending = inTransaction ? sendUnderSavepoint(nullptr, text, values)
                                    : Sending{send(nullptr, text, values, streaming), true};
        }
        if (failed(result.get())) {
            const DbError error = postgresError(result.get(), link_->conn, timeoutSeconds);
            // A table changed under a prepared statement (or the session lost
            // it): the statement is forgotten and runs once more as text.
            const bool stalePrepared = prepared && staleStatement(sqlState(result.get()));
            result.reset();
            if (error.kind() == ErrorKind::ConnectionLost)
                link_->depth = 0;   // the server has ended the transaction with the session
            if (inTransaction && sending.saved && error.kind() != ErrorKind::ConnectionLost)
                undoStatement();
            if (stalePrepared && sending.saved) {
                forgetPrepared(sql, inTransaction);
                return execStatementOnce(sql, params, timeoutSeconds, true);
            }
            throw error;
        }
        Result out(std::make_unique<PgCursor>(link_, std::move(result), streaming));
        requireStandardStrings();
        return out;
    }

    // The query as a cursor with its first batch, in one round trip (with
    // the CLOSEs owed to the server ahead of it). Nothing when the server
    // would not declare it so; a timeout or a lost session is thrown.
    std::optional<Result> openCursor(const QByteArray& text, const BoundValues& values, bool inTransaction,
                                     int timeoutSeconds)
    {
        const QByteArray name = "qx_c" + QByteArray::number(++link_->cursorCounter);
        const QByteArray declare = "DECLARE " + name +
                                   (inTransaction ? QByteArrayLiteral(" NO SCROLL CURSOR FOR ")
                                                  : QByteArrayLiteral(" NO SCROLL CURSOR WITH HOLD FOR ")) +
                                   text;
        const QByteArray fetch = "FETCH " + QByteArray::number(kCursorBatch) + " FROM " + name;
        const std::vector<QByteArray> closes = link_->takeClosing();
        std::vector<std::vector<Sent>> groups;
        std::vector<Sent> statement;
        if (inTransaction) {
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
        if (inTransaction)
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
            if (inTransaction)
                PgResult(PQexec(link_->conn, "ROLLBACK TO SAVEPOINT qx_stmt; RELEASE SAVEPOINT qx_stmt"));
            // A query that ran out of time or waited on a lock is not run twice.
            if (state == "57014" || state == "55P03")
                throw error;
            return std::nullopt;
        }
        return Result(std::make_unique<PgServerCursor>(link_, name, std::move(results[first + 1]),
                                                       inTransaction ? link_->depth : 0));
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

    // A statement's result, and whether its savepoint was taken (a failure
    // to roll back to); outside a transaction there is none to take.
    struct Sending {
        PgResult result;
        bool saved = false;
    };

    // A statement inside a transaction with its savepoint and the release,
    // in one round trip: the whole result, or the first failure.
    Sending sendUnderSavepoint(const PgLink::Prepared* prepared, const QByteArray& text, const BoundValues& values)
    {
        std::vector<PgResult> results =
            link_->pipelined({{{"SAVEPOINT qx_stmt"},
                                    {text, &values, prepared ? &prepared->name : nullptr},
                                    {"RELEASE SAVEPOINT qx_stmt"}}});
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
        browse_.emplace(*this, links_[0], options.commandTimeoutSeconds);
        edit_.emplace(*this, links_[1], options.commandTimeoutSeconds);
        maxValues_.emplace(*this, links_[2], options.commandTimeoutSeconds);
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
    std::shared_ptr<PgLink> connect(const OpenOptions& options)
    {
        auto link = std::make_shared<PgLink>();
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
        link->openQt = [profile = profile_, options](PgLink& l) { openQtConnection(l, profile, options); };
        return link;
    }

    static void openQtConnection(PgLink& link, const ConnectionProfile& profile, const OpenOptions& options)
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
    std::shared_ptr<PgLink> links_[3];
    std::optional<PgConnection> browse_, edit_, maxValues_;
    std::unique_ptr<BackgroundReader> reader_;
};

} // namespace

std::unique_ptr<Database> openPostgres(const ConnectionProfile& profile, const OpenOptions& options)
{
    return std::make_unique<PgDatabase>(profile, options);
}

} // namespace qx::db::detail
