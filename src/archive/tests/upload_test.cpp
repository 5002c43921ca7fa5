// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/upload.h"
#include "core/messages/message_box_flags.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

namespace qx::test {
namespace {

using namespace qx::archive;

// The provider's server on 127.0.0.1: a named account, anonymous uploads.
class SerwerFTP {
public:
    explicit SerwerFTP(int limit = 0)
    {
        QDir().mkpath(folder.filePath(QStringLiteral("upload")));
        QTcpServer wolny;
        wolny.listen(QHostAddress::LocalHost, 0);
        port = wolny.serverPort();
        wolny.close();
        // The Debian package serves the system's interpreter.
        proces.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(QX_FTP_SERWER), folder.path(), QString::number(port),
                                                  QStringLiteral("klient"), QStringLiteral("tajne"), QString::number(limit)});
        gotowy = proces.waitForReadyRead(20000) && proces.readLine().trimmed() == "gotowy";
    }
    ~SerwerFTP()
    {
        proces.kill();
        proces.waitForFinished(5000);
    }
    TUstawieniaWysylki ustawienia() const
    {
        TUstawieniaWysylki u;
        u.SerwerFTPArchiwum = QStringLiteral("127.0.0.1:%1").arg(port);
        u.LoginFTPArchiwum = QStringLiteral("klient");
        u.HasloFTPArchiwum = QStringLiteral("tajne");
        return u;
    }
    QString upload(const QString& nazwa) const { return folder.filePath(QStringLiteral("upload/") + nazwa); }

    QTemporaryDir folder;
    QProcess proces;
    quint16 port = 0;
    bool gotowy = false;
};

class ArchiveUploadTest : public ::testing::Test {
protected:
    QString plik(const QString& nazwa, qsizetype rozmiar)
    {
        QByteArray dane(rozmiar, Qt::Uninitialized);
        for (qsizetype i = 0; i < rozmiar; ++i)
            dane[i] = char((i * 131 + 7) % 251);
        const QString sciezka = lokalne.filePath(nazwa);
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dane);
        return sciezka;
    }
    static QByteArray zawartosc(const QString& sciezka)
    {
        QFile f(sciezka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak)");
    }
    TLogowanieFTP konto() const { return {QStringLiteral("klient"), QStringLiteral("tajne")}; }
    QTemporaryDir lokalne;
};

TEST_F(ArchiveUploadTest, SendsTheFileByteForByteAndRefusesAWholeNameTwice)
{
    SerwerFTP serwer;
    ASSERT_TRUE(serwer.gotowy);
    QFile obok(serwer.upload(QStringLiteral("XA.zip")));
    ASSERT_TRUE(obok.open(QIODevice::WriteOnly));
    obok.close();
    const QString a = plik(QStringLiteral("A.zip"), 300000);
    TWysylkaFTP w;
    TWynikWysylki r = w.Wyslij(a, serwer.ustawienia(), konto());
    EXPECT_TRUE(r.Wyslano) << r.Tekst.toStdString();
    EXPECT_EQ(r.Tekst, QStringLiteral("Przesyłanie archiwum zakończone powodzeniem."));
    EXPECT_EQ(r.Tytul, QStringLiteral("Informacja"));
    EXPECT_EQ(zawartosc(serwer.upload(QStringLiteral("A.zip"))), zawartosc(a));
    r = w.Wyslij(a, serwer.ustawienia(), konto());
    EXPECT_FALSE(r.Wyslano);
    EXPECT_EQ(r.Tekst, QStringLiteral("Plik o nazwie \r\nA.zip\r\njest już na serwerze firm TARNEL ORTUS.\r\nZmień nazwę "
                                      "pliku, wskaż go na dysku i spróbuj ponownie."));
    EXPECT_EQ(r.Tytul, QStringLiteral("Błąd!"));
    EXPECT_EQ(r.Flagi, MB_ICONERROR | MB_OK);
}

TEST_F(ArchiveUploadTest, RefusedLoginAndEmptyPath)
{
    SerwerFTP serwer;
    ASSERT_TRUE(serwer.gotowy);
    TWysylkaFTP w;
    TWynikWysylki r = w.Wyslij(plik(QStringLiteral("B.zip"), 10), serwer.ustawienia(),
                               {QStringLiteral("klient"), QStringLiteral("zle")});
    EXPECT_FALSE(r.Wyslano);
    EXPECT_EQ(r.Tekst, QStringLiteral("Brak dostępu do katalogu docelowego na serwerze FTP."));
    EXPECT_EQ(r.Flagi, MB_ICONINFORMATION | MB_OK);
    EXPECT_EQ(r.Tytul, QStringLiteral("Informacja"));
    TUstawieniaWysylki nigdzie;
    nigdzie.SerwerFTPArchiwum = QStringLiteral("127.0.0.1:1");
    r = w.Wyslij(QString(), nigdzie, konto());
    EXPECT_EQ(r.Tekst, QStringLiteral("Nie wskazano żadnego pliku do wysłania"));
    EXPECT_EQ(r.Tytul, QStringLiteral("Błąd!"));
    EXPECT_FALSE(r.Polaczono);
}

TEST_F(ArchiveUploadTest, AbortLeavesNoFileOnTheServer)
{
    SerwerFTP serwer(64 * 1024);
    ASSERT_TRUE(serwer.gotowy);
    const QString duzy = plik(QStringLiteral("C.zip"), 2 * 1024 * 1024);
    TWysylkaFTP w;
    std::atomic<qint64> wyslano{0};
    w.Postep = [&](qint64 ile, qint64) { wyslano = ile; };
    TWynikWysylki r;
    std::thread t([&] { r = w.Wyslij(duzy, serwer.ustawienia(), konto()); });
    for (int i = 0; i < 200 && wyslano < 100000; ++i)
        QThread::msleep(50);
    w.Przerwij();
    t.join();
    EXPECT_GT(wyslano.load(), 0);
    EXPECT_FALSE(r.Wyslano);
    EXPECT_EQ(r.Tekst, QStringLiteral("Przerwano transfer pliku"));
    // The server may finish writing the partial file just after the DELE.
    for (int i = 0; i < 40 && QFile::exists(serwer.upload(QStringLiteral("C.zip"))); ++i)
        QThread::msleep(50);
    EXPECT_FALSE(QFile::exists(serwer.upload(QStringLiteral("C.zip"))));
}

} // namespace
} // namespace qx::test
