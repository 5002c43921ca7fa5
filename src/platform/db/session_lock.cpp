// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_lock.h"
#include "platform/db/error.h"
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace qx::db::detail {
namespace {
std::mutex& locksMutex()
{
    static std::mutex m;
    return m;
}
std::map<QString, std::weak_ptr<SessionLock>>& locks()
{
    static std::map<QString, std::weak_ptr<SessionLock>> m;
    return m;
}
} // namespace

std::shared_ptr<SessionLock> SessionLock::acquire(const QString& databasePath)
{
    std::lock_guard guard(locksMutex());
    auto& all = locks();
    bool releasing = false;   // a holder of this process is closing its lock right now
    if (auto it = all.find(databasePath); it != all.end()) {
        if (auto held = it->second.lock())
            return held;
        releasing = true;
    }
    const QString lockPath = databasePath + QStringLiteral(".lock");
    const QByteArray native = QFile::encodeName(lockPath);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw DbError(ErrorKind::Other,
                      QStringLiteral("Nie można utworzyć pliku blokady bazy danych %1: %2")
                          .arg(lockPath, QString::fromLocal8Bit(std::strerror(errno))));
    int rc = ::flock(fd, LOCK_EX | LOCK_NB);
    for (int attempt = 0; rc != 0 && errno == EWOULDBLOCK && releasing && attempt < 50; ++attempt) {
        ::usleep(10000);
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    }
    if (rc != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            throw DbError(ErrorKind::DatabaseInUse,
                          QStringLiteral("Baza danych %1 jest używana przez inny program. "
                                         "Zamknij tamten program (lub drugie okno QX-Pelto) "
                                         "i spróbuj ponownie.")
                              .arg(databasePath));
        throw DbError(ErrorKind::Other,
                      QStringLiteral("Nie można zablokować bazy danych %1: %2")
                          .arg(databasePath, QString::fromLocal8Bit(std::strerror(err))));
    }
    std::shared_ptr<SessionLock> lock(new SessionLock(databasePath, fd));
    all[databasePath] = lock;
    return lock;
}

SessionLock::~SessionLock()
{
    ::close(fd_);   // releases the flock
    std::lock_guard guard(locksMutex());
    auto& all = locks();
    if (auto it = all.find(key_); it != all.end() && it->second.expired())
        all.erase(it);
}

} // namespace qx::db::detail
