// SPDX-License-Identifier: GPL-3.0-or-later
// The copies of the user's files in RV_UZYTKOWNIK: restored at login, stored
// at the end, colours reset once per user.
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/system_options.h"
#include "core/settings/user_files.h"
#include "settings_fixture.h"
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using namespace qx;
using qx::test::SettingsTest;

// Checks how a user's two INI files travel between workstations through the PELTO_INI and
// PILTO_INI columns of RV_UZYTKOWNIK. RestoreUserIniFiles writes the stored copies into the data
// folder and resets the colours once per user, marked by the ZmienKolory option;
// ZapiszPlikiIniUzytkownika stores the files again. Backslashes are kept in the columns as the
// character U+2021 and turned back on restore. newWorkstation plays a login elsewhere: it moves
// the program to an empty folder while the database row stays.
QString readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<brak>");
}

void writeFile(const QString& path, const QString& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

class UserFilesTest : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        newWorkstation();
        edit().exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (ID, NAZWA) VALUES (2000, 'jan')"));
    }
    // An empty data folder of its own.
    void newWorkstation()
    {
        folders.push_back(std::make_unique<QTemporaryDir>());
        ASSERT_TRUE(PrepareUserFilesIn(folders.back()->filePath(QStringLiteral("program")),
                                       folders.back()->filePath(QStringLiteral("dane"))));
    }
    void storeCopies(const QVariant& pelto, const QVariant& pilto)
    {
        edit().exec(QStringLiteral("UPDATE RV_UZYTKOWNIK SET PELTO_INI = ?, PILTO_INI = ? WHERE ID = 2000"),
                    qx::db::Params(QVariantList{pelto, pilto}));
    }
    QStringList copies()
    {
        auto r = edit().exec(QStringLiteral("SELECT PELTO_INI, PILTO_INI FROM RV_UZYTKOWNIK WHERE ID = 2000"));
        return {r.value(0).toString(), r.value(1).toString()};
    }
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    RecordingPresenter messages;
};

// Before the data folder is prepared the user's files are not put at the
// file system's root.
TEST(UserFilesFolder, UnpreparedFilesStayOutOfTheRoot)
{
    const QString przed = FolderDanych;
    FolderDanych.clear();
    const QString siatki = PlikSiatek();
    const QString ustawienia = PlikUstawien();
    // The global is put back before the first assertion, since a failed ASSERT leaves the test at
    // once and later tests would find the folder empty.
    FolderDanych = przed;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(siatki, folder + QStringLiteral("/pilto.ini"));
    EXPECT_EQ(ustawienia, folder + QStringLiteral("/pelto.ini"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// The second skroty, in another section and in lower case, shows how far the colour reset reaches:
// Skroty in Kolory changes, this one stays 2.
const QString kStored = QStringLiteral(
    "[Kolory]\nBelka=255\nSkroty=1\nWlasny=5\n[Okna]\nKatalog=C:\u2021Dane\u2021'Firma'\n"
    "[Inne]\nskroty=2\n");

TEST_P(UserFilesTest, NewWorkstationRestoresTheFilesAndResetsColoursOnce)
{
    storeCopies(kStored, QStringLiteral("[Siatka]\nSciezka=D:\u2021x\n"));
    RestoreUserIniFiles(dm());
    // Paths get their backslashes, the default colours replace the stored
    // ones (the first line of a name only), other lines stay, and names the
    // copy lacks (DrzewkoTlo) are not added.
    EXPECT_EQ(readFile(PlikUstawien()),
              QStringLiteral("[Kolory]\nBelka=16777215\nSkroty=8421504\nWlasny=5\n[Okna]\n"
                             "Katalog=C:\\Dane\\'Firma'\n[Inne]\nskroty=2\n"));
    EXPECT_EQ(readFile(PlikSiatek()), QStringLiteral("[Siatka]\nSciezka=D:\\x\n"));
    // The marker belongs to user 2000 alone; once it is there the colours are not reset again.
    EXPECT_EQ(rows(QStringLiteral("ZmienKolory")), QStringList(QStringLiteral("0/0/2000=1(1)")));
    QString value;
    EXPECT_EQ(ReadIni(QStringLiteral("Okna"), QStringLiteral("Katalog"), value, {}),
              QStringLiteral("C:\\Dane\\'Firma'"));

    // The user's own colour survives the next login on yet another workstation.
    WriteIni(QStringLiteral("Kolory"), QStringLiteral("Belka"), QStringLiteral("123"));
    ZapiszPlikiIniUzytkownika(dm());
    const QStringList stored = copies();
    EXPECT_FALSE(stored[0].contains(u'\\'));
    EXPECT_FALSE(stored[1].contains(u'\\'));
    EXPECT_TRUE(stored[0].contains(QStringLiteral("Katalog=C:\u2021Dane\u2021'Firma'")));
    newWorkstation();
    RestoreUserIniFiles(dm());
    // The folder is new, so 123 can only come from the stored copy, and a second reset would have
    // made it 16777215.
    EXPECT_EQ(UserIni.ReadString(QStringLiteral("Kolory"), QStringLiteral("Belka"), {}), QStringLiteral("123"));
    EXPECT_EQ(UserIni.ReadString(QStringLiteral("Okna"), QStringLiteral("Katalog"), {}),
              QStringLiteral("C:\\Dane\\'Firma'"));
    EXPECT_EQ(rows(QStringLiteral("ZmienKolory")).size(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_P(UserFilesTest, EmptyCopiesOrNoRowLeaveTheFiles)
{
    writeFile(PlikUstawien(), QStringLiteral("[Kolory]\nBelka=1\n"));
    // One copy is empty and the other null. Both mean nothing is stored, so the local file stays,
    // no pilto.ini appears and the marker is not set.
    storeCopies(QString(), QVariant(QMetaType(QMetaType::QString)));
    RestoreUserIniFiles(dm());
    EXPECT_EQ(readFile(PlikUstawien()), QStringLiteral("[Kolory]\nBelka=1\n"));
    EXPECT_EQ(readFile(PlikSiatek()), QStringLiteral("<brak>"));
    EXPECT_FALSE(OpcjaUzytkownikaIstnieje(dm(), QStringLiteral("ZmienKolory")));

    storeCopies(kStored, kStored);
    // User 2001 has no row, so the copies just stored for 2000 must not reach the file.
    AktualnyUzytkownik.Id = 2001;
    RestoreUserIniFiles(dm());
    EXPECT_EQ(readFile(PlikUstawien()), QStringLiteral("[Kolory]\nBelka=1\n"));
}

TEST_P(UserFilesTest, MarkedUserKeepsTheStoredColours)
{
    // Marked before the restore, so Belka stays 255 and does not become 16777215. The line ends
    // also come through as CRLF.
    UstawOpcjeUzytkownika(dm(), QStringLiteral("ZmienKolory"), true);
    storeCopies(QStringLiteral("[Kolory]\r\nBelka=255\r\n"), QString());
    RestoreUserIniFiles(dm());
    EXPECT_EQ(readFile(PlikUstawien()), QStringLiteral("[Kolory]\r\nBelka=255\r\n"));
}

TEST_P(UserFilesTest, StoringNeedsAConnectionAndAFile)
{
    storeCopies(QStringLiteral("stary"), QStringLiteral("stary"));
    writeFile(PlikUstawien(), QStringLiteral("[A]\nk='O''Brien'\n"));
    // No pilto.ini on this workstation: its copy stays.
    ZapiszPlikiIniUzytkownika(dm());
    // Only the file that exists is stored. If a missing one overwrote its copy, a save on a new
    // workstation would wipe what the user had.
    EXPECT_EQ(copies(), QStringList({QStringLiteral("[A]\nk='O''Brien'\n"), QStringLiteral("stary")}));
    EXPECT_TRUE(messages.messages().isEmpty());

    // Has no session attached, so the newer text k=nowy must not reach the row.
    TDataM unconnected;
    writeFile(PlikUstawien(), QStringLiteral("[A]\nk=nowy\n"));
    ZapiszPlikiIniUzytkownika(unconnected);
    // Another TDataM has been created, so the global is pointed back at the fixture's module
    // before the next query.
    DataM = &dm();
    EXPECT_EQ(copies()[0], QStringLiteral("[A]\nk='O''Brien'\n"));
}

INSTANTIATE_TEST_SUITE_P(Engines, UserFilesTest, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
