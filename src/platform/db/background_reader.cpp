// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/background_reader.h"
#include "platform/db/database.h"

namespace qx::db {

BackgroundReader::BackgroundReader(Opener open) : open_(std::move(open)) {}

BackgroundReader::~BackgroundReader()
{
    stop();
}

void BackgroundReader::post(Job job)
{
    std::lock_guard lock(mutex_);
    if (stopping_)
        return;
    jobs_.push_back(std::move(job));
    if (!thread_.joinable())
        thread_ = std::thread([this] { run(); });
    wake_.notify_one();
}

void BackgroundReader::stop()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
        wake_.notify_one();
    }
    if (thread_.joinable())
        thread_.join();
}

void BackgroundReader::run()
{
    std::unique_ptr<Database> database;
    bool tried = false;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        if (!tried) {
            tried = true;
            try {
                database = open_();
            } catch (const std::exception&) {
                database.reset();   // the jobs learn it from the null connection
            }
        }
        Connection* connection = database ? &database->connection(LogicalConnection::Browse) : nullptr;
        try {
            job(connection);
        } catch (...) {
            // A job reports its own failures; nothing may end the thread.
        }
    }
    if (database)
        database->close();
}

} // namespace qx::db
