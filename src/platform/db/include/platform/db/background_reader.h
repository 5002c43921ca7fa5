// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace qx::db {

class Database;

// A reading session of its own on a thread of its own, for work that must
// not hold up the window's thread (counting a long list, sampling its keys).
// It sees what is committed: on SQLite a second connection to the file
// beside the session's writer (WAL), on PostgreSQL a server session of its
// own. The session opens with the first job and closes with the reader.
//
// Jobs run one at a time in the order they were posted. A job gets the
// session's connection, or nullptr when the session could not be opened; it
// catches its own errors and hands its answer back to the thread it came
// from itself (QMetaObject::invokeMethod with a queued call).
class BackgroundReader {
public:
    using Job = std::function<void(Connection*)>;
    using Opener = std::function<std::unique_ptr<Database>()>;

    explicit BackgroundReader(Opener open);
    ~BackgroundReader();   // waits for the running job, drops the others
    BackgroundReader(const BackgroundReader&) = delete;
    BackgroundReader& operator=(const BackgroundReader&) = delete;

    void post(Job job);
    // Drops the jobs not started yet and waits for the running one.
    void stop();

private:
    void run();

    Opener open_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace qx::db
