// SPDX-License-Identifier: GPL-3.0-or-later
// The data module without a database: strings, folders, timer, scoped helpers.
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/recording_presenter.h"
#include "platform/db/error.h"
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Checks what the data module does without a reachable database: objects are built and their
// fields compared, and where a connection is tried, its target cannot be opened and failure is the
// expected result. A RecordingPresenter collects the messages so that their number and text can be
// checked. Constructing a TDataM sets the global DataM and destroying it clears it, so tests that
// need a module create one of their own. The scoped helpers are tested by leaving an inner block
// and looking at what they put back.
TEST(ConnectionStrings, TextOfMaximumLengthIsKeptLongerIsRefused)
{
    qx::TConnectionStrings strings;
    const QString longest(1023, u'a');
    strings.Set(2, longest);
    EXPECT_EQ(strings[2], longest);
    EXPECT_TRUE(strings[1].isEmpty());
    // A try block and not EXPECT_THROW, because the kind and the message are examined too; FAIL
    // covers the case where nothing is thrown.
    try {
        strings.Set(1, QString(1024, u'b'));
        FAIL() << "a text of 1024 characters was accepted";
    } catch (const qx::db::DbError& e) {
        EXPECT_EQ(e.kind(), qx::db::ErrorKind::BadProfile);
        EXPECT_TRUE(e.message().contains(QStringLiteral("za długi")));
    }
    EXPECT_TRUE(strings[1].isEmpty());   // nothing cut and stored
    // Index 3 is out of range even for an empty text, and it raises a different exception type
    // than a text that is too long.
    EXPECT_THROW(strings.Set(3, QString()), std::out_of_range);
    strings.Clear();
    EXPECT_TRUE(strings[2].isEmpty());
}

class BuildConnectionString : public ::testing::Test {
protected:
    BuildConnectionString()
    {
        // Two different names, so a test can tell which set a string was built from: the fourth
        // argument false takes user A, true takes user B.
        dm.CredentialUserA = QStringLiteral("ksiegowa");
        dm.CredentialUserB = QStringLiteral("pelto_b");
    }
    qx::TDataM dm;
};

TEST_F(BuildConnectionString, SiblingTextIsServerCommaDatabaseUserAndTitleWithoutPassword)
{
    QString out;
    // Type 4 keeps the port inside the server text and puts a comma before the database, as in
    // `biuro:5432,firma2024`.
    dm.BuildConnectionString(QStringLiteral("biuro:5432"), QStringLiteral("firma2024"), out, true, 4);
    EXPECT_EQ(out, QStringLiteral("biuro:5432,firma2024;uid=pelto_b;APP=QX-PeLtO dla Windows"));
    EXPECT_FALSE(out.contains(QStringLiteral("PWD"), Qt::CaseInsensitive));
}

TEST_F(BuildConnectionString, UnknownTypeLeavesTheTextAsItWas)
{
    // Types 1 to 4 are the ones used by the other tests; these values lie outside them. The old
    // text survives, so a non-empty result does not tell the caller that a string was built.
    for (int type : {0, 5, -1}) {
        QString out = QStringLiteral("poprzedni");
        dm.BuildConnectionString(QStringLiteral("s"), QStringLiteral("d"), out, false, type);
        EXPECT_EQ(out, QStringLiteral("poprzedni")) << type;
    }
}

TEST_F(BuildConnectionString, EmbeddedEngineJoinsFolderAndFile)
{
    for (int type : {1, 2, 3}) {
        QString out;
        // The default engine is left alone here, so the server argument is a folder and the
        // database a file in it: `/srv/qx` and `firma.qxdb` join with one slash.
        dm.BuildConnectionString(QStringLiteral("/srv/qx"), QStringLiteral("firma.qxdb"), out, true, type);
        const auto profile = qx::db::ConnectionProfile::parse(out);
        EXPECT_EQ(profile.engine, qx::db::Engine::SQLite);
        EXPECT_EQ(profile.sqlitePath, QStringLiteral("/srv/qx/firma.qxdb"));
    }
}

TEST_F(BuildConnectionString, ServerEngineTakesTheUserOfTheChosenSet)
{
    // Has to be set before the strings are built, because the same two arguments would otherwise
    // be read as folder and file.
    dm.DefaultEngine = qx::db::Engine::PostgreSQL;
    QString a, b;
    dm.BuildConnectionString(QStringLiteral("biuro:5433"), QStringLiteral("pelto"), a, false, 3);
    dm.BuildConnectionString(QStringLiteral("biuro"), QStringLiteral("pelto"), b, true, 1);
    const auto pa = qx::db::ConnectionProfile::parse(a);
    EXPECT_EQ(pa.engine, qx::db::Engine::PostgreSQL);
    EXPECT_EQ(pa.host, QStringLiteral("biuro"));
    EXPECT_EQ(pa.port, 5433);
    EXPECT_EQ(pa.database, QStringLiteral("pelto"));
    EXPECT_EQ(pa.user, QStringLiteral("ksiegowa"));
    const auto pb = qx::db::ConnectionProfile::parse(b);
    EXPECT_EQ(pb.user, QStringLiteral("pelto_b"));
    // No port was given for this one, so 5432 is filled in, while `biuro:5433` above was split
    // into host and port.
    EXPECT_EQ(pb.port, 5432);
}

TEST(DataModule, ProgramDirIsTheFolderWithoutItsSeparator)
{
    // Both kinds of separator are recognised on whichever platform the test runs. A name without a
    // separator gives an empty folder, not the current one.
    EXPECT_EQ(qx::TDataM::ProgramDirOf(QStringLiteral("C:\\Prog\\qxpelto.exe")), QStringLiteral("C:\\Prog"));
    EXPECT_EQ(qx::TDataM::ProgramDirOf(QStringLiteral("/opt/qx/bin/qxpelto")), QStringLiteral("/opt/qx/bin"));
    EXPECT_EQ(qx::TDataM::ProgramDirOf(QStringLiteral("qxpelto")), QString());
}

TEST(DataModule, TempDirIsPrivateToTheRun)
{
    // Declared outside the block so that the folder can still be looked up after the module that
    // made it is gone.
    QString path;
    {
        qx::TDataM dm;
        path = dm.TempDir();
        EXPECT_TRUE(path.endsWith(u'/'));
        EXPECT_EQ(dm.TempDir(), path);   // one folder for the run
        const QFileInfo info(path);
        EXPECT_TRUE(info.isDir());
        // Canonical paths are compared because two spellings can mean the same folder. The run
        // needs a folder of its own, not the shared temporary one.
        EXPECT_NE(QDir(path).canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
        // The mask keeps the read and write bits of group and others, and none may be set. Owner
        // and execute bits are not checked.
        EXPECT_EQ(info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup
                                        | QFile::WriteGroup),
                  QFile::Permissions());
    }
    EXPECT_FALSE(QFileInfo::exists(path));   // removed with the data module
}

TEST(DataModule, StartsClosedWithTheWatchOffAndTheDefaults)
{
    qx::TDataM dm;
    EXPECT_EQ(qx::DataM, &dm);
    EXPECT_EQ(dm.ConnectionType, 3);
    // The interval is in milliseconds, so the watch would ping every 45 seconds once started.
    EXPECT_EQ(dm.Pinger.interval(), 45000);
    EXPECT_FALSE(dm.Pinger.isActive());
    EXPECT_FALSE(dm.BrowseConnection.Connected());
    EXPECT_EQ(dm.IndependentCommand.CommandTimeout, 300);
    EXPECT_EQ(dm.IndependentCommand.Connection, &dm.BrowseConnection);
    EXPECT_EQ(dm.EC.Connection, &dm.EditConnection);
    // Called with every connection still closed, the handler must report no connection and not
    // throw.
    dm.PingerTimer();
    EXPECT_FALSE(dm.LastPingConnected());

    // The list is compared whole, so order counts as well as content; a colour added to the
    // defaults must be added here in the same position.
    const QStringList colours = {
        "Skroty=8421504", "AktywneTlo=16777215", "BrowserLiniaNieparzysta=15724527",
        "BrowserLiniaParzysta=16777215", "BrowserLiniaNieparzysta2=15724527",
        "BrowserLiniaParzysta2=16777215", "BrowserTlo=16777215", "BrowserAktywneZaznaczenie=0",
        "BrowserNieaktywneZaznaczenie=8421504", "BrowserZnacznik=10", "BrowserSortowanie=0",
        "Belka=16777215", "DrzewkoTlo=16777215", "PasekNarzedziWzorek=0"};
    EXPECT_EQ(dm.DefaultColours, colours);
}

TEST(DataModule, DestructionClearsTheGlobal)
{
    { qx::TDataM dm; }
    // Code that reaches for the global can therefore meet null, which is why TQuickCommand tests
    // it before creating a command.
    EXPECT_EQ(qx::DataM, nullptr);
}

TEST(DataModule, DayNumbersOfDates)
{
    EXPECT_EQ(qx::TDataM::DateToDayNumber(QDate(1900, 1, 1)), 0);
    // Day 0 is 1900-01-01. From there to 2024 are 124 years, 124 * 365 = 45260 days, plus the 30
    // leap days of 1904 to 2020, which gives 45290.
    EXPECT_EQ(qx::TDataM::DateToDayNumber(QDate(2024, 1, 1)), 45290);
}

TEST(DataModule, DateParametersCarryDatesAndTypedNulls)
{
    qx::TCommand command;
    qx::TParameter& p = command.AddParameter(QStringLiteral("d"));
    qx::TDataM::SetDateParamOrNull(p, QDate(2024, 1, 1));
    EXPECT_EQ(p.Value, QVariant(QDate(2024, 1, 1)));
    qx::TDataM::SetDateParamOrNull(p, QDate());
    EXPECT_TRUE(p.Value.isNull());
    // The value is gone but its type is kept, so an invalid date is passed on as a null of type
    // date.
    EXPECT_EQ(p.DataType, QMetaType::QDate);
    EXPECT_TRUE(command.BoundParams().named.value(QStringLiteral("d")).isNull());
}

TEST(DataModule, SetCommandParamAlwaysAppends)
{
    qx::TCommand command;
    qx::TDataM::SetCommandParam(&command, QMetaType::Int, QStringLiteral("id"), 1,
                                qx::TParameterDirection::Input);
    qx::TDataM::SetCommandParam(&command, QMetaType::Int, QStringLiteral("id"), 2,
                                qx::TParameterDirection::Input);
    // A null command is ignored, so the count below stays at 2.
    qx::TDataM::SetCommandParam(nullptr, QMetaType::Int, QStringLiteral("id"), 3,
                                qx::TParameterDirection::Input);
    ASSERT_EQ(command.Parameters.size(), 2u);
    // The first of a name is the one bound.
    EXPECT_EQ(command.BoundParams().named.value(QStringLiteral("id")), QVariant(1));
}

TEST(DataModule, ConnectToAnUnreachableServerShowsTheMessageAndGivesNone)
{
    qx::TDataM dm;
    qx::RecordingPresenter presenter;
    // With the default engine the server argument is a folder, so one that doesn't exist plays the
    // unreachable server and no network is needed.
    const auto connection = dm.ConnectTo(QStringLiteral("/nie/ma/takiego/folderu"),
                                         QStringLiteral("firma.qxdb"));
    EXPECT_EQ(connection, nullptr);
    ASSERT_EQ(presenter.messages().size(), 1);
    EXPECT_EQ(presenter.messages().at(0).text,
              QStringLiteral("Nie można ustanowić połączenia z serwerem /nie/ma/takiego/folderu"));
    EXPECT_EQ(presenter.messages().at(0).caption, QStringLiteral("Błąd"));
    EXPECT_EQ(presenter.messages().at(0).flags, 16);
}

TEST(DataModule, ConnectToRulenWithoutSettingsReportsAndStaysClosed)
{
    qx::TDataM dm;
    qx::RecordingPresenter presenter;
    dm.ConnectToRulen();
    EXPECT_FALSE(dm.RulenConnection.Connected());
    ASSERT_EQ(presenter.messages().size(), 1);
    // Without settings the server name is empty, so the message ends right after the space.
    EXPECT_EQ(presenter.messages().at(0).text,
              QStringLiteral("Nie można ustanowić połączenia z serwerem "));
}

TEST(DataModule, DatabaseRegisteredOnAnUnreachableServerIsFalseWithoutMessage)
{
    qx::TDataM dm;
    qx::RecordingPresenter presenter;
    qx::TConnection nowhere;
    nowhere.ConnectionString = QStringLiteral("postgresql://nikt@127.0.0.1:1/pelto");
    // Keeps the test short if the attempt hangs instead of being refused at once.
    nowhere.Options.connectTimeoutSeconds = 2;
    EXPECT_FALSE(dm.DatabaseRegistered(nowhere, QStringLiteral("pelto")));
    qx::TConnection missingFile;
    // The folder is missing as well as the file, so the engine cannot create an empty database
    // there and count that as success.
    missingFile.ConnectionString = QStringLiteral("sqlite:/nie/ma/firma.qxdb");
    EXPECT_FALSE(dm.DatabaseRegistered(missingFile, QStringLiteral("firma.qxdb")));
    EXPECT_TRUE(presenter.messages().isEmpty());
}

TEST(TADOTimeout, CommandAndItsConnectionAreRestored)
{
    qx::TConnection connection(qx::db::LogicalConnection::Edit, 120);
    qx::TCommand command(&connection, 30);
    {
        // The guard needs a name to live until the end of the block; a temporary would restore the
        // timeouts at the semicolon.
        qx::TADOTimeout t(&command, 600);
        EXPECT_EQ(t.Kind, 1);
        EXPECT_EQ(command.CommandTimeout, 600);
        EXPECT_EQ(connection.CommandTimeout, 600);
    }
    EXPECT_EQ(command.CommandTimeout, 30);
    EXPECT_EQ(connection.CommandTimeout, 30);   // the connection gets the target's old value
}

TEST(TADOTimeout, DataSetIsRestored)
{
    qx::TConnection connection(qx::db::LogicalConnection::Browse, 120);
    qx::TDataSet ds;
    ds.Connection = &connection;
    ds.CommandTimeout = 45;
    {
        qx::TADOTimeout t(&ds, 5);
        EXPECT_EQ(t.Kind, 2);
        EXPECT_EQ(ds.CommandTimeout, 5);
        EXPECT_EQ(connection.CommandTimeout, 5);
    }
    EXPECT_EQ(ds.CommandTimeout, 45);
}

TEST(TADOTimeout, AnythingElseIsLeftAlone)
{
    qx::TConnection connection(qx::db::LogicalConnection::Browse, 120);
    {
        // A connection is neither a command nor a dataset, so the guard stays at Kind 0 and its
        // destructor takes neither branch.
        qx::TADOTimeout t(&connection, 5);
        EXPECT_EQ(t.Kind, 0);
        EXPECT_EQ(connection.CommandTimeout, 120);
    }
    EXPECT_EQ(connection.CommandTimeout, 120);
}

TEST(TWaitCursor, NestedBlocksRestoreInOrder)
{
    QStringList calls;
    qx::TWaitCursor::SetHooks({[&] { calls << "show"; }, [&] { calls << "restore"; }});
    {
        qx::TWaitCursor outer;
        {
            qx::TWaitCursor inner;
        }
        // Marks the point after the inner cursor has ended, to show that its restore runs there
        // and is not held back until the outer one ends.
        calls << "between";
    }
    // The old hooks refer to `calls`, so they are replaced before it goes away. The cursor made
    // after this must add no sixth entry.
    qx::TWaitCursor::SetHooks({});
    { qx::TWaitCursor none; }
    EXPECT_EQ(calls, QStringList({"show", "show", "restore", "between", "restore"}));
}

} // namespace
