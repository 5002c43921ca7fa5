// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/container.h"
#include "archive/history.h"
#include "archive_fixture.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QFileInfo>

namespace qx::test {
namespace {

using namespace qx::archive;

class ArchiveHistoryDbTest : public ArchiveTest {
protected:
    // An archive file of the name carrying the uuid, and its history row.
    QString archiwum(const QString& nazwa, const QString& uuid, const QDateTime& koniec, bool zip = true,
                     const QString& uuidPliku = {})
    {
        const QString dane = folder.filePath(QStringLiteral("dane"));
        QFile d(dane);
        EXPECT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("zawartość bazy");
        d.close();
        TBledyArchiwizatora bledy;
        TNaglowekArchiwum n;
        n.Uuid = uuidPliku.isEmpty() ? uuid : uuidPliku;
        n.Silnik = QStringLiteral("sqlite");
        n.Koniec = koniec;
        const QString ape = katalog + u'/' + nazwa + QStringLiteral(".ape");
        QString plik = ape;
        if (zip) {
            plik = katalog + u'/' + nazwa + QStringLiteral(".zip");
            ZapiszZipApe(plik, n, dane, nazwa + QStringLiteral(".ape"), 1, QString(), bledy);
        } else {
            ZapiszApe(ape, n, dane, bledy);
        }
        historia(uuid, ape, koniec);
        return plik;
    }
    // A file that carries no uuid, written at the time.
    QString bezUuid(const QString& nazwa, const QDateTime& czasPliku, const QDateTime& koniec)
    {
        const QString plik = katalog + u'/' + nazwa + QStringLiteral(".ape");
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("obcy plik");
        f.close();
        QFile czas(plik);
        EXPECT_TRUE(czas.open(QIODevice::ReadWrite | QIODevice::Append));
        EXPECT_TRUE(czas.setFileTime(czasPliku, QFileDevice::FileModificationTime));
        historia(nazwa, plik, koniec);
        return plik;
    }
    QDateTime teraz() const
    {
        QDateTime t = QDateTime::currentDateTime();
        return t.addMSecs(-t.time().msec());
    }
};

TEST_P(ArchiveHistoryDbTest, DeletionListingChecksTheOldOnesButKeepsTheNewest)
{
    for (int i = 0; i < 7; ++i)
        archiwum(QStringLiteral("stare%1").arg(i), QStringLiteral("u%1").arg(i), teraz().addDays(-40 + i));
    archiwum(QStringLiteral("nowe"), QStringLiteral("u7"), teraz().addDays(-1));
    const TArchiwaDoUsuniecia d = WczytajArchiwaDoUsuniecia(*dm, 30, 5);
    ASSERT_EQ(d.Wiersze.size(), 8);
    EXPECT_EQ(d.IloscDoUsuniecia, 3);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(d.Wiersze[i].Zaznaczone, i < 3) << i;
    EXPECT_EQ(WczytajArchiwaDoUsuniecia(*dm, 30, 9).IloscDoUsuniecia, 0);
    EXPECT_EQ(UsunZaznaczoneArchiwa(d.Wiersze), 3);
    EXPECT_FALSE(QFileInfo::exists(katalog + QStringLiteral("/stare0.zip")));
    EXPECT_TRUE(QFileInfo::exists(katalog + QStringLiteral("/stare3.zip")));
    OpcjeProgramu.UsuwajArchiwa = 1;
    OpcjeProgramu.UsuwajArchiwaN = -30;
    EXPECT_TRUE(SprawdzArchiwaDoUsuniecia(*dm));
    OpcjeProgramu.UsuwajArchiwa = 0;
    EXPECT_FALSE(SprawdzArchiwaDoUsuniecia(*dm));
}

TEST_P(ArchiveHistoryDbTest, TheUuidDecidesWhoseFileItIs)
{
    const QString obcy = archiwum(QStringLiteral("obce"), QStringLiteral("moje"), teraz().addSecs(-5), true,
                                  QStringLiteral("cudze"));
    const QString wlasny = archiwum(QStringLiteral("wlasne"), QStringLiteral("wlasne"), teraz().addSecs(-3600), false);
    EXPECT_TRUE(ToArchiwumKopii(wlasny, QStringLiteral("wlasne"), QDateTime()));
    EXPECT_FALSE(ToArchiwumKopii(obcy, QStringLiteral("moje"), QFileInfo(obcy).lastModified()));
    const auto dostepne = WczytajHistorie(*dm, false);
    ASSERT_EQ(dostepne.size(), 1);
    EXPECT_EQ(dostepne[0].Sciezka, wlasny);
    const auto wszystkie = WczytajHistorie(*dm, true);
    ASSERT_EQ(wszystkie.size(), 2);
    EXPECT_EQ(wszystkie[0].Sciezka, obcy);
    EXPECT_FALSE(wszystkie[0].Dostepne);
    EXPECT_FALSE(UsunArchiwum(wszystkie[0]));
    EXPECT_TRUE(QFileInfo::exists(obcy));
}

TEST_P(ArchiveHistoryDbTest, OnlyAFileWithoutUuidIsMatchedByAWholeTimeDifference)
{
    const QDateTime koniec = teraz().addDays(-2);
    struct Przypadek {
        const char* nazwa;
        qint64 roznica;
        bool dostepne;
    } przypadki[] = {{"rowne", 0, true}, {"sekunda", 1, true}, {"dwie", 2, false}, {"godzina", 3601, false}};
    for (const auto& p : przypadki)
        bezUuid(QString::fromLatin1(p.nazwa), koniec.addSecs(p.roznica), koniec);
    for (const auto& a : WczytajHistorie(*dm, true)) {
        const QString nazwa = QFileInfo(a.Sciezka).completeBaseName();
        for (const auto& p : przypadki)
            if (nazwa == QLatin1String(p.nazwa))
                EXPECT_EQ(a.Dostepne, p.dostepne) << p.nazwa;
    }
}

TEST_P(ArchiveHistoryDbTest, AnAbsentMediumIsListedOnlyWithTheBox)
{
    historia(QStringLiteral("x"), folder.filePath(QStringLiteral("odlaczony/dysk/a.ape")), teraz().addDays(-50));
    EXPECT_TRUE(WczytajHistorie(*dm, false).isEmpty());
    const auto wszystkie = WczytajHistorie(*dm, true);
    ASSERT_EQ(wszystkie.size(), 1);
    EXPECT_EQ(wszystkie[0].Sciezka, folder.filePath(QStringLiteral("odlaczony/dysk/a")));
    EXPECT_TRUE(WczytajArchiwaDoUsuniecia(*dm, 30, 0).Wiersze.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, ArchiveHistoryDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
