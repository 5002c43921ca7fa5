// SPDX-License-Identifier: GPL-3.0-or-later
// "Kolory" and "Inne" of pelto.ini, the colour merge and the data folder.
#include "core/common/formatter.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace qx;

QVariantList values(const TOpcjeIni& o)
{
    return {o.Skroty, o.AktywneTlo, o.BrowserLiniaNieparzysta, o.BrowserLiniaParzysta,
            o.BrowserLiniaNieparzysta2, o.BrowserLiniaParzysta2, o.BrowserTlo,
            o.BrowserAktywneZaznaczenie, o.BrowserNieaktywneZaznaczenie, o.BrowserZnacznik,
            o.BrowserSortowanie, o.BrowserSortowanieRosnaco, o.Belka, o.DrzewkoTlo,
            o.PasekNarzedziWzorek, o.DodanieKopiuje, o.DodanieKopiujeDaty, o.KorelacjaDatWZapisie,
            o.AdresSiedzibyNaPIT5, o.KontoFirmyWgDaty, QString(o.CSVListSeparator),
            QString(o.CSVDecimalSeparator), QString(o.CSVDateSeparator), o.CSVOtworz,
            o.NumerujRecznie, o.TylkoWlasneFirmy, o.OpcjeUruchamianiaAlertu, o.Wheel,
            o.ListaOkienSzerokosc, o.ListaOkienWidoczna, o.ListaOkienIkonyWidoczne,
            o.JednoOknoWatku};
}

class IniOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrepareUserFilesIn(dir.filePath(QStringLiteral("program")),
                                       dir.filePath(QStringLiteral("dane"))));
        OpcjeIni = {};
        CzytelnicyIni = {};
    }
    void TearDown() override
    {
        OpcjeIni = {};
        CzytelnicyIni = {};
        OpcjeProgramu = {};
    }
    void writeFile(const QByteArray& text)
    {
        QFile f(PlikUstawien());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    QTemporaryDir dir;
};

TEST_F(IniOptionsTest, MissingFileGivesEveryDefault)
{
    TOpcjeIni expected;
    expected.CSVListSeparator = u';';          // beside the Polish decimal comma
    expected.CSVDecimalSeparator = SeparatorDziesietny();
    expected.CSVDateSeparator = u'-';
    // Scrambled first, so each key has to be read.
    OpcjeIni.Skroty = 1;
    OpcjeIni.Belka = 1;
    OpcjeIni.DodanieKopiuje = false;
    OpcjeIni.Wheel = 7;
    OpcjeIni.OpcjeUruchamianiaAlertu = 0;
    OpcjeIni.ListaOkienIkonyWidoczne = false;
    ReadIniOptions();
    EXPECT_EQ(values(OpcjeIni), values(expected));
}

TEST_F(IniOptionsTest, WindowListKeepsItsStateWithoutKeys)
{
    OpcjeIni.ListaOkienSzerokosc = 140;
    OpcjeIni.ListaOkienWidoczna = false;
    OpcjeIni.JednoOknoWatku = false;
    ReadIniOptions();
    EXPECT_EQ(OpcjeIni.ListaOkienSzerokosc, 140);
    EXPECT_FALSE(OpcjeIni.ListaOkienWidoczna);
    EXPECT_FALSE(OpcjeIni.JednoOknoWatku);
}

TEST_F(IniOptionsTest, EveryKeyRoundTrips)
{
    TOpcjeIni set;
    set.Skroty = 1;
    set.AktywneTlo = 2;
    set.BrowserLiniaNieparzysta = 3;
    set.BrowserLiniaParzysta = 4;
    set.BrowserLiniaNieparzysta2 = 5;
    set.BrowserLiniaParzysta2 = 6;
    set.BrowserTlo = 7;
    set.BrowserAktywneZaznaczenie = 8;
    set.BrowserNieaktywneZaznaczenie = 9;
    set.BrowserZnacznik = 11;
    set.BrowserSortowanie = 12;
    set.BrowserSortowanieRosnaco = 13;
    set.Belka = 14;
    set.DrzewkoTlo = 15;
    set.PasekNarzedziWzorek = true;
    set.DodanieKopiuje = false;
    set.DodanieKopiujeDaty = true;
    set.KorelacjaDatWZapisie = true;
    set.AdresSiedzibyNaPIT5 = true;
    set.KontoFirmyWgDaty = 1;
    set.CSVListSeparator = u'|';
    set.CSVDecimalSeparator = u'.';
    set.CSVDateSeparator = u'/';
    set.CSVOtworz = false;
    set.NumerujRecznie = true;
    set.TylkoWlasneFirmy = 1;
    set.OpcjeUruchamianiaAlertu = 0;
    set.Wheel = 2;
    set.ListaOkienSzerokosc = 222;
    set.ListaOkienWidoczna = false;
    set.ListaOkienIkonyWidoczne = false;
    set.JednoOknoWatku = false;
    OpcjeIni = set;
    WriteIniOptions();
    OpcjeIni = {};
    ReadIniOptions();
    EXPECT_EQ(values(OpcjeIni), values(set));
}

TEST_F(IniOptionsTest, WritesTheTaskCheckingFlag)
{
    OpcjeProgramu.WylaczSprawdzanieIZatwierdzanie = 1;
    WriteIniOptions();
    EXPECT_EQ(UserIni.ReadString(QStringLiteral("Kolory"), QStringLiteral("SprawdzanieIZatwierdzanie"), {}),
              QStringLiteral("1"));
}

TEST_F(IniOptionsTest, SeparatorsAndNonNumbers)
{
    writeFile("[Kolory]\nCSVListSeparator= ;\nCSVDecimalSeparator=.x\nCSVDateSeparator=\n"
              "Belka=czerwony\nBrowserSortowanie=4\n[Inne]\nListaOkienIkonyWidoczne=0\n");
    ReadIniOptions();
    EXPECT_EQ(OpcjeIni.CSVListSeparator, SystemowySeparatorListy());
    EXPECT_EQ(OpcjeIni.CSVDecimalSeparator, QChar(u'.'));
    EXPECT_EQ(OpcjeIni.CSVDateSeparator, SystemowySeparatorDaty());
    EXPECT_EQ(OpcjeIni.Belka, 13164957);
    EXPECT_EQ(OpcjeIni.BrowserSortowanieRosnaco, 5);
    EXPECT_FALSE(OpcjeIni.ListaOkienIkonyWidoczne);
}

TEST_F(IniOptionsTest, WindowsReadTheirOwnKeysInside)
{
    QStringList calls;
    CzytelnicyIni.CzytajUkladPaskow = [&](IniFile& ini) { calls << "paski:" + ini.FileName(); };
    CzytelnicyIni.WczytajOpcjeDrukowania = [&](IniFile&) { calls << "druk"; };
    CzytelnicyIni.ZapiszUkladPaskow = [&](IniFile&) { calls << "zapisz paski"; };
    CzytelnicyIni.ZapiszOpcjeDrukowania = [&](IniFile&) { calls << "zapisz druk"; };
    ReadIniOptions();
    WriteIniOptions();
    EXPECT_EQ(calls, QStringList({"paski:" + PlikUstawien(), "druk", "zapisz paski", "zapisz druk"}));
}

struct MergeCase {
    const char* name;
    QStringList target;
    QStringList source;
    QStringList expected;
};

class MergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTest, ReplacesOnlyNamedLines)
{
    QStringList target = GetParam().target;
    MergeIniEntries(target, GetParam().source);
    EXPECT_EQ(target, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeTest,
    ::testing::Values(
        MergeCase{"ReplacesWholeLine", {"[Kolory]", "Belka=255", "Inne=1"}, {"Belka=16777215"},
                  {"[Kolory]", "Belka=16777215", "Inne=1"}},
        MergeCase{"NameWithoutRegardToCase", {"BELKA=1"}, {"Belka=2"}, {"Belka=2"}},
        MergeCase{"MissingNamesNotAdded", {"[Kolory]", "Belka=1"}, {"DrzewkoTlo=16777215"},
                  {"[Kolory]", "Belka=1"}},
        MergeCase{"FirstLineWhateverItsSection", {"[Okna]", "Belka=1", "[Kolory]", "Belka=2"},
                  {"Belka=3"}, {"[Okna]", "Belka=3", "[Kolory]", "Belka=2"}},
        MergeCase{"SourceWithoutNameIgnored", {"=1", "x=1"}, {"=2", "bez"}, {"=1", "x=1"}},
        MergeCase{"BlanksAreThePartOfTheName", {"Belka =1"}, {"Belka=2"}, {"Belka =1"}}),
    [](const auto& info) { return std::string(info.param.name); });

class DataFolderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString program() const { return dir.filePath(QStringLiteral("program")); }
    QString data() const { return dir.filePath(QStringLiteral("dane/QX-Pelto")); }
    void makeTemplate(const QString& relative, const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(program() + u'/' + relative).absolutePath());
        QFile f(program() + u'/' + relative);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        // Installed read-only, as a package puts it.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
};

TEST_F(DataFolderTest, NewWorkstationReceivesTheTemplatesOnce)
{
    makeTemplate(QStringLiteral("Szablony/pelto.ini"), "[Kolory]\nBelka=1\n");
    makeTemplate(QStringLiteral("Szablony/pilto.ini"), "[Siatki]\n");
    makeTemplate(QStringLiteral("Szablony/login.ini"), "[Login]\n");
    makeTemplate(QStringLiteral("Raporty/Konfiguracje.ini"), "[Raporty]\n");
    ASSERT_TRUE(PrepareUserFilesIn(program(), data()));
    for (const char* name : {"pelto.ini", "pilto.ini", "login.ini", "Konfiguracje.ini"})
        EXPECT_TRUE(QFile::exists(data() + u'/' + QLatin1String(name))) << name;
    EXPECT_EQ(PlikUstawien(), data() + QStringLiteral("/pelto.ini"));
    EXPECT_EQ(PlikSiatek(), data() + QStringLiteral("/pilto.ini"));

    // The user's copy is writable and a second start keeps the user's change.
    WriteIni(QStringLiteral("Kolory"), QStringLiteral("Belka"), QStringLiteral("77"));
    ASSERT_TRUE(PrepareUserFilesIn(program(), data()));
    QString value;
    EXPECT_EQ(ReadIni(QStringLiteral("Kolory"), QStringLiteral("Belka"), value, {}), QStringLiteral("77"));
    EXPECT_EQ(value, QStringLiteral("77"));
}

TEST_F(DataFolderTest, MissingTemplatesAreNoFailure)
{
    ASSERT_TRUE(PrepareUserFilesIn(program(), data()));
    EXPECT_FALSE(QFile::exists(PlikUstawien()));
    QString value;
    EXPECT_EQ(ReadIni(QStringLiteral("Kolory"), QStringLiteral("Belka"), value, QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST(StoredCopy, BackslashesTravelAsTheDoubleDagger)
{
    const QString file = QStringLiteral("[Okna]\nKatalog=C:\\Dane\\'Firma'\n");
    const QString stored = KopiaDoBazy(file);
    EXPECT_FALSE(stored.contains(u'\\'));
    EXPECT_EQ(stored, QStringLiteral("[Okna]\nKatalog=C:\u2021Dane\u2021'Firma'\n"));
    EXPECT_EQ(KopiaZBazy(stored), file);
}

} // namespace
