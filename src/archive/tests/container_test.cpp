// SPDX-License-Identifier: GPL-3.0-or-later
// The zip entry deflated a block per thread: one stream that 7-Zip and our
// reader take back byte for byte, with or without a password.
#include "archive/container.h"

#include <QFile>
#include <QFileInfo>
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

INSTANTIATE_TEST_SUITE_P(Wpisy, ZipArchiwumTest,
                         ::testing::Values(Przypadek{"pusty", 0, "", 6}, Przypadek{"maly", 1000, "x", 1},
                                           Przypadek{"bloki_z_haslem", 3 * 1024 * 1024 + 12345, "Tajne hasło", 6},
                                           Przypadek{"bloki_bez_hasla", 5 * 1024 * 1024 + 7, "", 9}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

} // namespace
} // namespace qx::test
