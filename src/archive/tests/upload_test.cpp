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
#include <cerrno>
#include <curl/curl.h>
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

// The server resets the connection in the middle of the upload: an error.
TEST_F(ArchiveUploadTest, AConnectionTheServerResetsIsAStoppedTransferShownAsAnError)
{
    SerwerFTP serwer(-1);
    ASSERT_TRUE(serwer.gotowy);
    TWysylkaFTP w;
    const TWynikWysylki r = w.Wyslij(plik(QStringLiteral("D.zip"), 4 * 1024 * 1024), serwer.ustawienia(), konto());
    EXPECT_FALSE(r.Wyslano);
    EXPECT_EQ(r.Tekst, QStringLiteral("Przerwano transfer pliku"));
    EXPECT_EQ(r.Tytul, QStringLiteral("Błąd!"));
    EXPECT_EQ(r.Flagi, MB_ICONERROR | MB_OK);
}

// A second send while one runs: the connection is busy, nothing is sent.
TEST_F(ArchiveUploadTest, ASecondSendWhileOneRunsIsRefusedAsBusy)
{
    SerwerFTP serwer(64 * 1024);
    ASSERT_TRUE(serwer.gotowy);
    const QString duzy = plik(QStringLiteral("E.zip"), 2 * 1024 * 1024);
    TWysylkaFTP w;
    std::atomic<qint64> wyslano{0};
    w.Postep = [&](qint64 ile, qint64) { wyslano = ile; };
    TWynikWysylki pierwsza;
    std::thread t([&] { pierwsza = w.Wyslij(duzy, serwer.ustawienia(), konto()); });
    for (int i = 0; i < 200 && wyslano == 0; ++i)
        QThread::msleep(50);
    const TWynikWysylki druga = w.Wyslij(plik(QStringLiteral("F.zip"), 10), serwer.ustawienia(), konto());
    w.Przerwij();
    t.join();
    EXPECT_EQ(druga.Tekst, QStringLiteral("Program w trakcie połączenia."));
    EXPECT_EQ(druga.Tytul, QStringLiteral("Informacja"));
    EXPECT_FALSE(druga.Wyslano);
    EXPECT_FALSE(QFile::exists(serwer.upload(QStringLiteral("F.zip"))));
    // The first was stopped by its own "Przerwij", not by the second.
    EXPECT_EQ(pierwsza.Tekst, QStringLiteral("Przerwano transfer pliku"));
    EXPECT_EQ(pierwsza.Tytul, QStringLiteral("Informacja"));
}

TEST(ArchiveUploadFailures, EachFailureItsBoxByWhatHappened)
{
    const QString przerwano = QStringLiteral("Przerwano transfer pliku");
    const QString blad = QStringLiteral("Błąd!");
    const QString informacja = QStringLiteral("Informacja");
    const struct {
        CURLcode kod;
        long bladSystemu;
        QString tekst;
        QString tytul;
    } przypadki[] = {
        {CURLE_ABORTED_BY_CALLBACK, 0, przerwano, informacja},
        // The server closed the connection: nothing more to read, or a pipe
        // it no longer reads.
        {CURLE_RECV_ERROR, 0, przerwano, informacja},
        {CURLE_SEND_ERROR, EPIPE, przerwano, informacja},
        {CURLE_GOT_NOTHING, 0, przerwano, informacja},
        {CURLE_SEND_ERROR, ECONNRESET, przerwano, blad},
        {CURLE_RECV_ERROR, ECONNRESET, przerwano, blad},
        {CURLE_SEND_ERROR, ECONNABORTED, QStringLiteral("Połączenie z serwerem przerwane"), blad},
        {CURLE_RECV_ERROR, ECONNABORTED, QStringLiteral("Połączenie z serwerem przerwane"), blad},
        {CURLE_COULDNT_RESOLVE_HOST, 0, QStringLiteral("Nie można połączyć się z serwerem."), blad},
        {CURLE_OPERATION_TIMEDOUT, 0, QStringLiteral("Przekroczono limit czasu połączenia."), blad},
        {CURLE_COULDNT_CONNECT, ETIMEDOUT, QStringLiteral("Przekroczono limit czasu połączenia."), blad},
        {CURLE_LOGIN_DENIED, 0, QStringLiteral("Brak dostępu do katalogu docelowego na serwerze FTP."), informacja},
        {CURLE_WRITE_ERROR, 0, QStringLiteral("opis biblioteki"), blad},
    };
    for (const auto& p : przypadki) {
        const TWynikWysylki w = BladWysylki(int(p.kod), p.bladSystemu, QStringLiteral("opis biblioteki"));
        EXPECT_EQ(w.Tekst, p.tekst) << int(p.kod) << ' ' << p.bladSystemu;
        EXPECT_EQ(w.Tytul, p.tytul) << int(p.kod) << ' ' << p.bladSystemu;
        EXPECT_EQ(w.Flagi, (p.tytul == informacja ? MB_ICONINFORMATION : MB_ICONERROR) | MB_OK);
    }
}

} // namespace
} // namespace qx::test
