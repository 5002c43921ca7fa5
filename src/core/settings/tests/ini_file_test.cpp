// SPDX-License-Identifier: GPL-3.0-or-later
// The ini file's Windows semantics, read and written on disk at every call.
#include "core/messages/recording_presenter.h"
#include "core/settings/ini_file.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using qx::IniFile;

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("pelto.ini")); }
};

struct ReadCase {
    const char* name;
    std::optional<QByteArray> file;   // nullopt: no file
    QString section;
    QString key;
    QString expected;
};

class IniReadTest : public IniFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniReadTest, ReadsLikeTheProfileFunctions)
{
    const ReadCase& c = GetParam();
    if (c.file)
        writeAll(path(), *c.file);
    EXPECT_EQ(IniFile(path()).ReadString(c.section, c.key, QStringLiteral("<default>")),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTest,
    ::testing::Values(
        ReadCase{"MissingFile", std::nullopt, "Kolory", "Belka", "<default>"},
        ReadCase{"CaseInsensitiveNames", "[Kolory]\nBelka=123\n", "kOLORY", "BELKA", "123"},
        ReadCase{"BlanksAroundNamesDoNotCount", "  [ Kolory ]\n  Belka =  12 \n", "Kolory", "Belka",
                 "  12 "},
        ReadCase{"NoQuotesRemovedNoEscapes", "[A]\nSciezka=\"C:\\a\\n\"\n", "A", "Sciezka",
                 "\"C:\\a\\n\""},
        ReadCase{"ApostrophesKept", "[A]\nk='x''y'\n", "A", "k", "'x''y'"},
        ReadCase{"FirstSectionOfTheNameWins", "[A]\nk=1\n[a]\nk=2\n", "A", "k", "1"},
        ReadCase{"FirstKeyOfTheNameWins", "[A]\nk=1\nK=2\n", "A", "K", "1"},
        ReadCase{"KeyOfAnotherSectionNotSeen", "[A]\nx=1\n[B]\ny=2\n", "A", "y", "<default>"},
        ReadCase{"KeyBeforeAnySectionNotSeen", "y=0\n[A]\nx=1\n", "A", "y", "<default>"},
        ReadCase{"CommentIsNoKey", "[A]\n;k=5\n", "A", ";k", "<default>"},
        ReadCase{"ValueHoldsEquals", "[A]\nk=a=b\n", "A", "k", "a=b"},
        ReadCase{"EmptyValueIsNotTheDefault", "[A]\nk=\n", "A", "k", ""},
        ReadCase{"CrLfLines", "[A]\r\nk=v\r\n", "A", "k", "v"},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBF[A]\nk=v", "A", "k", "v"},
        ReadCase{"Utf8Text", "[A]\nk=Zażółć gęślą\n", "A", "k", "Zażółć gęślą"},
        ReadCase{"LastLineWithoutLineEnd", "[A]\nk=v", "A", "k", "v"}),
    [](const auto& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    std::optional<QByteArray> file;
    QString section;
    QString key;
    QString value;
    QByteArray expected;
};

class IniWriteTest : public IniFileTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(IniWriteTest, WritesInPlace)
{
    const WriteCase& c = GetParam();
    if (c.file)
        writeAll(path(), *c.file);
    IniFile ini(path());
    ini.WriteString(c.section, c.key, c.value);
    EXPECT_EQ(readAll(path()), c.expected);
    EXPECT_EQ(ini.ReadString(c.section, c.key, QStringLiteral("<default>")), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniWriteTest,
    ::testing::Values(
        WriteCase{"NewFile", std::nullopt, "Kolory", "Belka", "5", "[Kolory]\nBelka=5\n"},
        WriteCase{"ReplacesTheValueKeepsEverythingElse", "[A]\n; uwaga\nk=1\nz=2\n", "a", "K", "9",
                  "[A]\n; uwaga\nk=9\nz=2\n"},
        WriteCase{"NewKeyAfterTheSectionsLastEntry", "[A]\nx=1\n\n[B]\ny=2\n", "A", "z", "3",
                  "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
        WriteCase{"NewSectionAtTheEnd", "[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n[B]\ny=2\n"},
        WriteCase{"CrLfKept", "[A]\r\nx=1\r\n", "A", "x", "2", "[A]\r\nx=2\r\n"},
        WriteCase{"ByteOrderMarkKept", "\xEF\xBB\xBF[A]\nx=1\n", "A", "x", "2",
                  "\xEF\xBB\xBF[A]\nx=2\n"},
        WriteCase{"ValueAsWritten", "[Kolory]\n", "Kolory", "CSVListSeparator", " ;",
                  "[Kolory]\nCSVListSeparator= ;\n"},
        WriteCase{"BackslashesAndQuotesUntouched", std::nullopt, "Okna", "Katalog",
                  "\"C:\\Dane\\'x'\"", "[Okna]\nKatalog=\"C:\\Dane\\'x'\"\n"},
        WriteCase{"Utf8Written", std::nullopt, "A", "k", "łódź", "[A]\nk=łódź\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, TwoObjectsOnOneFileSeeEachOthersWrites)
{
    IniFile a(path());
    IniFile b(path());
    a.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1"));
    EXPECT_EQ(b.ReadString(QStringLiteral("A"), QStringLiteral("k"), {}), QStringLiteral("1"));
    b.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2"));
    EXPECT_EQ(a.ReadString(QStringLiteral("A"), QStringLiteral("k"), {}), QStringLiteral("2"));
    // A file replaced on disk (the login restores the user's copy) is read.
    writeAll(path(), "[A]\nk=3\n");
    EXPECT_EQ(a.ReadString(QStringLiteral("A"), QStringLiteral("k"), {}), QStringLiteral("3"));
}

struct NumberCase {
    QByteArray value;
    int expectedInteger;
    bool expectedBool;
};

TEST_F(IniFileTest, NumbersAndFlags)
{
    const NumberCase cases[] = {
        {"12", 12, true}, {" 7 ", 7, true}, {"-3", -3, true}, {"0", 0, false},
        {"abc", 99, true}, {"", 99, true}, {"1.5", 99, true}, {"16777215", 16777215, true},
    };
    IniFile ini(path());
    for (const NumberCase& c : cases) {
        writeAll(path(), "[A]\nk=" + c.value + "\n");
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("k"), 99), c.expectedInteger)
            << c.value.constData();
        EXPECT_EQ(ini.ReadBool(QStringLiteral("A"), QStringLiteral("k"), true), c.expectedBool)
            << c.value.constData();
    }
    ini.WriteBool(QStringLiteral("A"), QStringLiteral("k"), false);
    ini.WriteInteger(QStringLiteral("A"), QStringLiteral("n"), -42);
    EXPECT_EQ(readAll(path()), QByteArray("[A]\nk=0\nn=-42\n"));
}

TEST_F(IniFileTest, SectionsKeysAndDeletion)
{
    writeAll(path(), "[A]\nx=1\n;c\nY=2\n[B]\nz=3\n");
    IniFile ini(path());
    EXPECT_EQ(ini.ReadSections(), QStringList({"A", "B"}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("a")), QStringList({"x", "Y"}));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("b")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("A"), QStringLiteral("y")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("A"), QStringLiteral("z")));
    ini.DeleteKey(QStringLiteral("A"), QStringLiteral("x"));
    ini.EraseSection(QStringLiteral("B"));
    EXPECT_EQ(readAll(path()), QByteArray("[A]\n;c\nY=2\n"));
}

// A start or a close writes several settings: a file that cannot be saved
// is told once and stops nothing; told again after it was saved in between.
TEST_F(IniFileTest, AFileThatCannotBeSavedIsToldOnce)
{
    qx::RecordingPresenter komunikaty;
    const QString plik = dir.filePath(QStringLiteral("pozniej/pelto.ini"));
    IniFile ini(plik);
    const auto zapisz = [&](const QString& wartosc) {
        EXPECT_NO_THROW(ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), wartosc));
        return komunikaty.messages().size();
    };
    EXPECT_EQ(zapisz(QStringLiteral("v")), 1);
    EXPECT_EQ(komunikaty.messages().at(0).text, QStringLiteral("Nie można zapisać pliku ustawień ") + plik);
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(zapisz(QStringLiteral("w")), 1);
    EXPECT_NO_THROW(ini.WriteBool(QStringLiteral("A"), QStringLiteral("b"), true));
    EXPECT_EQ(komunikaty.messages().size(), 1);
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("pozniej"))));
    EXPECT_EQ(zapisz(QStringLiteral("x")), 1);
    EXPECT_EQ(readAll(plik), QByteArray("[A]\nk=x\n"));
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("pozniej"))).removeRecursively());
    EXPECT_EQ(zapisz(QStringLiteral("y")), 2);
}

} // namespace
