// SPDX-License-Identifier: GPL-3.0-or-later
// A report kept page by page on disk: where its pages end, what a page
// holds, and that the file goes with it or with a stopped report.
#include "reports/report_pages.h"
#include "reports/temp_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace qx {
namespace {

ZrodloLinii linie(const QStringList& l)
{
    return [l](const std::function<void(const QString&)>& line) {
        for (const QString& s : l)
            line(s);
    };
}

int plikowPodgladu()
{
    return int(QDir(FolderTymczasowy()).entryList({QStringLiteral("podglad_*")}, QDir::Files).size());
}

TEST(ReportPages, PagesEndAtAFormFeedOrAfterTheirLines)
{
    struct Przypadek {
        QStringList wejscie;
        int naStronie;
        QList<QStringList> strony;
    } przypadki[] = {
        {{"a", "b", "c", "d", "e"}, 2, {{"a", "b"}, {"c", "d"}, {"e"}}},
        {{"a", "b", "\f", "c"}, 5, {{"a", "b"}, {"c"}}},
        // A form feed right at a full page, or two in a row, makes no empty page.
        {{"a", "b", "\f", "\f", "c"}, 2, {{"a", "b"}, {"c"}}},
        {{"zażółć", "", "gęślą"}, 10, {{"zażółć", "", "gęślą"}}},
        {{}, 3, {}},
    };
    for (const Przypadek& p : przypadki) {
        const StronyRaportu s(linie(p.wejscie), p.naStronie);
        ASSERT_EQ(s.Liczba(), p.strony.size()) << p.wejscie.join(u'|').toStdString();
        for (int i = 0; i < s.Liczba(); ++i)
            EXPECT_EQ(s.Strona(i), p.strony[i]) << i;
        EXPECT_TRUE(s.Strona(s.Liczba()).isEmpty());
        EXPECT_TRUE(s.Strona(-1).isEmpty());
    }
}

TEST(ReportPages, BlankLinesAloneAreAnEmptyReport)
{
    EXPECT_TRUE(StronyRaportu(linie({"", "   ", "\f", ""}), 10).Pusty());
    EXPECT_FALSE(StronyRaportu(linie({"", "x"}), 10).Pusty());
}

// A long list holds its page places, not its text; no file is left behind
// by it, nor by a report stopped halfway.
TEST(ReportPages, AMillionLinesAndTheFileGoesWithTheReport)
{
    const int przed = plikowPodgladu();
    {
        const StronyRaportu s(
            [](const std::function<void(const QString&)>& line) {
                for (int i = 0; i < 1000000; ++i)
                    line(QString::number(i).rightJustified(12));
            },
            60);
        EXPECT_EQ(s.Liczba(), 16667);
        QStringList ostatnia;
        for (int i = 999960; i < 1000000; ++i)
            ostatnia << QString::number(i).rightJustified(12);
        EXPECT_EQ(s.Strona(16666), ostatnia);
        EXPECT_EQ(s.Strona(1).first(), QString::number(60).rightJustified(12));
    }
    EXPECT_EQ(plikowPodgladu(), przed);
    EXPECT_THROW(StronyRaportu(
                     [](const std::function<void(const QString&)>& line) {
                         line(QStringLiteral("a"));
                         throw std::runtime_error("przerwany");
                     },
                     60),
                 std::runtime_error);
    EXPECT_EQ(plikowPodgladu(), przed);
}

// A file removed for the window's thread at once, its blocks freed later,
// nothing of it left in its folder.
TEST(ReportPages, AFileRemovedInTheBackgroundIsGoneAtOnceAndLeavesNothing)
{
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("duzy.pdf"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1 << 20, 'x'));
    }
    EXPECT_TRUE(UsunWTle(plik));
    EXPECT_FALSE(QFile::exists(plik));
    EXPECT_TRUE(UsunWTle(folder.filePath(QStringLiteral("brak.pdf"))));
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
} // namespace qx
