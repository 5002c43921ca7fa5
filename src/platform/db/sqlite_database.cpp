// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded engine: one physical SQLite connection behind every logical
// connection, WAL with synchronous=FULL, a session lock against a second
// program, statement timeouts through the progress handler.
#include "connection_base.h"
#include "platform/db/background_reader.h"
#include "engines.h"
#include "platform/db/procedures.h"
#include "result_source.h"
#include "session_lock.h"
#include "sqlite_errors.h"
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <sqlite3.h>
#include <cmath>
#include <list>
#include <memory>
#include <optional>

namespace qx::db::detail {
namespace {

// Prepared statements kept for their next run: compiling a statement costs
// more than running a short one, lists run the same few reads again and
// again, and a generating loop the same insert. A statement is taken out
// while a cursor reads it.
class StatementCache {
public:
    // The entry leaves the list with the statement, so two open cursors on the same text never
    // share one: the second take() finds nothing and its caller prepares another. When both come
    // back, the list holds that text twice.
    std::optional<QSqlQuery> take(const QString& sql)
    {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == sql) {
                std::optional<QSqlQuery> q(std::move(it->second));
                entries_.erase(it);
                return q;
            }
        }
        return std::nullopt;
    }
    void give(const QString& sql, QSqlQuery&& q, int generation)
    {
        if (generation != generation_)
            return;   // prepared before the schema changed
        entries_.emplace_front(sql, std::move(q));
        // Entries are added at the front, so the one returned longest ago is dropped first.
        while (entries_.size() > kSize)
            entries_.pop_back();
    }
    // The same for a query stepped on the handle itself.
    sqlite3_stmt* takeStepped(const QString& sql)
    {
        for (auto it = stepped_.begin(); it != stepped_.end(); ++it) {
            if (it->first == sql) {
                sqlite3_stmt* st = it->second;
                stepped_.erase(it);
                return st;
            }
        }
        return nullptr;
    }
    // Takes over ownership of st, which is either kept or finalized. The reset ends its read, and
    // clearing the bindings frees the bound copies and keeps old values out of the next run.
    void giveStepped(const QString& sql, sqlite3_stmt* st, int generation)
    {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (generation != generation_) {
            sqlite3_finalize(st);
            return;
        }
        stepped_.emplace_front(sql, st);
        while (stepped_.size() > kSize) {
            sqlite3_finalize(stepped_.back().second);
            stepped_.pop_back();
        }
    }
    // After a schema change, and before the connection closes.
    void clear()
    {
        entries_.clear();
        for (const auto& [sql, st] : stepped_)
            sqlite3_finalize(st);
        stepped_.clear();
        // A statement in use is in neither list and cannot be dropped here. It carries the
        // generation of its time: one marked 3 that comes back after the counter went to 4 is
        // discarded by give() or giveStepped().
        ++generation_;
    }
    int generation() const { return generation_; }
    ~StatementCache() { clear(); }

private:
    // The limit holds for each list on its own, so up to 64 idle statements may be kept.
    static constexpr size_t kSize = 32;
    std::list<std::pair<QString, QSqlQuery>> entries_;   // most recent first
    std::list<std::pair<QString, sqlite3_stmt*>> stepped_;
    int generation_ = 0;
};

// A stepped statement while its rows are read; back to the cache after.
class SteppedStatement {
public:
    SteppedStatement(std::shared_ptr<StatementCache> cache, const QString& sql)
        : cache_(std::move(cache)), sql_(sql), generation_(cache_->generation()), st_(cache_->takeStepped(sql))
    {
    }
    // st_ is still null when nothing was cached and preparing failed; then there is nothing to
    // return. As this is a destructor, the statement also goes back when a row callback or a step
    // error throws.
    ~SteppedStatement()
    {
        if (st_)
            cache_->giveStepped(sql_, st_, generation_);
    }
    // A copy would hand the same statement back twice.
    SteppedStatement(const SteppedStatement&) = delete;
    SteppedStatement& operator=(const SteppedStatement&) = delete;
    // Returned by reference so that prepareAndBindStepped() can store a newly prepared statement
    // here, which the destructor then passes to the cache.
    sqlite3_stmt*& get() { return st_; }

private:
    // Must stay the first member: generation_ and st_ are initialised through cache_, and members
    // are initialised in the order of declaration.
    std::shared_ptr<StatementCache> cache_;
    QString sql_;
    int generation_;
    sqlite3_stmt* st_;
};

// The statement's first word, past blanks and opening brackets.
bool startsWithWord(const QString& sql, QLatin1StringView word)
{
    // SQL comments are not skipped, so a query that begins with one is not recognised and runs
    // through the driver.
    qsizetype i = 0;
    while (i < sql.size() && (sql.at(i).isSpace() || sql.at(i) == u'('))
        ++i;
    const QStringView rest = QStringView(sql).mid(i);
    // The word must end there: "select*" matches "select", "selected" does not.
    return rest.startsWith(word, Qt::CaseInsensitive) &&
           (rest.size() == word.size() || !rest.at(word.size()).isLetterOrNumber());
}

// A query (SELECT or WITH).
bool isQueryText(const QString& sql)
{
    return startsWithWord(sql, QLatin1StringView("select")) || startsWithWord(sql, QLatin1StringView("with"));
}

// A statement whose prepared form may be kept: a query or a row change.
bool isKeptText(const QString& sql)
{
    return isQueryText(sql) || startsWithWord(sql, QLatin1StringView("insert"))
        || startsWithWord(sql, QLatin1StringView("update")) || startsWithWord(sql, QLatin1StringView("delete"));
}

// Eight characters are enough for the longest of the three words. There is no test for the end of
// the word; a false match would only empty the statement cache.
bool changesSchema(const QString& sql)
{
    const QString head = sql.trimmed().left(8).toLower();
    return head.startsWith(QLatin1String("create")) || head.startsWith(QLatin1String("drop")) ||
           head.startsWith(QLatin1String("alter"));
}

// A statement run through the driver: one that writes (its result, if
// any, read forward only); queries are stepped (SteppedCursor).
class SqliteCursor final : public Result::Source {
public:
    // cache: where the prepared statement goes back once the cursor is done.
    SqliteCursor(QSqlQuery&& q, std::weak_ptr<StatementCache> cache = {}, QString sql = {}, int generation = 0)
        : q_(std::move(q)), cache_(std::move(cache)), sql_(std::move(sql)), generation_(generation)
    {
        // The first row is fetched at once, so eof() is right before any call of next(). In the
        // other branch the count has to be read before finish(), after which the query is inactive
        // and reports -1.
        if (q_.isSelect()) {
            columns_ = columnNames(q_.record());
            atEnd_ = !q_.next();
            if (atEnd_)
                q_.finish();
        } else {
            rowsAffected_ = q_.numRowsAffected();
            q_.finish();
        }
    }
    bool eof() const override { return atEnd_; }
    void next() override
    {
        if (atEnd_)
            return;
        // A false result means either the end or a failure. The error is copied first because
        // finish() clears it.
        if (!q_.next()) {
            atEnd_ = true;
            const QSqlError e = q_.lastError();
            q_.finish();
            if (e.isValid())
                throw engineError(ErrorKind::Other, errorText(e), e.nativeErrorCode());
        }
    }
    int columnCount() const override { return int(columns_.size()); }
    QString columnName(int index) const override { return columns_.value(index); }
    QVariant value(int index) const override { return q_.value(index); }
    int rowsAffected() const override { return rowsAffected_; }

    ~SqliteCursor() override
    {
        // lock() gives null when no cache was passed or the cache is already gone; q_ is then
        // simply destroyed with the cursor.
        if (auto cache = cache_.lock()) {
            q_.finish();   // no read transaction stays open for a kept statement
            cache->give(sql_, std::move(q_), generation_);
        }
    }

private:
    QSqlQuery q_;
    std::weak_ptr<StatementCache> cache_;
    QString sql_;
    int generation_ = 0;
    QStringList columns_;
    bool atEnd_ = true;
    int rowsAffected_ = -1;
};

// The handle's last error as a failed statement reports it.
DbError lastError(sqlite3* handle, bool timedOut, int timeoutSeconds)
{
    // Puts the handle's message and extended code into a QSqlError, so that sqliteError() handles
    // failures of stepped statements like those of the driver. It has to run before another call
    // on the handle replaces the message.
    const QSqlError e(QString(), QString::fromUtf8(sqlite3_errmsg(handle)), QSqlError::StatementError,
                      QString::number(sqlite3_extended_errcode(handle)));
    return sqliteError(handle, e, timedOut, timeoutSeconds);
}

// A read-only query stepped on the handle itself, its values taken as the
// driver gives them (whole numbers, reals, texts, blobs; NULL a null text)
// but from SQLite's own UTF-8: the driver has every text of every row
// converted to UTF-16 and copied twice, most of a list page's reading.
class SteppedCursor final : public Result::Source {
public:
    // The caller has already stepped the statement once; row tells whether it now stands on a row
    // or is finished. Stepping again here would lose the first row.
    SteppedCursor(std::unique_ptr<SteppedStatement> statement, bool row)
        : statement_(std::move(statement)), st_(statement_->get()), atEnd_(!row)
    {
        const int n = sqlite3_column_count(st_);
        columns_.reserve(n);
        for (int i = 0; i < n; ++i)
            columns_ << QString::fromUtf8(sqlite3_column_name(st_, i)).remove(u'"');
        if (atEnd_)
            sqlite3_reset(st_);   // no read transaction stays open
    }
    bool eof() const override { return atEnd_; }
    void next() override
    {
        if (atEnd_)
            return;
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW)
            return;
        atEnd_ = true;
        if (rc != SQLITE_DONE) {
            // The error is built before the reset, while the handle still describes this failure.
            // No timeout is reported, because the deadline set by steppedQuery() covered only the
            // first row.
            DbError e = lastError(sqlite3_db_handle(st_), false, 0);
            sqlite3_reset(st_);
            throw e;
        }
        sqlite3_reset(st_);
    }
    int columnCount() const override { return int(columns_.size()); }
    QString columnName(int index) const override { return columns_.value(index); }
    QVariant value(int i) const override
    {
        // After the end the statement has been reset and its columns have no defined values, so a
        // null QVariant is returned without asking SQLite.
        if (atEnd_ || i < 0 || i >= columns_.size())
            return {};
        switch (sqlite3_column_type(st_, i)) {
        case SQLITE_INTEGER:
            return qlonglong(sqlite3_column_int64(st_, i));
        case SQLITE_FLOAT:
            return sqlite3_column_double(st_, i);
        case SQLITE_NULL:
            return QVariant(QMetaType::fromType<QString>());
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st_, i));
            // The bytes are copied, because SQLite's pointer is good only until the next step. For
            // a blob of length zero SQLite gives a null pointer, which makes a null QByteArray.
            return QByteArray(bytes, sqlite3_column_bytes(st_, i));
        }
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
            return QString::fromUtf8(text, sqlite3_column_bytes(st_, i));
        }
        }
    }

private:
    // Declared before st_, which the constructor reads out of it.
    std::unique_ptr<SteppedStatement> statement_;
    sqlite3_stmt* st_;
    QStringList columns_;
    bool atEnd_;
};

// Texts and blobs are copied, as SQLite's pointers do not outlive the function call. NULL becomes
// an invalid QVariant here, unlike in SteppedCursor::value(), which gives a null text.
QVariant fromSqlite(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    // The value first, then its size, as SQLite asks: as two arguments of
    // one call the compiler would choose the order.
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return QString::fromUtf8(text, sqlite3_value_bytes(v));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(v));
        return QByteArray(bytes, sqlite3_value_bytes(v));
    }
    default:
        return QVariant();
    }
}

// Booleans and integers of every width: SQLite's INTEGER.
bool wholeNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

void toSqlite(sqlite3_context* ctx, const QVariant& r)
{
    if (!r.isValid() || r.isNull()) {
        sqlite3_result_null(ctx);
        return;
    }
    if (wholeNumber(r)) {
        sqlite3_result_int64(ctx, r.toLongLong());
        return;
    }
    switch (r.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_result_double(ctx, r.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = r.toByteArray();
        // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because b is destroyed
        // at the end of this block. The same holds for the texts below.
        sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDate: {
        const QByteArray t = r.toDate().toString(Qt::ISODate).toUtf8();
        sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDateTime: {
        // Written with a blank in the middle and whole seconds, while bindValue() writes moments
        // with a "T" and milliseconds.
        const QByteArray t = r.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QByteArray t = r.toString().toUtf8();
        sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

void callScalar(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const auto* f = static_cast<const ScalarFunction*>(sqlite3_user_data(ctx));
    QVariantList args;
    args.reserve(argc);
    for (int i = 0; i < argc; ++i)
        args << fromSqlite(argv[i]);
    // An exception must not pass through SQLite's C code, so it becomes the error of the calling
    // statement. The -1 tells SQLite to measure the message up to its terminating zero.
    try {
        toSqlite(ctx, f->evaluate(args));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// A value bound as the driver binds it: NULLs (null texts and dates too),
// whole numbers, reals, blobs, dates and moments as ISO texts, the rest as text.
int bindValue(sqlite3_stmt* st, int index, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return sqlite3_bind_null(st, index);
    if (wholeNumber(v))
        return sqlite3_bind_int64(st, index, v.toLongLong());
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(st, index, v.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        // In Qt 6 a QVariant holding a null QByteArray does not itself count as null, so the value
        // is tested again.
        return b.isNull() ? sqlite3_bind_null(st, index)
                          : sqlite3_bind_blob(st, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    default: {
        QString t;
        if (v.typeId() == QMetaType::QDate)
            t = v.toDate().toString(Qt::ISODate);
        else if (v.typeId() == QMetaType::QDateTime)
            t = v.toDateTime().toString(Qt::ISODateWithMs);
        else
            t = v.toString();
        // Catches what the first test lets through: a null QString inside a valid QVariant, and an
        // invalid date, whose ISO form is a null string. An empty but non-null text is bound as an
        // empty text.
        if (t.isNull())
            return sqlite3_bind_null(st, index);
        const QByteArray u = t.toUtf8();
        // The length is that of the UTF-8 bytes, which exceeds the number of characters as soon as
        // a text has Polish letters.
        return sqlite3_bind_text(st, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    }
}

// The row a raw statement stands on.
class StatementRow final : public RowView {
public:
    explicit StatementRow(sqlite3_stmt* st) : st_(st), columns_(sqlite3_column_count(st)) {}
    bool isNull(int i) const override { return type(i) == SQLITE_NULL; }
    qint64 integer(int i) const override { return type(i) == SQLITE_NULL ? 0 : sqlite3_column_int64(st_, i); }
    QDate date(int i) const override
    {
        switch (type(i)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            // Julian days begin at noon, so midnight ends in .5: midnight of 2000-01-01 is
            // 2451544.5, and adding 0.5 gives 2451545, the number Qt uses for that day. A whole
            // 2451545 gives the same day, since floor() drops the half.
            return QDate::fromJulianDay(qint64(std::floor(sqlite3_column_double(st_, i) + 0.5)));
        case SQLITE_TEXT: {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
            return isoDate(t, sqlite3_column_bytes(st_, i));
        }
        default:
            return {};
        }
    }
    QString text(int i) const override
    {
        if (type(i) == SQLITE_NULL)
            return {};
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
        return QString::fromUtf8(t, sqlite3_column_bytes(st_, i));
    }

private:
    // An index out of range is treated as NULL, so the readers above return 0 or an empty value
    // and never pass a bad index to SQLite.
    int type(int i) const { return i >= 0 && i < columns_ ? sqlite3_column_type(st_, i) : SQLITE_NULL; }
    sqlite3_stmt* st_;
    int columns_;
};

int progressHandler(void* p);

} // namespace

// The one physical connection and what belongs to it.
struct SqlitePhysical {
    QString qtName;
    QSqlDatabase qdb;
    sqlite3* handle = nullptr;
    // Shared by the three logical connections: 0 is no transaction, 1 an open BEGIN, and each
    // further level a savepoint inside it.
    int depth = 0;
    int savepoints = 0;
    int functionsGeneration = -1;
    // Held by pointer so that the addresses given to SQLite stay the same when the vector grows.
    std::vector<std::unique_ptr<ScalarFunction>> functions;   // what the handle points to
    // Has a meaning only while armed is true.
    std::chrono::steady_clock::time_point deadline;
    bool armed = false;
    // Set by progressHandler() when it stops a statement, so that the error can be told as a
    // timeout and not as some other interruption.
    bool fired = false;
    std::shared_ptr<StatementCache> statements = std::make_shared<StatementCache>();

    // Called before each statement runs, so functions added to the registry later still reach the
    // open handle. A changed generation registers the whole set again from new copies; the earlier
    // copies stay in the vector.
    void syncFunctions()
    {
        auto& registry = FunctionRegistry::instance();
        const int generation = registry.generation();
        if (generation == functionsGeneration)
            return;
        functionsGeneration = generation;
        for (const ScalarFunction& f : registry.all()) {
            functions.push_back(std::make_unique<ScalarFunction>(f));
            const QByteArray name = f.name.toUtf8();
            // SQLITE_DETERMINISTIC promises that equal arguments give equal results, and SQLite
            // may then save calls. A function whose result varies would break that promise.
            sqlite3_create_function_v2(handle, name.constData(), f.argumentCount,
                                       SQLITE_UTF8 | SQLITE_DETERMINISTIC, functions.back().get(),
                                       callScalar, nullptr, nullptr, nullptr);
        }
    }
};

namespace {

// SQLite calls this while a statement runs; a result other than 0 interrupts the statement.
// Without an armed deadline it lets everything go on.
int progressHandler(void* p)
{
    auto* s = static_cast<SqlitePhysical*>(p);
    if (s->armed && std::chrono::steady_clock::now() >= s->deadline) {
        s->fired = true;
        return 1;
    }
    return 0;
}

// Arms the statement deadline for the life of one execution.
class DeadlineScope {
public:
    DeadlineScope(SqlitePhysical& s, int seconds) : s_(s), savedArmed_(s.armed), savedDeadline_(s.deadline)
    {
        s_.fired = false;
        if (seconds > 0) {
            const auto d = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
            // In nested scopes the earlier deadline wins: with 5 seconds left outside, an inner
            // limit of 30 leaves those 5 in force. With 0 seconds nothing is armed here, but an
            // outer deadline goes on counting.
            if (!s_.armed || d < s_.deadline)
                s_.deadline = d;
            s_.armed = true;
        }
    }
    ~DeadlineScope()
    {
        // Also puts back what an error path switched off by setting armed to false.
        s_.armed = savedArmed_;
        s_.deadline = savedDeadline_;
    }
private:
    SqlitePhysical& s_;
    bool savedArmed_;
    std::chrono::steady_clock::time_point savedDeadline_;
};

class SqliteDatabase;

// A logical connection with no session of its own: it works on the SqlitePhysical it is given, so
// a transaction begun through one such connection encloses the statements of the others on it.
class SqliteConnection final : public ConnectionBase {
public:
    SqliteConnection(Database& db, SqlitePhysical& phys, int timeout) : ConnectionBase(db, timeout), s_(phys) {}

    Engine engine() const override { return Engine::SQLite; }
    bool isOpen() const override { return s_.handle != nullptr; }
    QSqlDatabase& qt() override { return s_.qdb; }
    int transactionDepth() const override { return s_.depth; }

    void begin() override
    {
        // IMMEDIATE takes the write lock at the start, so a busy database shows here and not at
        // the first write. Deeper levels are named after the current depth: at depth 1 the
        // savepoint is qx_t1, at depth 2 qx_t2. The depth grows only after the statement
        // succeeded.
        if (s_.depth == 0)
            run(QStringLiteral("BEGIN IMMEDIATE"));
        else
            run(QStringLiteral("SAVEPOINT qx_t%1").arg(s_.depth));
        ++s_.depth;
    }

    void commit() override
    {
        requireTransaction("commit");
        if (s_.depth == 1) {
            try {
                run(QStringLiteral("COMMIT"));
            } catch (...) {
                // A failed COMMIT can leave the transaction open; the depth then stays 1 and the
                // caller can still roll back. Autocommit being on again means SQLite has ended the
                // transaction itself.
                if (sqlite3_get_autocommit(s_.handle))
                    s_.depth = 0;
                throw;
            }
        } else {
            // At depth 3 the innermost savepoint is qx_t2, the one begin() made at depth 2.
            run(QStringLiteral("RELEASE SAVEPOINT qx_t%1").arg(s_.depth - 1));
        }
        --s_.depth;
    }

    void rollback() override
    {
        requireTransaction("rollback");
        if (s_.depth == 1) {
            // Lowered first, so the depth is 0 even if ROLLBACK throws. SQLite may have ended the
            // transaction after an earlier error, and a ROLLBACK without one would fail, hence the
            // autocommit test.
            s_.depth = 0;
            if (!sqlite3_get_autocommit(s_.handle))
                run(QStringLiteral("ROLLBACK"));
            return;
        }
        --s_.depth;
        run(QStringLiteral("ROLLBACK TO SAVEPOINT qx_t%1").arg(s_.depth));
        // ROLLBACK TO undoes the changes but leaves the savepoint itself in place; only RELEASE
        // removes it.
        run(QStringLiteral("RELEASE SAVEPOINT qx_t%1").arg(s_.depth));
    }

    Result lockRow(const QString& table, const QString& keyColumn, const QVariant& key,
                   int /*lockTimeoutSeconds*/) override
    {
        requireTransaction("lockRow");
        // The session holds the only writer (BEGIN IMMEDIATE): reading the row is enough.
        return execStatement(rowSelect(table, keyColumn), Params(QVariantList{key}), commandTimeout());
    }

protected:
    Result execStatement(const QString& sql, const Params& params, int timeoutSeconds) override
    {
        if (!s_.handle)
            throw DbError(ErrorKind::ConnectionLost,
                          QStringLiteral("Baza danych jest już zamknięta."));
        refuseNul(sql, params);
        s_.syncFunctions();
        // Queries that only read are answered here. A WITH that turns out to write gets nullopt
        // and goes on through the driver below.
        if (isQueryText(sql))
            if (std::optional<Result> r = steppedQuery(sql, params, timeoutSeconds))
                return std::move(*r);
        const bool keep = isKeptText(sql);
        // The idle statements are dropped before the change runs; those still in use are refused
        // later by their generation.
        if (!keep && changesSchema(sql))
            s_.statements->clear();
        std::optional<QSqlQuery> kept = keep ? s_.statements->take(sql) : std::nullopt;
        QSqlQuery q = kept ? std::move(*kept) : QSqlQuery(s_.qdb);
        DeadlineScope deadline(s_, timeoutSeconds);
        bool ok;
        // Still true after the move above: the optional keeps its moved-from value, so it goes on
        // telling whether q came from the cache.
        if (kept) {
            ok = prepareAndBind(q, sql, params, false) && q.exec();
        } else {
            q.setForwardOnly(true);
            // A text to be kept is prepared even without parameters, because a prepared query is
            // what the cache can run again; other texts are executed directly.
            if (params.named.isEmpty() && params.positional.isEmpty())
                ok = keep ? q.prepare(sql) && q.exec() : q.exec(sql);
            else
                ok = prepareAndBind(q, sql, params) && q.exec();
        }
        if (!ok) {
            s_.armed = false;   // the error's own look-ups must not be interrupted
            const QSqlError failure = q.lastError();
            // An interrupted write (a timeout) and some I/O errors end the whole transaction.
            if (s_.depth > 0 && sqlite3_get_autocommit(s_.handle))
                s_.depth = 0;
            DbError error = sqliteError(s_.handle, failure, s_.fired, timeoutSeconds);
            if (error.kind() == ErrorKind::ForeignKey) {
                // SQLite's message does not say which foreign key was violated, so
                // violatedForeignKey() also gets a way to run the statement again. If it finds no
                // name, the first error is thrown as it is.
                const QString name = violatedForeignKey(s_.handle, sql, [&] {
                    QSqlQuery again(s_.qdb);
                    again.setForwardOnly(true);
                    if (params.named.isEmpty() && params.positional.isEmpty())
                        again.exec(sql);
                    else if (prepareAndBind(again, sql, params))
                        again.exec();
                });
                if (!name.isEmpty())
                    error = engineError(ErrorKind::ForeignKey, errorText(failure), error.nativeCode(), name);
            }
            throw error;
        }
        // The cursor takes the statement along and returns it to the cache when it is destroyed,
        // so a long-lived Result keeps it out of use by others.
        if (keep)
            return Result(std::make_unique<SqliteCursor>(std::move(q), s_.statements, sql, s_.statements->generation()));
        return Result(std::make_unique<SqliteCursor>(std::move(q)));
    }

    // A query stepped on the handle itself: the driver would turn every
    // column of every row into a QVariant as it steps.
    void forEachRowOf(const QString& sql, const Params& params, const std::function<void(const RowView&)>& row,
                      int timeoutSeconds) override
    {
        if (!isQueryText(sql)) {
            ConnectionBase::forEachRowOf(sql, params, row, timeoutSeconds);
            return;
        }
        if (!s_.handle)
            throw DbError(ErrorKind::ConnectionLost,
                          QStringLiteral("Baza danych jest już zamknięta."));
        refuseNul(sql, params);
        checkParameters(sql, params);
        s_.syncFunctions();
        DeadlineScope deadline(s_, timeoutSeconds);
        SteppedStatement statement(s_.statements, sql);
        sqlite3_stmt*& st = statement.get();
        prepareAndBindStepped(st, sql, params, timeoutSeconds);
        // Built only after preparing, since st may be null before that. The one view serves all
        // rows and shows whichever row the statement stands on, so a callback must copy what it
        // wants to keep.
        const StatementRow view(st);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            row(view);
        // fail() reads the handle's error before the destructor of statement resets it during
        // unwinding.
        if (rc != SQLITE_DONE)
            fail(timeoutSeconds);
    }

private:
    // The 0 sets no deadline of its own for transaction statements.
    void run(const QString& sql) { execStatement(sql, {}, 0); }
    // The handle's last error, as a failed statement reports it.
    [[noreturn]] void fail(int timeoutSeconds)
    {
        // Disarmed so that look-ups made while the error is built are not interrupted; fired stays
        // as it was and still tells a timeout.
        s_.armed = false;
        if (s_.depth > 0 && sqlite3_get_autocommit(s_.handle))
            s_.depth = 0;
        throw lastError(s_.handle, s_.fired, timeoutSeconds);
    }

    // `st` prepared once (kept by the cache after) and the values bound by
    // name or position.
    void prepareAndBindStepped(sqlite3_stmt*& st, const QString& sql, const Params& params, int timeoutSeconds)
    {
        if (!st) {
            const QByteArray text = sql.toUtf8();
            // The PERSISTENT flag tells SQLite that the statement will be kept for a long time. On
            // success st refers into the SteppedStatement, which owns it from then on.
            const int prepared = sqlite3_prepare_v3(s_.handle, text.constData(), int(text.size()),
                                                    SQLITE_PREPARE_PERSISTENT, &st, nullptr);
            if (prepared != SQLITE_OK || !st)
                fail(timeoutSeconds);
        }
        int positional = 0;
        for (int i = 1, n = sqlite3_bind_parameter_count(st); i <= n; ++i) {
            const char* name = sqlite3_bind_parameter_name(st, i);
            QVariant value;
            if (!name || name[0] == '?') {
                // Parameters without a name take the positional values in turn. value() gives an
                // invalid QVariant past the end of the list, and that is bound as NULL.
                value = params.positional.value(positional++);
            } else {
                // The name comes with its prefix character, which is skipped. The caller's map may
                // hold the key with or without a colon: for ":id" first "id" is looked up, then
                // ":id".
                const QString key = QString::fromUtf8(name + 1);
                auto it = params.named.constFind(key);
                if (it == params.named.constEnd())
                    it = params.named.constFind(u':' + key);
                if (it != params.named.constEnd())
                    value = *it;
            }
            if (bindValue(st, i, value) != SQLITE_OK)
                fail(timeoutSeconds);
        }
    }

    // A read-only query as a stepped cursor, its first row read under the
    // deadline; none for a statement that writes (its errors name the
    // violated key through the driver's path).
    std::optional<Result> steppedQuery(const QString& sql, const Params& params, int timeoutSeconds)
    {
        checkParameters(sql, params);
        DeadlineScope deadline(s_, timeoutSeconds);
        auto statement = std::make_unique<SteppedStatement>(s_.statements, sql);
        sqlite3_stmt*& st = statement->get();
        prepareAndBindStepped(st, sql, params, timeoutSeconds);
        // Asked before the first step, so nothing has been changed yet when the text is passed on
        // to the driver. The prepared statement goes back to the cache.
        if (!sqlite3_stmt_readonly(st))
            return std::nullopt;
        // Stepping here brings a query's first errors and its timeout out of the execute call
        // itself and not out of a later next().
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            fail(timeoutSeconds);
        return Result(std::make_unique<SteppedCursor>(std::move(statement), rc == SQLITE_ROW));
    }
    SqlitePhysical& s_;
};

class SqliteDatabase final : public Database {
public:
    SqliteDatabase(const ConnectionProfile& profile, const OpenOptions& options)
        : profile_(profile),
          browse_(*this, phys_, options.commandTimeoutSeconds),
          edit_(*this, phys_, options.commandTimeoutSeconds),
          maxValues_(*this, phys_, options.commandTimeoutSeconds)
    {
        const QFileInfo info(profile.sqlitePath);
        const QDir folder = info.absoluteDir();
        if (!folder.exists())
            throw DbError(ErrorKind::FileMissing,
                          QStringLiteral("Folder bazy danych %1 nie istnieje.").arg(folder.path()));
        // Only the folder is resolved, because the file itself may not exist yet.
        const QString path = folder.canonicalPath() + u'/' + info.fileName();
        if (!QFileInfo::exists(path) && !options.createIfMissing)
            throw DbError(ErrorKind::FileMissing,
                          QStringLiteral("Plik bazy danych %1 nie istnieje.").arg(path));
        lock_ = SessionLock::acquire(path, options.createIfMissing);

        phys_.qtName = uniqueConnectionName("sqlite");
        phys_.qdb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), phys_.qtName);
        phys_.qdb.setDatabaseName(path);
        if (!phys_.qdb.open()) {
            const QSqlError e = phys_.qdb.lastError();
            cleanup();
            throw DbError(ErrorKind::Other,
                          QStringLiteral("Nie można otworzyć pliku bazy danych %1: %2")
                              .arg(path, errorText(e)));
        }
        const QVariant h = phys_.qdb.driver()->handle();
        // The driver hands out its handle inside a QVariant; the type name is compared before the
        // contents are read as an sqlite3 pointer.
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
            phys_.handle = *static_cast<sqlite3* const*>(h.constData());
        if (!phys_.handle) {
            cleanup();
            throw DbError(ErrorKind::Other, QStringLiteral("Sterownik SQLite nie udostępnia połączenia."));
        }
        // Extended codes tell the kinds of failure apart: a violated foreign key is 787 and not
        // just the general constraint code 19.
        sqlite3_extended_result_codes(phys_.handle, 1);
        sqlite3_busy_timeout(phys_.handle, options.busyTimeoutMs);
        // The deadline is looked at about every 1000 steps of SQLite's virtual machine, so a
        // statement can run slightly past it.
        sqlite3_progress_handler(phys_.handle, 1000, progressHandler, &phys_);
        try {
            Result mode = edit_.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            if (mode.eof() || mode.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
                throw DbError(ErrorKind::Other,
                              QStringLiteral("Nie można włączyć trybu WAL dla bazy danych %1.").arg(path));
            edit_.exec(QStringLiteral("PRAGMA synchronous=FULL"));
            // This is a setting of the connection and is not stored in the file, so it is made at
            // every opening.
            edit_.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
            // The lists' locate statements materialise a row or two; behind the
            // temporary-file pager that cost a fifth of the whole statement.
            // (Large sorts then grow in memory instead of a temporary file.)
            edit_.exec(QStringLiteral("PRAGMA temp_store=MEMORY"));
        } catch (const DbError& e) {
            cleanup();
            if (e.nativeCode().toInt() == SQLITE_NOTADB)
                throw DbError(ErrorKind::Other,
                              QStringLiteral("Plik %1 nie jest bazą danych programu.").arg(path),
                              e.nativeCode());
            throw;
        }
        // The reader opens a second session on the same file. backgroundSession keeps that one
        // from making a reader of its own, which would go on without end. It gets the resolved
        // path, so SessionLock sees the same name and shares the lock.
        if (!options.backgroundSession) {
            ConnectionProfile again = profile;
            again.sqlitePath = path;
            OpenOptions o = options;
            o.createIfMissing = false;
            o.backgroundSession = true;
            reader_ = std::make_unique<BackgroundReader>([again, o] { return Database::open(again, o); });
        }
    }

    ~SqliteDatabase() override { cleanup(); }

    BackgroundReader* backgroundReader() override { return reader_.get(); }

    Engine engine() const override { return Engine::SQLite; }
    const ConnectionProfile& profile() const override { return profile_; }

    Connection& connection(LogicalConnection which) override
    {
        switch (which) {
        case LogicalConnection::Browse:
            return browse_;
        case LogicalConnection::Edit:
            return edit_;
        case LogicalConnection::MaxValues:
            return maxValues_;
        }
        return edit_;
    }

    Connection& route(LogicalConnection which) override
    {
        if (which == LogicalConnection::Browse && edit_.inTransaction())
            return edit_;
        return connection(which);
    }

    int schemaVersion() override
    {
        // COUNT returns one row even when the table is missing, so value(0) can be read without
        // testing eof().
        Result t = edit_.exec(QStringLiteral(
            "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'QX_SCHEMA_VERSION' COLLATE NOCASE"));
        return readSchemaVersion(edit_, t.value(0).toInt() > 0);
    }

    void close() override { cleanup(); }

private:
    // Runs after a failed opening, from close() and from the destructor. The name is cleared at
    // the end of the block, so a second call skips the closing.
    void cleanup()
    {
        reader_.reset();   // its session closes before the lock goes
        if (!phys_.qtName.isEmpty()) {
            if (phys_.handle && phys_.depth > 0 && !sqlite3_get_autocommit(phys_.handle)) {
                // A plain query is used in place of run(), which throws on failure; this code also
                // runs from the destructor.
                QSqlQuery q(phys_.qdb);
                q.exec(QStringLiteral("ROLLBACK"));
            }
            phys_.depth = 0;
            phys_.statements->clear();
            if (phys_.handle)
                sqlite3_progress_handler(phys_.handle, 0, nullptr, nullptr);
            // From here isOpen() is false, and the logical connections answer further statements
            // with ConnectionLost.
            phys_.handle = nullptr;
            phys_.qdb.close();
            // removeDatabase() expects that no QSqlDatabase object still refers to the connection,
            // so this one is replaced first.
            phys_.qdb = QSqlDatabase();
            QSqlDatabase::removeDatabase(phys_.qtName);
            phys_.qtName.clear();
        }
        // Released last: closing its descriptors while SQLite still had the file open would drop
        // SQLite's own fcntl() locks.
        lock_.reset();
    }

    ConnectionProfile profile_;
    // Declared before the connections that hold references to it, so it is destroyed after them.
    SqlitePhysical phys_;
    std::shared_ptr<SessionLock> lock_;
    SqliteConnection browse_, edit_, maxValues_;
    std::unique_ptr<BackgroundReader> reader_;
};

} // namespace

std::unique_ptr<Database> openSqlite(const ConnectionProfile& profile, const OpenOptions& options)
{
    return std::make_unique<SqliteDatabase>(profile, options);
}

} // namespace qx::db::detail

namespace qx::db {

// For a handle that no SqlitePhysical looks after. It gets the functions registered at this
// moment; later additions do not follow.
void RegisterFunctionsOn(sqlite3* handle)
{
    for (const ScalarFunction& f : FunctionRegistry::instance().all()) {
        const QByteArray name = f.name.toUtf8();
        // Each function gets its own heap copy, which SQLite frees through the last argument when
        // the function is replaced, when the handle closes, or when this registration fails.
        // syncFunctions() passes no such callback, because there the vector owns the copies.
        sqlite3_create_function_v2(handle, name.constData(), f.argumentCount, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   new ScalarFunction(f), detail::callScalar, nullptr, nullptr,
                                   [](void* p) { delete static_cast<ScalarFunction*>(p); });
    }
}

} // namespace qx::db
