// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the layer: the lock an SQLite database is held by for a session.
#include <QString>
#include <memory>
#include <vector>
#include <sys/types.h>

namespace qx::db::detail {

// An exclusive flock() on the database file itself, taken before SQLite
// opens it: the file, not the name it is opened by, is what is locked, so a
// symlink or a hard link leads to the same lock. SQLite locks with fcntl(),
// which flock() does not meet. Other programs are refused at once; within
// this process the lock is shared (counted by file), so the program and its
// tests may open one file twice, by one name (symlinks resolved): SQLite
// names the write-ahead log after the name, so a second name of the file (a
// hard link) is refused here too. The lock goes when the last holder releases
// it or the process ends (also by a crash: the kernel releases it).
class SessionLock : public std::enable_shared_from_this<SessionLock> {
public:
    // Throws DbError(DatabaseInUse) with a Polish message when another
    // program holds the database, DbError(Other) when the file cannot be
    // opened. With create the file is made (empty) when there is none.
    static std::shared_ptr<SessionLock> acquire(const QString& databasePath, bool create);
    ~SessionLock();
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

    struct FileId {
        dev_t device;
        ino_t inode;
        auto operator<=>(const FileId&) const = default;
    };

private:
    // This lock for another opening in this process, refused by another name.
    std::shared_ptr<SessionLock> shareWith(const QString& databasePath);

    SessionLock(FileId id, QString name, int fd) : id_(id), name_(std::move(name)), fd_(fd) {}
    FileId id_;
    QString name_;   // the file's name with symlinks resolved
    int fd_;
    // Descriptors of the same file opened while this lock was held: closing
    // one would drop the fcntl() locks SQLite holds on it in this process,
    // so they are closed only with the lock.
    std::vector<int> spareFds_;
};

} // namespace qx::db::detail
