// SPDX-License-Identifier: GPL-3.0-or-later
// The zip entry deflated a block per thread: one stream that 7-Zip and our
// reader take back byte for byte, with or without a password. The archive's
// entries are the payload and its header, as standard tools list and
// extract them; the earlier archiver's files are still read.
#include "archive/container.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using namespace qx::archive;

// Random runs between repeated text: matches reach back across blocks.
QByteArray ladunek(qsizetype rozmiar)
{
    QByteArray d;
    QRandomGenerator g(42);
    while (d.size() < rozmiar) {
        if (g.bounded(3) == 0)
            for (int i = 0; i < 500; ++i)
                d.append(char(g.bounded(256)));
        else
            d.append(QByteArrayLiteral("Faktura sprzedaży towarów i usług nr ") + QByteArray::number(d.size()));
    }
    d.truncate(rozmiar);
    return d;
}

struct Przypadek {
    const char* nazwa;
    qsizetype rozmiar;
    const char* haslo;
    int poziom;
};

class ZipArchiwumTest : public ::testing::TestWithParam<Przypadek> {};

TEST_P(ZipArchiwumTest, ReadsBackWhole)
{
    const Przypadek p = GetParam();
    QTemporaryDir t;
    const QByteArray dane = ladunek(p.rozmiar);
    const QString plik = t.filePath(QStringLiteral("dane"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dane);
    }
    TNaglowekArchiwum n;
    n.Uuid = QStringLiteral("0f3c6a52-9d1e-4c07-8a4e-2b9f7d1c5e60");
    n.Silnik = QStringLiteral("sqlite");
    TBledyArchiwizatora bledy;
    const QString zip = t.filePath(QStringLiteral("a.zip"));
    const QString haslo = QString::fromUtf8(p.haslo);
    ZapiszZipApe(zip, n, plik, QStringLiteral("a.ape"), p.poziom, haslo, bledy);
    EXPECT_EQ(PobierzKomentarzArchiwum(zip), n.Uuid);
    // As small as one zlib stream of the same level, within the blocks' cost.
    const qint64 jednymStrumieniem = qCompress(dane, p.poziom).size();
    EXPECT_LT(QFileInfo(zip).size(), jednymStrumieniem + jednymStrumieniem / 100 + 1024);

    const QString zwrot = t.filePath(QStringLiteral("zwrot"));
    const TNaglowekArchiwum c = CzytajArchiwum(zip, haslo, zwrot, bledy);
    EXPECT_EQ(c.Uuid, n.Uuid);
    QFile z(zwrot);
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    EXPECT_TRUE(z.readAll() == dane);

    // 7-Zip checks the stream and its checksum on its own.
    QProcess siedem;
    siedem.start(QStringLiteral("7z"), {QStringLiteral("x"), QStringLiteral("-so"), QStringLiteral("-p") + haslo, zip});
    ASSERT_TRUE(siedem.waitForFinished(120000));
    EXPECT_EQ(siedem.exitCode(), 0) << siedem.readAllStandardError().toStdString();
    const QByteArray wpis = siedem.readAllStandardOutput();
    EXPECT_TRUE(wpis.startsWith("QXPAPE01"));
    EXPECT_TRUE(wpis.endsWith(dane));
    EXPECT_EQ(bledy.Tekst(), QString());
}

QByteArray uruchom(const QString& program, const QStringList& argumenty, int* kod = nullptr)
{
    QProcess p;
    p.start(program, argumenty);
    p.waitForFinished(120000);
    if (kod)
        *kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

class ArchiwumZNaglowkiemTest : public ::testing::TestWithParam<Przypadek> {};

TEST_P(ArchiwumZNaglowkiemTest, StandardToolsListAndExtractThePayloadAndItsHeader)
{
    const Przypadek p = GetParam();
    QTemporaryDir t;
    const QByteArray dane = ladunek(p.rozmiar);
    const QString plik = t.filePath(QStringLiteral("dane"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dane);
    }
    TNaglowekArchiwum n;
    n.Uuid = QStringLiteral("5b1d2e7a-0c44-4e0f-9a77-3c2a1f6b8d90");
    n.Silnik = p.poziom % 2 ? QStringLiteral("sqlite") : QStringLiteral("postgresql");
    n.Baza = QStringLiteral("KSIEGI");
    const QString wpis = n.Silnik == QLatin1String("sqlite") ? QStringLiteral("kopia_KSIEGI.qxdb")
                                                              : QStringLiteral("kopia_KSIEGI.dump");
    TBledyArchiwizatora bledy;
    const QString zip = t.filePath(QStringLiteral("a.zip"));
    const QString haslo = QString::fromUtf8(p.haslo);
    ZapiszArchiwum(zip, n, plik, QStringLiteral("kopia_KSIEGI"), p.poziom, haslo, bledy);
    EXPECT_EQ(bledy.Tekst(), QString());
    EXPECT_EQ(PobierzKomentarzArchiwum(zip), n.Uuid);
    EXPECT_EQ(SilnikArchiwum(zip), n.Silnik);

    // unzip lists the two entries (it reads no AES, so 7-Zip extracts);
    // level 0 stores them as they are.
    int kod = 0;
    const QString lista = QString::fromUtf8(uruchom(QStringLiteral("unzip"), {QStringLiteral("-l"), zip}, &kod));
    EXPECT_EQ(kod, 0) << lista.toStdString();
    EXPECT_TRUE(lista.contains(wpis)) << lista.toStdString();
    EXPECT_TRUE(lista.contains(QStringLiteral("kopia_KSIEGI.json"))) << lista.toStdString();
    const QString metody = QString::fromUtf8(
        uruchom(QStringLiteral("7z"), {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-p") + haslo, zip}));
    EXPECT_EQ(metody.count(p.poziom > 0 ? QStringLiteral("Deflate") : QStringLiteral("Store")), 2)
        << metody.toStdString();
    const QString dokad = t.filePath(QStringLiteral("rozpakowane"));
    uruchom(QStringLiteral("7z"), {QStringLiteral("x"), QStringLiteral("-p") + haslo, QStringLiteral("-o") + dokad, zip}, &kod);
    EXPECT_EQ(kod, 0);
    QFile wyjety(dokad + u'/' + wpis);
    ASSERT_TRUE(wyjety.open(QIODevice::ReadOnly));
    EXPECT_TRUE(wyjety.readAll() == dane);
    QFile naglowek(dokad + QStringLiteral("/kopia_KSIEGI.json"));
    ASSERT_TRUE(naglowek.open(QIODevice::ReadOnly));
    const QJsonObject o = QJsonDocument::fromJson(naglowek.readAll()).object();
    EXPECT_EQ(o.value(QStringLiteral("uuid")).toString(), n.Uuid);
    EXPECT_EQ(o.value(QStringLiteral("engine")).toString(), n.Silnik);
    EXPECT_EQ(o.value(QStringLiteral("file")).toString(), wpis);
    EXPECT_EQ(o.value(QStringLiteral("sha256")).toString().toLatin1(),
              QCryptographicHash::hash(dane, QCryptographicHash::Sha256).toHex());

    const QString zwrot = t.filePath(QStringLiteral("zwrot"));
    const TNaglowekArchiwum c = CzytajArchiwum(zip, haslo, zwrot, bledy);
    EXPECT_EQ(c.Uuid, n.Uuid);
    EXPECT_EQ(c.Wpis, wpis);
    QFile z(zwrot);
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    EXPECT_TRUE(z.readAll() == dane);
    EXPECT_EQ(CzytajNaglowekArchiwum(zip, haslo, bledy).Sha256, c.Sha256);
}

INSTANTIATE_TEST_SUITE_P(Wpisy, ArchiwumZNaglowkiemTest,
                         ::testing::Values(Przypadek{"pusty", 0, "", 6}, Przypadek{"przechowany", 1000, "x", 0},
                                           Przypadek{"bloki_z_haslem", 3 * 1024 * 1024 + 12345, "Tajne hasło", 7},
                                           Przypadek{"bloki_przechowane", 2 * 1024 * 1024 + 3, "", 0}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// What a reader is told of a password, and the earlier archiver's bare
// container, read whole.
TEST(ArchiwumHasloTest, AMissingOrWrongPasswordIsSaidSoAndTheOldContainerIsRead)
{
    QTemporaryDir t;
    const QString plik = t.filePath(QStringLiteral("dane"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ladunek(5000));
    }
    TNaglowekArchiwum n;
    n.Uuid = QStringLiteral("u-1");
    n.Silnik = QStringLiteral("sqlite");
    TBledyArchiwizatora bledy;
    const QString zip = t.filePath(QStringLiteral("a.zip"));
    ZapiszArchiwum(zip, n, plik, QStringLiteral("a"), 6, QStringLiteral("dobre"), bledy);
    const struct {
        const char* haslo;
        QString komunikat;
    } przypadki[] = {
        {"", QStringLiteral("Archiwum ") + zip + QStringLiteral(" jest zabezpieczone hasłem. Podaj hasło archiwum.")},
        {"złe", QStringLiteral("Hasło archiwum ") + zip + QStringLiteral(" jest nieprawidłowe.")},
    };
    for (const auto& p : przypadki) {
        try {
            CzytajNaglowekArchiwum(zip, QString::fromUtf8(p.haslo), bledy);
            ADD_FAILURE() << p.haslo;
        } catch (const BladArchiwizatora& e) {
            EXPECT_EQ(e.Komunikat, p.komunikat);
        }
    }
    const QString ape = t.filePath(QStringLiteral("a.ape"));
    ZapiszApe(ape, n, plik, bledy);
    EXPECT_EQ(SilnikArchiwum(ape), QStringLiteral("sqlite"));
    EXPECT_EQ(CzytajArchiwum(ape, QString(), t.filePath(QStringLiteral("zwrot")), bledy).Uuid, n.Uuid);
    EXPECT_EQ(QFileInfo(t.filePath(QStringLiteral("zwrot"))).size(), 5000);
    // The earlier zip tells its engine only with the password.
    const QString starszy = t.filePath(QStringLiteral("starszy.zip"));
    ZapiszZipApe(starszy, n, plik, QStringLiteral("a.ape"), 6, QStringLiteral("dobre"), bledy);
    EXPECT_EQ(SilnikArchiwum(starszy), QString());
    EXPECT_EQ(CzytajNaglowekArchiwum(starszy, QStringLiteral("dobre"), bledy).Silnik, QStringLiteral("sqlite"));
}

INSTANTIATE_TEST_SUITE_P(Wpisy, ZipArchiwumTest,
                         ::testing::Values(Przypadek{"pusty", 0, "", 6}, Przypadek{"maly", 1000, "x", 1},
                                           Przypadek{"bloki_z_haslem", 3 * 1024 * 1024 + 12345, "Tajne hasło", 6},
                                           Przypadek{"bloki_bez_hasla", 5 * 1024 * 1024 + 7, "", 9}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

} // namespace
} // namespace qx::test
