// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/run_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qx {
namespace {

void plik(const QString& sciezka, const QByteArray& tresc = "dane")
{
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << sciezka.toStdString();
    f.write(tresc);
}

QStringList wpisy(const QString& katalog)
{
    return QDir(katalog).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A run killed in the middle: a process of its own makes its folder, a copy
// in it and a note of the files beside the archives (taken back when
// zapomnij), and dies of SIGKILL.
void przebiegZabity(const QString& tmp, const QString& poczatekPoza, bool zapomnij = false)
{
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto* f = new TFolderTymczasowyPrzebiegu(tmp);
        QFile kopia(f->sciezka() + QStringLiteral("dane-1"));
        const QString klucz = f->UsunPoAwarii(poczatekPoza);
        if (!kopia.open(QIODevice::WriteOnly) || klucz.isEmpty())
            ::_exit(1);
        if (zapomnij)
            f->Zapomnij(klucz);
        kopia.write("kopia bazy");
        kopia.close();
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
}

TEST(RunFolderTest, AFolderOfAKilledRunGoesWithTheFilesItNamed)
{
    QTemporaryDir gora;
    const QString tmp = gora.filePath(QStringLiteral("tmp"));
    const QString archiwa = gora.filePath(QStringLiteral("archiwa"));
    ASSERT_TRUE(QDir().mkpath(tmp) && QDir().mkpath(archiwa));
    plik(archiwa + QStringLiteral("/.a.zip.12345678.tmp"));
    plik(archiwa + QStringLiteral("/.a.zip.12345678.tmp.Ab12Cd"));
    plik(archiwa + QStringLiteral("/a.zip"));
    plik(archiwa + QStringLiteral("/.a.zip.87654321.tmp"));
    przebiegZabity(tmp, archiwa + QStringLiteral("/.a.zip.12345678.tmp"));
    ASSERT_EQ(wpisy(tmp).size(), 1);
    EXPECT_EQ(wpisy(tmp + u'/' + wpisy(tmp)[0]), (QStringList{QStringLiteral(".blokada"), QStringLiteral(".porzucone"),
                                                               QStringLiteral("dane-1")}));

    EXPECT_EQ(UsunPorzuconeFolderyTymczasowe(tmp), 1);
    EXPECT_TRUE(wpisy(tmp).isEmpty()) << wpisy(tmp).join(u' ').toStdString();
    // Another run's temporary archive and the archive itself stay.
    EXPECT_EQ(wpisy(archiwa), (QStringList{QStringLiteral(".a.zip.87654321.tmp"), QStringLiteral("a.zip")}));
}

TEST(RunFolderTest, ALiveRunsFolderAndAFolderWithoutALockStay)
{
    QTemporaryDir tmp;
    TFolderTymczasowyPrzebiegu zywy(tmp.path());
    plik(zywy.sciezka() + QStringLiteral("raport.txt"));
    const QString obcy = tmp.filePath(QStringLiteral("qxpelto-obcy123"));
    ASSERT_TRUE(QDir().mkpath(obcy));
    plik(obcy + QStringLiteral("/plik"));
    przebiegZabity(tmp.path(), tmp.filePath(QStringLiteral("nic")));

    EXPECT_EQ(UsunPorzuconeFolderyTymczasowe(tmp.path()), 1);
    EXPECT_TRUE(QFile::exists(zywy.sciezka() + QStringLiteral("raport.txt")));
    EXPECT_TRUE(QFile::exists(obcy + QStringLiteral("/plik")));
    EXPECT_EQ(wpisy(tmp.path()).size(), 2);
    EXPECT_EQ(UsunPorzuconeFolderyTymczasowe(tmp.path()), 0);
}

TEST(RunFolderTest, ANoteTakenBackRemovesNothingAndAFolderGoesWithItsRun)
{
    QTemporaryDir tmp;
    const QString archiwum = tmp.filePath(QStringLiteral(".b.ape.00000000.tmp"));
    plik(archiwum);
    przebiegZabity(tmp.path(), archiwum, true);
    EXPECT_EQ(UsunPorzuconeFolderyTymczasowe(tmp.path()), 1);
    EXPECT_EQ(wpisy(tmp.path()), QStringList{QStringLiteral(".b.ape.00000000.tmp")});
    QString sciezka;
    {
        TFolderTymczasowyPrzebiegu f(tmp.path());
        sciezka = f.sciezka();
        EXPECT_TRUE(sciezka.startsWith(tmp.path() + QStringLiteral("/qxpelto-")) && sciezka.endsWith(u'/'));
        EXPECT_EQ(QFile::permissions(sciezka) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);
    }
    EXPECT_FALSE(QFileInfo::exists(sciezka));
}

} // namespace
} // namespace qx
