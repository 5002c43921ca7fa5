// SPDX-License-Identifier: GPL-3.0-or-later
// The release notes' tree, its export and the build read from admin_init.ini.
#include "core/session/session_records.h"
#include "shell/info/program_release.h"
#include "shell/info/whats_new.h"
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace qx;

// "caption items (nodes below the items)" of a section; a counted one ends
// with "+".
QString opisSekcji(const WezelNotatki& s, const QString& caption, bool counted)
{
    int below = 0;
    std::function<void(const WezelNotatki&)> count = [&](const WezelNotatki& n) {
        for (const WezelNotatki& c : n.dzieci) {
            ++below;
            count(c);
        }
    };
    for (const WezelNotatki& item : s.dzieci)
        count(item);
    return caption + u' ' + QString::number(s.dzieci.size())
           + (below ? QStringLiteral(" (%1)").arg(below) : QString()) + (counted ? QStringLiteral("+") : QString());
}

// The section's caption as written before the count suffix.
std::pair<QString, bool> napisPrzedLiczba(const WezelNotatki& s)
{
    const QString suffix = QStringLiteral("</b>  ( %1 )").arg(s.dzieci.size());
    if (s.napis.startsWith(QStringLiteral("<b>")) && s.napis.endsWith(suffix))
        return {s.napis.mid(3, s.napis.size() - 3 - suffix.size()), true};
    return {s.napis, false};
}

TEST(WhatsNewTest, TreeHasTheFixedReleasesSectionsAndCounts)
{
    const QList<WezelNotatki> roots = DrzewoNotatek();
    ASSERT_EQ(roots.size(), 2);
    EXPECT_EQ(roots[0].napis, QStringLiteral("<b>NOWOŚCI</b>"));
    EXPECT_EQ(roots[0].dzieci.size(), 4);
    EXPECT_EQ(roots[1].napis, QStringLiteral("<b>W POPRZEDNICH WERSJACH</b>"));

    const QStringList expected{
        "Wersja 7.920 z dnia 20.07.2014: <b>NOWOŚCI</b> 2",
        "Wersja 7.918 z dnia 25.06.2014: <b>NOWOŚCI</b> 6",
        "Wersja 7.916 z dnia 24.04.2014: <b>NOWOŚCI</b> 3",
        "Wersja 7.914 z dnia 20.02.2014: <b>NOWOŚCI</b> 1",
        "Wersja 7.912 z dnia 07.01.2014: <b>NOWOŚCI</b> 3",
        "Wersja 7.910 z dnia 06.12.2013: <b>NOWOŚCI</b> 5",
        "Wersja 7.900 z dnia 01.10.2013: <b>NOWOŚCI</b> 2",
        "Wersja 7.812 z dnia 02.08.2013: <b>NOWOŚCI</b> 2",
        "Wersja 7.808 z dnia 12.07.2013: <b>NOWOŚCI</b> 2 (1)",
        "Wersja 7.806 z dnia 15.04.2013: <b>NOWOŚCI</b> 2",
        "Wersja 7.804 z dnia 19.02.2013: <b>NOWOŚCI</b> 4",
        "Wersja 7.802 z dnia 01.12.2012: <b>NOWOŚCI</b> 7 (3)",
        "Wersja 7.800 z dnia 01.10.2012: <b>NOWOŚCI</b> 2 (2); <b>MODYFIKACJE </b> 1 (12)+",
        "Wersja 7.720 z dnia 19.06.2012: <b>NOWOŚCI</b> 2+",
        "Wersja 7.712 z dnia 10.05.2012: <b>NOWOŚCI</b> 6+",
        "Wersja 7.710 z dnia 09.03.2012: <b>NOWOŚCI</b> 3; <b>ZMIANY</b> 1+",
        "Wersja 7.706 z dnia 17.02.2012: <b>NOWOŚCI</b> 2+",
        "Wersja 7.704 z dnia 24.01.2012: <b>NOWOŚCI</b> 5+",
        "Wersja 7.702 z dnia 11.01.2012: <b>NOWOŚCI</b> 12 (9)+",
        "Wersja 7.700 z dnia 03.10.2011: <b>NOWOŚCI</b> 8 (16)+",
        "Wersja 7.610 z dnia 26.05.2011: <b>NOWOŚCI</b> 7 (4)+; <b>ZMIANY</b> 3 (2)",
        "Wersja 7.608 z dnia 21.02.2011: <b>NOWOŚCI</b> 3+",
        "Wersja 7.606 z dnia 04.02.2011: NOWOŚCI 4 (1)+",
        "Wersja 7.604 z dnia 17.01.2011: NOWOŚCI 2+",
        "Wersja 7.602 z dnia 31.12.2010: NOWOŚCI 4 (4)+",
        "Wersja 7.600 z dnia 20.10.2010: NOWOŚCI 16 (16)+; ZMIANY 10 (10)+; "
        "ZMIANY W WYDANIU DRUGIM WERSJI 7.600 1 (1)+; INFORMACJE 2 (2)+",
        "Wersja 7.514 z dnia 25.03.2010: NOWOŚCI 3 (6)+; ZMIANY 4 (4)+; UZUPEŁNIENIA 2 (2)+",
        "Wersja 7.512 z dnia 05.03.2010: NOWOŚCI 6 (9)+; ZMIANY 2 (2)+; INFORMACJE 1 (1)+",
        "Wersja 7.510 z dnia 15.02.2010: NOWOŚCI 1+; AKTUALIZACJE 2+",
        "Wersja 7.508 z dnia 01.02.2010: NOWOŚCI 1+; AKTUALIZACJE 9+",
        "Wersja 7.506 z dnia 08.01.2010: NOWOŚCI 1+; AKTUALIZACJE 4+",
        "Wersja 7.504 z dnia 15.12.2009: NOWOŚCI 5+",
        "Wersja 7.502 z dnia 04.12.2009: NOWOŚCI 3+; AKTUALIZACJE 1+",
        "Wersja 7.500 z dnia 02.11.2009: NOWOŚCI 11+",
    };
    QStringList actual;
    for (const WezelNotatki& release : roots[1].dzieci) {
        QStringList sections;
        for (const WezelNotatki& s : release.dzieci) {
            const auto [caption, counted] = napisPrzedLiczba(s);
            sections << opisSekcji(s, caption, counted);
        }
        actual << release.napis + QStringLiteral(": ") + sections.join(QStringLiteral("; "));
    }
    EXPECT_EQ(actual, expected);
}

TEST(WhatsNewTest, CountedSectionWithOneGroupedItemShowsOne)
{
    const WezelNotatki previous = DodajPoprzednieWersje();
    const WezelNotatki& r7800 = previous.dzieci[12];
    ASSERT_EQ(r7800.napis, QStringLiteral("Wersja 7.800 z dnia 01.10.2012"));
    EXPECT_EQ(r7800.dzieci[1].napis, QStringLiteral("<b><b>MODYFIKACJE </b></b>  ( 1 )"));
    EXPECT_EQ(r7800.dzieci[1].dzieci[0].dzieci.size(), 12);
    EXPECT_EQ(r7800.dzieci[0].napis, QStringLiteral("<b>NOWOŚCI</b>"));

    WezelNotatki section{QStringLiteral("ZMIANY"), {}};
    DodajLiczbePozycji(section);
    EXPECT_EQ(section.napis, QStringLiteral("<b>ZMIANY</b>  ( 0 )"));
}

TEST(WhatsNewTest, ExportLinesStartAtTheFirstRootWithOneTabPerLevel)
{
    const QStringList lines = LinieEksportu(DrzewoNotatek());
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], QStringLiteral("<b>NOWOŚCI</b>"));
    EXPECT_TRUE(lines[1].startsWith(u'\t') && !lines[1].startsWith(QStringLiteral("\t\t")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<b>W POPRZEDNICH WERSJACH</b>")));
    EXPECT_TRUE(lines.contains(QStringLiteral("\tWersja 7.920 z dnia 20.07.2014")));
    EXPECT_TRUE(lines.contains(QStringLiteral("\t\t<b><b>MODYFIKACJE </b></b>  ( 1 )")));
    // A description of level 4 below 7.808's first item.
    const qsizetype at = lines.indexOf(QStringLiteral("\tWersja 7.808 z dnia 12.07.2013"));
    ASSERT_GE(at, 0);
    EXPECT_TRUE(lines[at + 3].startsWith(QStringLiteral("\t\t\t\t"))) << lines[at + 3].toStdString();
    EXPECT_FALSE(lines[at + 3].startsWith(QStringLiteral("\t\t\t\t\t")));
    EXPECT_TRUE(LinieEksportu({}).isEmpty());
}

TEST(WhatsNewTest, ExportFileIsWindows1250WithCrLfAndARefusedFileStaysAsItWas)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("co nowego.txt"));
    ASSERT_TRUE(ZapiszLinieEksportu(name, {QStringLiteral("<b>NOWOŚCI</b>"), QStringLiteral("\tł")}));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("<b>NOWO\x8c" "CI</b>\r\n\t\xb3\r\n"));
    file.close();

    ASSERT_TRUE(QFile::setPermissions(name, QFile::ReadOwner));
    EXPECT_FALSE(ZapiszLinieEksportu(name, {QStringLiteral("inne")}));
    QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("<b>NOWO\x8c" "CI</b>\r\n\t\xb3\r\n"));

    EXPECT_FALSE(ZapiszLinieEksportu(dir.filePath(QStringLiteral("brak/plik.txt")), {}));
    EXPECT_EQ(KomunikatBleduEksportu(QStringLiteral("/x.txt")),
              QStringLiteral("Nie mogę utworzyć pliku : /x.txt"));
}

struct IniCase {
    const char* content;   // nullptr: no file
    int build;
    const char* date;      // nullptr: the program file's date
};

class ReleaseTest : public ::testing::TestWithParam<IniCase> {};

TEST_P(ReleaseTest, BuildAndDateFromTheInstallationFile)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("qxpelto"));
    {
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QDateTime stamp(QDate(2014, 7, 20), QTime(10, 0));
    {
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    const QString ini = dir.filePath(QStringLiteral("admin_init.ini"));
    if (GetParam().content) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GetParam().content);
    }
    const WydanieProgramu r = PobierzWydanieProgramu(ini, program);
    EXPECT_EQ(r.numer, GetParam().build);
    EXPECT_EQ(r.data, GetParam().date ? QString::fromUtf8(GetParam().date)
                                      : QStringLiteral("20.07.2014"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReleaseTest,
    ::testing::Values(IniCase{nullptr, 1, nullptr},
                      IniCase{"[INSTALL]\nBUILD=7\nBUILDDATE=20-07-2014\n", 7, "20.07.2014"},
                      IniCase{"[install]\nbuild=12\nbuilddate=2014/07/20\n", 12, "2014.07.20"},
                      IniCase{"[INSTALL]\nBUILD=abc\nBUILDDATE=2014\\07\\20\n", 1, "2014.07.20"},
                      IniCase{"[INSTALL]\nBUILD=3\nBUILDDATE=\n", 3, nullptr},
                      IniCase{"[INNE]\nBUILD=3\n", 1, nullptr}));

TEST(ReleaseTest, HeaderAndAboutLines)
{
    const WydanieProgramu r{1, QStringLiteral("20.07.2014")};
    EXPECT_EQ(NaglowekCoNowego(r), QStringLiteral("\nQX-PeLtO\n\nWersja 8.00.0, wydanie nr 1 z dnia 20.07.2014"));
    EXPECT_EQ(LiniaProgramu({5, QStringLiteral("2014.07.20")}),
              QStringLiteral("QX-PeLtO - wersja 8.00.0, wydanie nr 5 z dnia 2014.07.20"));
    EXPECT_EQ(LiniaPolaczenia(QStringLiteral("srv"), QStringLiteral("ksiegi")),
              QStringLiteral("Parametry połączenia (Serwer: srv, Baza danych: ksiegi)"));
    EXPECT_TRUE(LiniaPolaczenia(QString(), QStringLiteral("ksiegi")).isEmpty());
    EXPECT_TRUE(LiniaPolaczenia(QStringLiteral("srv"), QString()).isEmpty());
}

} // namespace
