// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/grid/row_stream.h"
#include "core/data/connection.h"
#include "platform/db/background_reader.h"
#include "platform/db/database.h"
#include <QCoreApplication>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace qx {

namespace {

constexpr size_t kBatch = 200;
// Batches read ahead: with the one being read and the one being written,
// about a thousand rows at most are in memory, however long the list.
constexpr size_t kAhead = 2;

QVariantList valuesOf(const qx::db::Result& r, int n)
{
    QVariantList values;
    values.reserve(n);
    for (int i = 0; i < n; ++i)
        values << r.value(i);
    return values;
}

// The batches on their way from the reader to the window's thread.
struct Batches {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::vector<QVariantList>> ready;
    bool done = false;
    bool noSession = false;   // the reader could not open its session
    bool stop = false;        // the window's side went away
    std::exception_ptr error;
};

void readInto(Batches& b, qx::db::Connection& c, const QString& sql, const qx::db::Params& params)
{
    {
        std::lock_guard lock(b.mutex);
        if (b.stop)
            return;   // given up before it began: nothing read
    }
    // The rows wait for the window's side, which may take minutes over
    // them (a long list printed): that is not the statement running long.
    constexpr int bezLimituCzasu = 0;
    auto r = c.exec(sql, params, bezLimituCzasu);
    std::vector<QVariantList> batch;
    for (const int n = r.columnCount(); !r.eof(); r.next()) {
        batch.push_back(valuesOf(r, n));
        if (batch.size() < kBatch)
            continue;
        std::unique_lock lock(b.mutex);
        b.changed.wait(lock, [&] { return b.stop || b.ready.size() < kAhead; });
        if (b.stop)
            return;
        b.ready.push_back(std::move(batch));
        batch.clear();
        b.changed.notify_all();
    }
    std::lock_guard lock(b.mutex);
    if (!batch.empty())
        b.ready.push_back(std::move(batch));
}

bool streamHere(TConnection& connection, const QString& sql, qx::db::Params params,
                const std::function<bool(const QVariantList&)>& row, const std::function<bool()>& cancelled)
{
    // Statements of the event loop (a page painted) run between the rows.
    params.held = true;
    auto r = connection.Execute(sql, params);
    size_t n = 0;
    for (const int columns = r.columnCount(); !r.eof(); r.next()) {
        if (!row(valuesOf(r, columns)))
            return false;
        if (++n % kBatch == 0) {
            QCoreApplication::processEvents();
            if (cancelled && cancelled())
                return false;
        }
    }
    return true;
}

} // namespace

bool StreamRows(TConnection& connection, const QString& sql, const qx::db::Params& params,
                const std::function<bool(const QVariantList&)>& row, const std::function<bool()>& cancelled)
{
    qx::db::BackgroundReader* reader = nullptr;
    if (QCoreApplication::instance()) {
        qx::db::Connection& c = connection.Physical();
        if (!c.inTransaction())
            reader = c.database().backgroundReader();
    }
    if (!reader)
        return streamHere(connection, sql, params, row, cancelled);
    auto b = std::make_shared<Batches>();
    // A job the reader drops unrun (its session closing) ends the wait too.
    std::shared_ptr<void> dropped(nullptr, [b](void*) {
        std::lock_guard lock(b->mutex);
        if (!b->done) {
            b->error = std::make_exception_ptr(std::runtime_error("Odczyt w tle przerwany"));
            b->done = true;
            b->changed.notify_all();
        }
    });
    reader->post([b, sql, params, dropped = std::move(dropped)](qx::db::Connection* c) {
        try {
            if (c)
                readInto(*b, *c, sql, params);
        } catch (...) {
            std::lock_guard lock(b->mutex);
            b->error = std::current_exception();
        }
        std::lock_guard lock(b->mutex);
        b->noSession = !c;
        b->done = true;
        b->changed.notify_all();
    });
    // However this side ends, the reader stops waiting for room.
    struct Stop {
        Batches& b;
        ~Stop()
        {
            std::lock_guard lock(b.mutex);
            b.stop = true;
            b.changed.notify_all();
        }
    } stop{*b};
    for (;;) {
        std::vector<QVariantList> batch;
        {
            std::unique_lock lock(b->mutex);
            b->changed.wait_for(lock, std::chrono::milliseconds(10), [&] { return !b->ready.empty() || b->done; });
            if (!b->ready.empty()) {
                batch = std::move(b->ready.front());
                b->ready.pop_front();
                b->changed.notify_all();
            } else if (b->done) {
                if (b->error)
                    std::rethrow_exception(b->error);
                if (b->noSession)
                    return streamHere(connection, sql, params, row, cancelled);
                return true;
            }
        }
        // Waiting or written: the window's events between the batches.
        for (const QVariantList& values : batch) {
            if (!row(values))
                return false;
        }
        QCoreApplication::processEvents();
        if (cancelled && cancelled())
            return false;
    }
}

} // namespace qx
