// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point: one QApplication (offscreen) for every test program.
//
// A test program holds the tests of several libraries (one program per
// subsystem or framework folder); CTest runs it with --qx_sources=FILE,...
// (paths from the source tree's top): only the tests defined in those files
// run, besides the usual --gtest_filter.
#include <QApplication>
#include <QStringList>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

QStringList takeSourcesArgument(int& argc, char** argv)
{
    static const char prefix[] = "--qx_sources=";
    QStringList files;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, sizeof prefix - 1) == 0)
            files = QString::fromLocal8Bit(argv[i] + sizeof prefix - 1).split(u',', Qt::SkipEmptyParts);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return files;
}

// The file name as the compiler saw it, absolute or relative to the build
// folder, ends in the path from the source tree's top.
bool definedIn(const char* file, const QStringList& files)
{
    const QString path = QString::fromLocal8Bit(file);
    for (const QString& f : files)
        if (path == f || path.endsWith(u'/' + f))
            return true;
    return false;
}

// Leaves out the tests of the other files by adding them to the negative
// part of the filter: a suite wholly outside them by its name alone, so the
// filter stays about as long as the program's suites (GoogleTest matches
// every test against every pattern, and a program holds thousands).
void keepOnlyTestsFrom(const QStringList& files)
{
    std::string excluded;
    const auto exclude = [&excluded](const std::string& pattern) {
        excluded += excluded.empty() ? "" : ":";
        excluded += pattern;
    };
    std::unordered_map<std::string, bool> inside;   // by the file's name
    const auto definedInside = [&](const char* file) {
        const auto [at, added] = inside.try_emplace(file, false);
        if (added)
            at->second = definedIn(file, files);
        return at->second;
    };
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        std::vector<const ::testing::TestInfo*> outside;
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo* test = suite.GetTestInfo(t);
            if (!definedInside(test->file()))
                outside.push_back(test);
        }
        if (outside.empty())
            continue;
        if (int(outside.size()) == suite.total_test_count()) {
            exclude(std::string(suite.name()) + ".*");
            continue;
        }
        for (const ::testing::TestInfo* test : outside)
            exclude(std::string(suite.name()) + '.' + test->name());
    }
    if (excluded.empty())
        return;
    std::string filter = GTEST_FLAG_GET(filter);
    filter += filter.find('-') == std::string::npos ? "-" : ":";
    GTEST_FLAG_SET(filter, filter + excluded);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QStringList files = takeSourcesArgument(argc, argv);
    // Settings and files of this run's own (the grids' layouts of a test that
    // prepares no data folder among them): a test that sets a program path,
    // an option or a column's width never reaches another test program
    // running beside it, or a later run.
    QTemporaryDir ustawienia;
    if (ustawienia.isValid()) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ustawienia.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(ustawienia.filePath(QStringLiteral("data"))));
    }
    // QX_TEST_SCREEN=1024x768: the offscreen platform's one screen at that
    // size (its own default is 800x600).
    if (const QString ekran = qEnvironmentVariable("QX_TEST_SCREEN"); !ekran.isEmpty() && ustawienia.isValid()) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(ekran);
        QFile plik(ustawienia.filePath(QStringLiteral("screen.json")));
        if (m.hasMatch() && plik.open(QIODevice::WriteOnly)) {
            plik.write(QStringLiteral(R"({"screens": [{"name": "QX", "x": 0, "y": 0, "width": %1, "height": %2,)"
                                      R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                           .arg(m.captured(1), m.captured(2))
                           .toUtf8());
            plik.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(plik.fileName()));
        }
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!files.isEmpty())
        keepOnlyTestsFrom(files);
    return RUN_ALL_TESTS();
}
