// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_lock.h"
#include "platform/db/error.h"
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx::db::detail {
namespace {
std::mutex& locksMutex()
{
    static std::mutex m;
    return m;
}
std::map<SessionLock::FileId, std::weak_ptr<SessionLock>>& locks()
{
    static std::map<SessionLock::FileId, std::weak_ptr<SessionLock>> m;
    return m;
}

QString systemError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

QString canonicalName(const QString& databasePath)
{
    const QString name = QFileInfo(databasePath).canonicalFilePath();
    return name.isEmpty() ? databasePath : name;
}

DbError cannotOpen(const QString& databasePath, int err)
{
    return DbError(ErrorKind::Other, QStringLiteral("Nie można otworzyć pliku bazy danych %1: %2")
                                         .arg(databasePath, systemError(err)));
}

DbError inUse(const QString& databasePath)
{
    return DbError(ErrorKind::DatabaseInUse,
                   QStringLiteral("Baza danych %1 jest używana przez inny program. "
                                  "Zamknij tamten program (lub drugie okno QX-Pelto) "
                                  "i spróbuj ponownie.")
                       .arg(databasePath));
}
} // namespace

std::shared_ptr<SessionLock> SessionLock::acquire(const QString& databasePath, bool create)
{
    std::lock_guard guard(locksMutex());
    auto& all = locks();
    const QByteArray native = QFile::encodeName(databasePath);
    // Looked up by stat() first: a descriptor opened and closed again here
    // would drop the fcntl() locks of a session of this process on the file.
    struct stat st {};
    if (::stat(native.constData(), &st) == 0) {
        if (auto it = all.find(FileId{st.st_dev, st.st_ino}); it != all.end())
            if (auto held = it->second.lock())
                return held->shareWith(databasePath);
    }
    // Read-only is enough for flock(); the file may be one the user may not write.
    int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && create)
        fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw cannotOpen(databasePath, errno);
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        throw cannotOpen(databasePath, err);
    }
    const FileId id{st.st_dev, st.st_ino};
    bool releasing = false;   // a holder of this process is closing its lock right now
    if (auto it = all.find(id); it != all.end()) {
        if (auto held = it->second.lock()) {
            // The name now leads to a file held here (it was replaced
            // after the stat() above): keep the descriptor with that lock.
            held->spareFds_.push_back(fd);
            return held->shareWith(databasePath);
        }
        releasing = true;
    }
    int rc = ::flock(fd, LOCK_EX | LOCK_NB);
    for (int attempt = 0; rc != 0 && errno == EWOULDBLOCK && releasing && attempt < 50; ++attempt) {
        ::usleep(10000);
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    }
    if (rc != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            throw inUse(databasePath);
        throw DbError(ErrorKind::Other,
                      QStringLiteral("Nie można zablokować bazy danych %1: %2")
                          .arg(databasePath, systemError(err)));
    }
    std::shared_ptr<SessionLock> lock(new SessionLock(id, canonicalName(databasePath), fd));
    all[id] = lock;
    return lock;
}

std::shared_ptr<SessionLock> SessionLock::shareWith(const QString& databasePath)
{
    if (canonicalName(databasePath) != name_)
        throw inUse(databasePath);
    return shared_from_this();
}

SessionLock::~SessionLock()
{
    for (const int fd : spareFds_)
        ::close(fd);
    ::close(fd_);   // releases the flock
    std::lock_guard guard(locksMutex());
    auto& all = locks();
    if (auto it = all.find(id_); it != all.end() && it->second.expired())
        all.erase(it);
}

} // namespace qx::db::detail
