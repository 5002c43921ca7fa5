// SPDX-License-Identifier: GPL-3.0-or-later
#include "process.h"

#include "core/messages/emess_out.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx::archive {

namespace {

const QString kZrzutNieudany = QStringLiteral("Archiwum nie zostało sporządzone");

QString escape(const QString& s)
{
    QString w = s;
    w.replace(u'\\', QStringLiteral("\\\\"));
    w.replace(u':', QStringLiteral("\\:"));
    return w;
}

// The password file of one run of a child: a file in memory (memfd) that
// never reaches a disk and is gone with the last process holding it, even
// one killed. The child alone inherits it and reads it as /dev/fd/N.
class PlikHasel {
public:
    PlikHasel(const qx::db::ConnectionProfile& p, const QString& haslo, TBledyArchiwizatora& bledy)
        : fd_(::memfd_create("pgpass", MFD_CLOEXEC))
    {
        const QByteArray linia = (QStringLiteral("*:*:*:") + escape(p.user) + u':' + escape(haslo) + u'\n').toUtf8();
        bool ok = fd_ >= 0 && ::fchmod(fd_, 0600) == 0;
        for (qsizetype zapisane = 0; ok && zapisane < linia.size();) {
            const ssize_t n = ::write(fd_, linia.constData() + zapisane, size_t(linia.size() - zapisane));
            ok = n > 0;
            zapisane += n;
        }
        if (!ok) {
            bledy.DodajErrno(errno);
            if (fd_ >= 0)
                ::close(fd_);
            throw BladArchiwizatora(kZrzutNieudany);
        }
    }
    ~PlikHasel() { ::close(fd_); }
    PlikHasel(const PlikHasel&) = delete;
    PlikHasel& operator=(const PlikHasel&) = delete;
    int fd() const { return fd_; }
    QString sciezka() const { return QStringLiteral("/dev/fd/") + QString::number(fd_); }

private:
    int fd_;
};

QProcessEnvironment srodowisko(const QString& plikHasel)
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.remove(QStringLiteral("PGPASSWORD"));
    if (!plikHasel.isEmpty())
        e.insert(QStringLiteral("PGPASSFILE"), plikHasel);
    return e;
}

QStringList polaczenie(const qx::db::ConnectionProfile& p)
{
    QStringList a;
    if (!p.host.isEmpty())
        a << QStringLiteral("--host=") + p.host;
    a << QStringLiteral("--port=") + QString::number(p.port);
    if (!p.user.isEmpty())
        a << QStringLiteral("--username=") + p.user;
    a << QStringLiteral("--no-password");
    return a;
}

// Runs the child to its end; its error lines go to the list. Throws on a
// failure to start, a crash or a non-zero exit. The child dies with the
// program's thread that waits for it (killed or not) and inherits the
// password file alone.
void uruchom(const QString& program, const QStringList& argumenty, const QProcessEnvironment& e,
             TBledyArchiwizatora& bledy, int plikHasel = -1)
{
    QProcess p;
    p.setProcessEnvironment(e);
    const pid_t rodzic = ::getpid();
    p.setChildProcessModifier([rodzic, plikHasel] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The program died before the line above.
        if (::getppid() != rodzic)
            ::_exit(127);
        if (plikHasel >= 0)
            ::fcntl(plikHasel, F_SETFD, 0);
    });
    p.start(program, argumenty);
    if (!p.waitForStarted(30000)) {
        bledy.Dodaj(2, QStringLiteral("Nie można uruchomić programu ") + program);
        throw BladArchiwizatora(kZrzutNieudany);
    }
    p.waitForFinished(-1);
    const QString bledyDziecka = QString::fromLocal8Bit(p.readAllStandardError());
    const int kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (kod == 0)
        return;
    for (const QString& l : bledyDziecka.split(u'\n', Qt::SkipEmptyParts))
        if (!l.trimmed().isEmpty())
            bledy.Dodaj(kod, l);
    if (p.exitStatus() != QProcess::NormalExit)
        bledy.Dodaj(kod, QFileInfo(program).fileName() + QStringLiteral(": proces został przerwany"));
    throw BladArchiwizatora(kZrzutNieudany);
}

// The database as a connection string of its own: a name holding "=" is
// never read as connection options.
QString bazaDanych(const QString& nazwa)
{
    QString w = nazwa;
    w.replace(u'\\', QStringLiteral("\\\\"));
    w.replace(u'\'', QStringLiteral("\\'"));
    return QStringLiteral("--dbname=dbname='") + w + u'\'';
}

QString pgRestore(const QString& pgDump)
{
    const QFileInfo f(pgDump);
    if (f.isAbsolute())
        return f.path() + QStringLiteral("/pg_restore");
    return QStringLiteral("pg_restore");
}

// "15.18" of "pg_dump (PostgreSQL) 15.18 (Debian 15.18-0+deb12u1)".
QString wersja(const QString& tekst)
{
    const auto m = QRegularExpression(QStringLiteral("(\\d+)(\\.\\d+)?")).match(tekst);
    return m.hasMatch() ? m.captured(0) : QString();
}

} // namespace

void SprawdzPgDump(const QString& pgDump, const QString& wersjaSerwera)
{
    QProcess p;
    p.start(pgDump, {QStringLiteral("--version")});
    const bool ok = p.waitForStarted(30000) && p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit
                 && p.exitCode() == 0;
    if (!ok)
        throw EMessOut(QStringLiteral("Brak pliku \r\n") + pgDump + QStringLiteral(".\r\n Nie można uruchomić archiwizacji ."));
    // pg_dump's tail of the text is the Debian revision: " (Debian ...)".
    const QString tekst = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString narzedzie = wersja(tekst.mid(tekst.indexOf(u')') + 1));
    const QString serwer = wersja(wersjaSerwera);
    if (narzedzie.section(u'.', 0, 0).toInt() < serwer.section(u'.', 0, 0).toInt())
        throw EMessOut(QStringLiteral("Program pg_dump w wersji ") + narzedzie
                       + QStringLiteral(" jest starszy niż serwer PostgreSQL w wersji ") + serwer
                       + QStringLiteral(". Nie można uruchomić archiwizacji ."));
}

void ZrzutPostgres(const QString& pgDump, const qx::db::ConnectionProfile& profil, const QString& haslo,
                   const QString& cel, int kompresja, TBledyArchiwizatora& bledy)
{
    PlikHasel plik(profil, haslo, bledy);
    QStringList a{QStringLiteral("--format=custom"), QStringLiteral("--file=") + cel,
                  QStringLiteral("--compress=") + QString::number(std::clamp(kompresja, 0, 9))};
    uruchom(pgDump, a + polaczenie(profil) << bazaDanych(profil.database),
            srodowisko(plik.sciezka()), bledy, plik.fd());
}

void SprawdzZrzutPostgres(const QString& pgDump, const QString& zrzut, TBledyArchiwizatora& bledy)
{
    uruchom(pgRestore(pgDump), {QStringLiteral("--list"), zrzut}, srodowisko(QString()), bledy);
}

void OdtworzPostgres(const QString& pgDump, const qx::db::ConnectionProfile& profil, const QString& haslo,
                     const QString& zrzut, TBledyArchiwizatora& bledy)
{
    PlikHasel plik(profil, haslo, bledy);
    uruchom(pgRestore(pgDump),
            QStringList{QStringLiteral("--no-owner"), QStringLiteral("--exit-on-error")} + polaczenie(profil)
                << bazaDanych(profil.database) << zrzut,
            srodowisko(plik.sciezka()), bledy, plik.fd());
}

} // namespace qx::archive
