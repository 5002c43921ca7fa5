// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/run_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx {

namespace {

const QString kBlokada = QStringLiteral(".blokada");
const QString kNotatki = QStringLiteral(".porzucone");
const QString kNowa = QStringLiteral(".nowa");

QString nadrzedny(const QString& katalog)
{
    return katalog.isEmpty() ? QDir::tempPath() : katalog;
}

// The lock is taken on a file of another name and only then renamed to
// ".blokada": a sweep never finds the lock file before it is held.
int zalozBlokade(const QString& folder)
{
    const QByteArray nowa = QFile::encodeName(folder + u'/' + kBlokada + kNowa);
    const int fd = ::open(nowa.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0
        || ::rename(nowa.constData(), QFile::encodeName(folder + u'/' + kBlokada).constData()) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The files a dead run named: each note is a path and a line end, written
// under another name and renamed, so a note is whole or absent.
void usunNazwanePrzez(const QString& folder)
{
    const QDir notatki(folder + u'/' + kNotatki);
    for (const QString& n : notatki.entryList(QDir::Files | QDir::Hidden)) {
        if (n.endsWith(kNowa))
            continue;
        QFile f(notatki.filePath(n));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray tresc = f.read(64 * 1024);
        if (!tresc.endsWith('\n'))
            continue;
        const QFileInfo poczatek(QFile::decodeName(tresc.chopped(1)));
        const QString nazwa = poczatek.fileName();
        if (nazwa.isEmpty() || !poczatek.isAbsolute())
            continue;
        const QDir gdzie = poczatek.absoluteDir();
        for (const QString& plik : gdzie.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (plik.startsWith(nazwa))
                QFile::remove(gdzie.filePath(plik));
    }
}

} // namespace

TFolderTymczasowyPrzebiegu::TFolderTymczasowyPrzebiegu(const QString& katalogNadrzedny)
    : folder_(nadrzedny(katalogNadrzedny) + QStringLiteral("/qxpelto-XXXXXX"))
{
    if (!folder_.isValid() || (blokada_ = zalozBlokade(folder_.path())) < 0)
        throw std::runtime_error("cannot create the private temporary folder");
}

TFolderTymczasowyPrzebiegu::~TFolderTymczasowyPrzebiegu()
{
    folder_.remove();
    ::close(blokada_);
}

QString TFolderTymczasowyPrzebiegu::sciezka() const
{
    return folder_.path() + u'/';
}

QString TFolderTymczasowyPrzebiegu::UsunPoAwarii(const QString& poczatekSciezki)
{
    const QString notatki = folder_.path() + u'/' + kNotatki;
    const QString klucz = QUuid::createUuid().toString(QUuid::Id128);
    const QString nowa = notatki + u'/' + klucz + kNowa;
    if (!QDir().mkpath(notatki))
        return QString();
    QFile f(nowa);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        || f.write(QFile::encodeName(QFileInfo(poczatekSciezki).absoluteFilePath()) + '\n') < 0 || !f.flush()) {
        f.remove();
        return QString();
    }
    f.close();
    if (::rename(QFile::encodeName(nowa).constData(), QFile::encodeName(notatki + u'/' + klucz).constData()) != 0) {
        QFile::remove(nowa);
        return QString();
    }
    return klucz;
}

void TFolderTymczasowyPrzebiegu::Zapomnij(const QString& klucz)
{
    if (!klucz.isEmpty())
        QFile::remove(folder_.path() + u'/' + kNotatki + u'/' + klucz);
}

int UsunPorzuconeFolderyTymczasowe(const QString& katalogNadrzedny)
{
    const QDir katalog(nadrzedny(katalogNadrzedny));
    int usuniete = 0;
    for (const QString& n : katalog.entryList({QStringLiteral("qxpelto-*")}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks)) {
        const QString folder = katalog.filePath(n);
        struct stat st {};
        if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        const int fd = ::open(QFile::encodeName(folder + u'/' + kBlokada).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Held: its run goes on.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            usunNazwanePrzez(folder);
            if (QDir(folder).removeRecursively())
                ++usuniete;
        }
        ::close(fd);
    }
    return usuniete;
}

} // namespace qx
