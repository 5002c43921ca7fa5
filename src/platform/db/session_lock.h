// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the layer: the lock an SQLite database is held by for a session.
#include <QString>
#include <memory>

namespace qx::db::detail {

// An exclusive flock() on "<database file>.lock", taken before SQLite opens
// the file. Other programs are refused at once; within this process the lock
// is shared (counted), so the program and its tests may open one file twice.
// The lock goes when the last holder releases it or the process ends (also
// by a crash: the kernel releases it).
class SessionLock {
public:
    // Throws DbError(DatabaseInUse) with a Polish message when another
    // program holds the database, DbError(Other) when no lock file can be made.
    static std::shared_ptr<SessionLock> acquire(const QString& databasePath);
    ~SessionLock();
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

private:
    SessionLock(QString key, int fd) : key_(std::move(key)), fd_(fd) {}
    QString key_;
    int fd_;
};

} // namespace qx::db::detail
