// SPDX-License-Identifier: GPL-3.0-or-later
// The archive folder of a new database: a folder of the program in the
// user's documents until he names his own, made when an archive first needs
// it; a folder the user named is never made for him.
#include "archive/settings.h"
#include "archive_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qx::test {
namespace {

using namespace qx::archive;

class ArchiveFolderDbTest : public ArchiveTest {
protected:
    void SetUp() override
    {
        ArchiveTest::SetUp();
        // The documents of a home of the test's own.
        dom_ = qgetenv("HOME");
        konfiguracja_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", folder.filePath(QStringLiteral("dom")).toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override
    {
        qputenv("HOME", dom_);
        if (!konfiguracja_.isEmpty())
            qputenv("XDG_CONFIG_HOME", konfiguracja_);
        ArchiveTest::TearDown();
    }
    QByteArray dom_, konfiguracja_;
};

TEST_P(ArchiveFolderDbTest, ANewDatabaseArchivesIntoTheProgramsFolderOfTheDocuments)
{
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(dokumenty.startsWith(folder.path())) << dokumenty.toStdString();
    ReadSystemOptions(*dm);
    const QString domyslny = QDir::cleanPath(dokumenty) + QStringLiteral("/QX-Pelto/Archiwa");
    EXPECT_EQ(OpcjeProgramu.KatalogArchiwum, domyslny);
    EXPECT_EQ(DomyslnyKatalogArchiwum(), domyslny);
    EXPECT_FALSE(QFileInfo(domyslny).exists());

    TUstawieniaArchiwizacji u = UstawieniaZOpcji(OpcjeProgramu);
    u.NIPFirmy = QStringLiteral("1");
    EXPECT_EQ(SprawdzParametryArchiwizacji(*dm, u, true), QString());
    EXPECT_TRUE(QFileInfo(domyslny).isDir());

    // A folder of the user's own must exist.
    u.KatalogArchiwum = folder.filePath(QStringLiteral("moje"));
    EXPECT_TRUE(SprawdzParametryArchiwizacji(*dm, u, true)
                    .startsWith(QStringLiteral(" - wskazany katalog dla archiwum nie istnieje.")));
    EXPECT_FALSE(QFileInfo(u.KatalogArchiwum).exists());
    // One stored in the database is read in its place.
    edit().exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, IDTypuWartosci, Wartosc, "
                               "UdzialowiecProgramFirma, IDFirmyUdzialowca, IDUzytkownika) VALUES ('KatalogArchiwum', 1, ?, "
                               "0, 0, 0)"),
                qx::db::Params(QVariantList{katalog}));
    ReadSystemOptions(*dm);
    EXPECT_EQ(OpcjeProgramu.KatalogArchiwum, katalog);
}

INSTANTIATE_TEST_SUITE_P(Engines, ArchiveFolderDbTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
