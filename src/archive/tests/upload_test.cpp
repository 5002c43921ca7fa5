// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/upload.h"
#include "core/messages/message_box_flags.h"
#include "ftp_stand_in.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

namespace qx::test {
namespace {

using namespace qx::archive;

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
