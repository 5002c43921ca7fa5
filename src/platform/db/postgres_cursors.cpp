// SPDX-License-Identifier: GPL-3.0-or-later
#include "postgres_cursors.h"
#include "postgres_errors.h"
#include "result_source.h"
#include "platform/db/connection.h"
#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace qx::db::detail::pg {

// What both kinds of result share: the columns as the server described them,
// and the rows taken into memory once the session is needed for other work.
class PgSource : public Result::Source {
public:
    int columnCount() const override { return int(columns_.size()); }
    QString columnName(int index) const override
    {
        return index >= 0 && index < int(columns_.size()) ? columns_[size_t(index)].name : QString();
    }

protected:
    QVariantList rowOf(const PGresult* r, int row) const
    {
        QVariantList values;
        values.reserve(qsizetype(columns_.size()));
        for (int i = 0; i < int(columns_.size()); ++i)
            values << valueOf(r, row, i, columns_[size_t(i)].type);
        return values;
    }

    // The next held row becomes the current one; false when none is left.
    bool nextInMemory()
    {
        if (rows_.empty())
            return false;
        current_ = std::move(rows_.front());
        rows_.pop_front();
        return true;
    }

    std::vector<Column> columns_;
    bool fromMemory_ = false;
    QVariantList current_;
    std::deque<QVariantList> rows_;
};

class PgCursor final : public PgSource {
public:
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
            if (!nextInMemory()) {
                atEnd_ = true;
                if (pendingError_)
                    throw *pendingError_;
            }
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
        if (error) {
            link_->failed(error->message());
            throw *error;
        }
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
        current_ = rowOf(result_.get(), 0);
        for (;;) {
            result_.reset(PQgetResult(link_->conn));
            const ExecStatusType status = result_ ? PQresultStatus(result_.get()) : PGRES_FATAL_ERROR;
            if (status == PGRES_SINGLE_TUPLE) {
                rows_.push_back(rowOf(result_.get(), 0));
                continue;
            }
            if (status != PGRES_TUPLES_OK)
                pendingError_ = postgresError(result_.get(), link_->conn, 0);
            break;
        }
        result_.reset();
        link_->drain();
        fromMemory_ = true;
        if (pendingError_)
            link_->failed(pendingError_->message());
    }

private:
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
    std::optional<DbError> pendingError_;
};

void PgLink::settle()
{
    if (streaming)
        streaming->buffer();
}

// An unbounded query read through a cursor on the server, kCursorBatch
// rows at a time: between batches the session is free for other statements
// and the client holds one batch. Outside a transaction the cursor is
// declared WITH HOLD (the server keeps its rows past the implicit commit);
// inside one it lives as long as the transaction, and a transaction's end
// takes its remaining rows into memory first. Inside a transaction a batch
// is fetched under a savepoint only where the caller says it may fail.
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
            atEnd_ = !nextInMemory();
            if (atEnd_ && pendingError_)
                throw *std::exchange(pendingError_, std::nullopt);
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
        try {
            for (; !atEnd_; next())
                rows.push_back(rowOf(batch_.get(), row_));
        } catch (const DbError& e) {
            // What could not be read is told where the rows end.
            pendingError_ = e;
        }
        fromMemory_ = true;
        rows_ = std::move(rows);
        atEnd_ = !nextInMemory();
        release();
    }

private:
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
        if (link_->aborted()) {
            atEnd_ = true;
            batch_.reset();
            release();
            throw abortedTransactionError(link_->abortCause);
        }
        const QByteArray fetch = "FETCH " + QByteArray::number(kCursorBatch) + " FROM " + name_;
        const bool inTransaction = link_->depth > 0;
        const bool saved = inTransaction && StatementsMayFail::active();
        // Alone, not in a pipeline, unless under a savepoint: libpq carries
        // the single-row mode of a stream read before into the first
        // statement of a pipeline, which would give one row for the batch.
        std::vector<PgResult> results;
        if (saved)
            results = link_->pipelined({{{"SAVEPOINT qx_stmt"}, {fetch}, {"RELEASE SAVEPOINT qx_stmt"}}});
        else
            results.emplace_back(PQexec(link_->conn, fetch.constData()));
        const size_t at = saved ? 1 : 0;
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
            } else if (saved) {
                PgResult undo(PQexec(link_->conn, "ROLLBACK TO SAVEPOINT qx_stmt; RELEASE SAVEPOINT qx_stmt"));
            } else {
                link_->failed(error.message());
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
    bool dies_ = false;
    std::optional<DbError> pendingError_;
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

Result statementResult(std::shared_ptr<PgLink> link, PgResult first, bool streaming)
{
    return Result(std::make_unique<PgCursor>(std::move(link), std::move(first), streaming));
}

Result serverCursorResult(std::shared_ptr<PgLink> link, QByteArray name, PgResult first, int depth)
{
    return Result(std::make_unique<PgServerCursor>(std::move(link), std::move(name), std::move(first), depth));
}

} // namespace qx::db::detail::pg
