// SPDX-License-Identifier: GPL-3.0-or-later
// An archiving program killed with SIGKILL in the middle of its work: what
// it leaves, and what the next start of the program removes.
#include "archive_fixture.h"
#include "core/common/run_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <poll.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

namespace qx::test {
namespace {

class KilledArchiveDbTest : public ArchiveTest {
protected:
    bool postgres() const { return GetParam() == qx::db::Engine::PostgreSQL; }

    void SetUp() override
    {
        ArchiveTest::SetUp();
        tmp = folder.filePath(QStringLiteral("tmp"));
        ASSERT_TRUE(QDir().mkpath(tmp));
    }
    void TearDown() override
    {
        if (dziecko.state() != QProcess::NotRunning) {
            ::kill(pid_t(dziecko.processId()), SIGKILL);
            dziecko.waitForFinished(10000);
        }
        ArchiveTest::TearDown();
    }

    // The child archives this database into the folder at the level, with
    // the temporary folder of its own under tmp.
    void uruchomDziecko(int kompresja, int procesor = -1)
    {
        if (!postgres())
            testDatabase().close();
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("TMPDIR"), tmp);
        dziecko.setProcessEnvironment(e);
        // On one processor with the least priority: the test, woken on
        // that processor, stops it at once.
        dziecko.setChildProcessModifier([procesor] {
            if (procesor < 0)
                return;
            cpu_set_t jeden;
            CPU_ZERO(&jeden);
            CPU_SET(procesor, &jeden);
            ::sched_setaffinity(0, sizeof jeden, &jeden);
            ::setpriority(PRIO_PROCESS, 0, 19);
        });
        dziecko.start(QStringLiteral(QX_ARCHIVE_CHILD),
                      {testDatabase().profileText(), katalog + u'|' + QString::number(kompresja)});
        ASSERT_TRUE(dziecko.waitForStarted(10000));
    }
    void zabijDziecko()
    {
        ::kill(pid_t(dziecko.processId()), SIGKILL);
        ASSERT_TRUE(dziecko.waitForFinished(10000));
        if (!postgres())
            testDatabase().reopen();
    }
    QString przebiegDziecka()
    {
        const QStringList f = QDir(tmp).entryList({QStringLiteral("qxpelto-*")}, QDir::Dirs);
        return f.size() == 1 ? tmp + u'/' + f[0] : QString();
    }
    QStringList wszystko(const QString& gdzie) const
    {
        QStringList w;
        QDirIterator it(gdzie, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            w << it.next().mid(gdzie.size() + 1);
        return w;
    }
    // The processes whose parent is the child, by their names.
    QMap<qint64, QString> dzieciDziecka() const
    {
        QMap<qint64, QString> w;
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
            if (pid.toLongLong() <= 0 || !stat.open(QIODevice::ReadOnly))
                continue;
            // pid (comm) state ppid ...
            const QByteArray t = stat.readAll();
            const qsizetype koniec = t.lastIndexOf(')');
            const QList<QByteArray> pola = t.mid(koniec + 2).split(' ');
            if (pola.size() > 1 && pola[1].toLongLong() == dziecko.processId())
                w.insert(pid.toLongLong(), QString::fromLatin1(t.mid(t.indexOf('(') + 1, koniec - t.indexOf('(') - 1)));
        }
        return w;
    }
    // Gone or a zombie no one has reaped yet, within five seconds.
    static bool nieZyje(qint64 pid)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                return true;
            const QByteArray s = stat.readAll();
            if (s.mid(s.lastIndexOf(')') + 2, 1) == "Z")
                return true;
            QThread::msleep(20);
        }
        return false;
    }
    void bezPlikuHasel()
    {
        for (const QString& w : wszystko(tmp))
            EXPECT_FALSE(w.contains(QStringLiteral("pgpass"))) << w.toStdString();
    }
    // The next start removes what the killed run left, and nothing remains.
    void nastepnyStart()
    {
        EXPECT_EQ(UsunPorzuconeFolderyTymczasowe(tmp), 1);
        EXPECT_TRUE(wszystko(tmp).isEmpty()) << wszystko(tmp).join(u' ').toStdString();
        EXPECT_TRUE(wszystko(katalog).isEmpty()) << wszystko(katalog).join(u' ').toStdString();
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_HISTORIA_ARCHIWOW")), 0);
    }

    QString tmp;
    QProcess dziecko;
};

TEST_P(KilledArchiveDbTest, KilledWhileTheArchiveIsWrittenLeavesNothingAfterTheNextStart)
{
    zapisy(500);
    const int ino = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(ino, 0);
    ASSERT_GE(::inotify_add_watch(ino, QFile::encodeName(katalog).constData(), IN_CREATE), 0);
    // The test waits on the child's processor.
    cpu_set_t dawne;
    ASSERT_EQ(::sched_getaffinity(0, sizeof dawne, &dawne), 0);
    const int procesor = ::sched_getcpu();
    cpu_set_t jeden;
    CPU_ZERO(&jeden);
    CPU_SET(procesor, &jeden);
    ::sched_setaffinity(0, sizeof jeden, &jeden);
    uruchomDziecko(9, procesor);
    QString utworzony;
    QMap<qint64, QString> dzieci;
    QElapsedTimer t;
    t.start();
    while (utworzony.isEmpty() && t.elapsed() < 60000 && dziecko.state() == QProcess::Running) {
        pollfd p{ino, POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0)
            continue;
        alignas(inotify_event) char bufor[4096];
        const ssize_t n = ::read(ino, bufor, sizeof bufor);
        for (ssize_t i = 0; i < n;) {
            const auto* z = reinterpret_cast<const inotify_event*>(bufor + i);
            if (z->len > 0 && z->name[0] == '.')
                utworzony = QString::fromLocal8Bit(z->name);
            i += ssize_t(sizeof(inotify_event) + z->len);
        }
        if (!utworzony.isEmpty()) {
            dzieci = dzieciDziecka();
            ::kill(pid_t(dziecko.processId()), SIGKILL);
        }
    }
    ::sched_setaffinity(0, sizeof dawne, &dawne);
    ::close(ino);
    ASSERT_FALSE(utworzony.isEmpty()) << dziecko.readAllStandardOutput().toStdString()
                                      << dziecko.readAllStandardError().toStdString();
    zabijDziecko();

    // What the kill left: the whole copy of the database in the run's
    // folder and the archive under its temporary name.
    const QString przebieg = przebiegDziecka();
    ASSERT_FALSE(przebieg.isEmpty()) << wszystko(tmp).join(u' ').toStdString();
    const QStringList kopie = QDir(przebieg).entryList({QStringLiteral("dane-*")}, QDir::Files);
    ASSERT_EQ(kopie.size(), 1);
    EXPECT_GT(QFileInfo(przebieg + u'/' + kopie[0]).size(), 100000);
    EXPECT_FALSE(wszystko(katalog).isEmpty());
    for (const QString& f : wszystko(katalog))
        EXPECT_TRUE(f.startsWith(QStringLiteral(".NIP1234563218_kopia_KSIEGI.zip."))) << f.toStdString();
    bezPlikuHasel();
    for (auto d = dzieci.cbegin(); d != dzieci.cend(); ++d)
        EXPECT_TRUE(nieZyje(d.key())) << d.value().toStdString();
    nastepnyStart();
}

TEST_P(KilledArchiveDbTest, KilledDuringTheDumpLeavesNoPasswordFileAndNoDumpRunning)
{
    if (!postgres())
        GTEST_SKIP() << "SQLite: the program makes the copy itself, with no child";
    zapisy(5);
    // pg_dump waits for the book's table, taken by another session.
    auto blokujaca = testDatabase().openSession();
    auto& b = blokujaca->connection(qx::db::LogicalConnection::Edit);
    b.begin();
    b.exec(QStringLiteral("LOCK TABLE RV_ZAPIS IN ACCESS EXCLUSIVE MODE"));
    uruchomDziecko(6);
    qint64 pgDump = 0;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000 && dziecko.state() == QProcess::Running) {
        const auto dzieci = dzieciDziecka();
        pgDump = dzieci.key(QStringLiteral("pg_dump"), 0);
        if (pgDump != 0
            && edit().exec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE application_name = 'pg_dump' "
                                          "AND wait_event_type = 'Lock'")).value(0).toInt() == 1)
            break;
        pgDump = 0;
        QThread::msleep(20);
    }
    ASSERT_NE(pgDump, 0) << dziecko.readAllStandardError().toStdString();
    // Its password file is in memory, not on a disk.
    QFile srodowisko(QStringLiteral("/proc/%1/environ").arg(pgDump));
    ASSERT_TRUE(srodowisko.open(QIODevice::ReadOnly));
    QString plikHasel;
    for (const QByteArray& z : srodowisko.readAll().split('\0'))
        if (z.startsWith("PGPASSFILE="))
            plikHasel = QString::fromLocal8Bit(z.mid(11));
    ASSERT_TRUE(plikHasel.startsWith(QStringLiteral("/dev/fd/"))) << plikHasel.toStdString();
    EXPECT_TRUE(QFileInfo(QStringLiteral("/proc/%1/fd/%2").arg(pgDump).arg(plikHasel.mid(8))).symLinkTarget().contains(
        QStringLiteral("memfd:pgpass")));
    bezPlikuHasel();

    zabijDziecko();
    EXPECT_TRUE(nieZyje(pgDump));
    b.rollback();
    blokujaca->close();
    QElapsedTimer s;
    s.start();
    while (edit().exec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE application_name = 'pg_dump'"))
                   .value(0)
                   .toInt()
               > 0
           && s.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE application_name = 'pg_dump'"))
                  .value(0)
                  .toInt(),
              0);
    ASSERT_FALSE(przebiegDziecka().isEmpty());
    EXPECT_FALSE(QDir(przebiegDziecka()).entryList({QStringLiteral("dane-*")}, QDir::Files).isEmpty());
    bezPlikuHasel();
    nastepnyStart();
}

INSTANTIATE_TEST_SUITE_P(Db, KilledArchiveDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
