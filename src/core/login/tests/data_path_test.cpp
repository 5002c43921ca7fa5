// SPDX-License-Identifier: GPL-3.0-or-later
// The user's data folder.
#include "core/login/data_path.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

TEST(DataPath, IsTheXdgDataFolderMadeWhenMissing)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(expected).removeRecursively();
    const QString folder = qx::GetDataPath();
    QStandardPaths::setTestModeEnabled(false);
    EXPECT_EQ(folder, QDir::cleanPath(expected));
    EXPECT_FALSE(folder.endsWith(u'/'));
    EXPECT_TRUE(QDir(folder).exists());
}

} // namespace

namespace {

// HOME and no XDG data folder of its own, for the life of a case.
class DomowyFolder {
public:
    explicit DomowyFolder(const QString& dom) : home_(qgetenv("HOME")), xdg_(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("HOME", dom.toLocal8Bit());
        qunsetenv("XDG_DATA_HOME");
    }
    ~DomowyFolder()
    {
        qputenv("HOME", home_);
        if (xdg_.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", xdg_);
    }

private:
    QByteArray home_;
    QByteArray xdg_;
};

struct Dom {
    const char* nazwa;
    const char* podfolder;   // HOME below the test's folder
    int prawa;               // of HOME once made; 0: HOME is a file
    bool powstaje;
};

class DataPathHome : public ::testing::TestWithParam<Dom> {};

// Even for root, a home folder without write bits gets no data folder, and
// nothing appears in the current folder in its place.
TEST_P(DataPathHome, IsMadeOnlyInAHomeThatMayBeWritten)
{
    const Dom& d = GetParam();
    QTemporaryDir katalog;
    const QString dom = katalog.filePath(QString::fromLatin1(d.podfolder));
    if (d.prawa == 0) {
        QFile plik(dom);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    } else {
        ASSERT_TRUE(QDir().mkpath(dom));
        QFile::setPermissions(dom, QFileDevice::Permissions(d.prawa));
    }
    const QStringList przed = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QString folder;
    {
        DomowyFolder ustawiony(dom);
        folder = qx::GetDataPath();
        EXPECT_EQ(qx::DataPathLocation().startsWith(dom), true) << qx::DataPathLocation().toStdString();
    }
    EXPECT_EQ(!folder.isEmpty(), d.powstaje) << folder.toStdString();
    EXPECT_EQ(QDir(dom + QStringLiteral("/.local")).exists(), d.powstaje);
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), przed);
    QFile::setPermissions(dom, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

constexpr int TylkoDoOdczytu = int(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                                   | QFileDevice::ExeUser);
constexpr int DoZapisu = TylkoDoOdczytu | int(QFileDevice::WriteOwner | QFileDevice::WriteUser);

INSTANTIATE_TEST_SUITE_P(Domy, DataPathHome,
                         ::testing::Values(Dom{"TylkoDoOdczytu", "dom", TylkoDoOdczytu, false},
                                           Dom{"Plik", "dom", 0, false},
                                           Dom{"DoZapisu", "dom", DoZapisu, true}),
                         [](const ::testing::TestParamInfo<Dom>& i) { return std::string(i.param.nazwa); });

} // namespace
