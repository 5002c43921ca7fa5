// SPDX-License-Identifier: GPL-3.0-or-later
// The print and OLAP options of the user's settings file.
#include "core/settings/ini_file.h"
#include "core/settings/ini_options.h"
#include "framework/dispatch/record_services.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qx {
namespace {

class PrintOptions : public ::testing::Test {
protected:
    void SetUp() override { OpcjeDrukowania = {}; }
    void TearDown() override
    {
        OpcjeDrukowania = {};
        CzytelnicyIni = {};
    }
    IniFile plik(const QByteArray& tresc)
    {
        const QString nazwa = katalog.filePath(QStringLiteral("pelto.ini"));
        QFile f(nazwa);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return IniFile(nazwa);
    }
    QTemporaryDir katalog;
};

TEST_F(PrintOptions, MissingKeysKeepWhatIsHeldButOlapReadsTrue)
{
    IniFile ini = plik("[Inne]\nInnaOpcja=1\n");
    OpcjeDrukowania = {true, true, false};
    WczytajOpcjeDrukowania(ini);
    EXPECT_TRUE(OpcjeDrukowania.DrukujPoDodaniu);
    EXPECT_TRUE(OpcjeDrukowania.DrukujPoAktualizacji);
    EXPECT_TRUE(OpcjeDrukowania.OtworzOLAP);
}

TEST_F(PrintOptions, WrittenAndReadBack)
{
    IniFile ini = plik("");
    OpcjeDrukowania = {true, false, false};
    ZapiszOpcjeDrukowania(ini);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Inne"), QStringLiteral("DF_DrukujPoDodaniu"), {}), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Inne"), QStringLiteral("OLAPOtworz"), {}), QStringLiteral("0"));
    OpcjeDrukowania = {false, true, true};
    WczytajOpcjeDrukowania(ini);
    EXPECT_TRUE(OpcjeDrukowania.DrukujPoDodaniu);
    EXPECT_FALSE(OpcjeDrukowania.DrukujPoAktualizacji);
    EXPECT_FALSE(OpcjeDrukowania.OtworzOLAP);
}

TEST_F(PrintOptions, AFileThatCannotBeWrittenIsIgnored)
{
    // The "file" is a folder: every write of it fails (told, not thrown).
    IniFile ini(katalog.path());
    ini.WriteBool(QStringLiteral("Inne"), QStringLiteral("X"), true);
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("Inne"), QStringLiteral("X"), false));
    OpcjeDrukowania.DrukujPoDodaniu = true;
    EXPECT_NO_THROW(ZapiszOpcjeDrukowania(ini));
}

TEST_F(PrintOptions, HookedIntoTheSettingsFile)
{
    registerDispatchIniReaders();
    ASSERT_TRUE(CzytelnicyIni.WczytajOpcjeDrukowania);
    IniFile ini = plik("[Inne]\nDF_DrukujPoAktualizacji=1\n");
    CzytelnicyIni.WczytajOpcjeDrukowania(ini);
    EXPECT_TRUE(OpcjeDrukowania.DrukujPoAktualizacji);
}

} // namespace
} // namespace qx
