// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/connection_strings.h"
#include "core/data/dataset.h"
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

// The program's single data module (global DataM): the connections of the
// session, the shared commands and datasets through which the rest of the
// program reaches the database, the connection strings the login delivers,
// and small questions about servers, databases and folders.
//
// The reading, editing and identifier connections are the logical
// connections of one database of the layer (AttachSessionDatabase); the
// payroll sibling's connection is a database of its own.
namespace qx {

class TFolderTymczasowyPrzebiegu;

class TDataM {
public:
    TDataM();
    ~TDataM();
    TDataM(const TDataM&) = delete;
    TDataM& operator=(const TDataM&) = delete;

    TConnection BrowseConnection;
    TConnection EditConnection;
    TConnection MaxValuesConnection;
    TConnection RulenConnection;

    TCommand EditCommand;          // general command on EditConnection
    TCommand EC;                   // the command whose connection the query object uses
    TCommand IndependentCommand;   // runs ExecSql texts on BrowseConnection
    TCommand RulenCommand;         // on RulenConnection

    TDataSet DRes;                 // shared result dataset of the query object
    TDataSet ActiveRecord;         // the record held under a row lock while edited

    QTimer Pinger;

    // Run first when the data module is destroyed, while the connections are
    // still open (the SQL recording writes its statements there).
    std::vector<std::function<void(TDataM&)>> BeforeDestroy;                 // 45 s connection watch, off until connected

    int ConnectionType = 3;
    TConnectionStrings ConnectionStrings;
    QString LoginName;
    QString ServerName;
    QString DatabaseName;
    QStringList DefaultColours;

    // The database users of credential sets A and B: installation settings
    // ("BazaDanych/UzytkownikA", "BazaDanych/UzytkownikB"), empty unless
    // set there. Passwords are never kept here: the PostgreSQL client finds
    // them the usual way (password file, environment).
    QString CredentialUserA;
    QString CredentialUserB;

    // The program-wide text settings ("SerwerRulena", "BazaRulena"); the
    // system settings store installs its reader. Without one the default.
    std::function<QString(const QString& key, const QString& defaultValue)> ProgramSetting;

    // The engine connection strings are built for before a session is open.
    qx::db::Engine DefaultEngine = qx::db::Engine::SQLite;

    // Puts the three main connections on the session's database and gives
    // the editing commands and DRes their connected timeouts (30 s).
    void AttachSessionDatabase(std::shared_ptr<qx::db::Database> database);
    qx::db::Database* SessionDatabase() const { return BrowseConnection.Database(); }

    // Folders.
    static QString ProgramDir();
    static QString ProgramDirOf(const QString& programFile);
    // The run's private temporary folder, with a trailing separator; a
    // later start sweeps it when this run dies (core/common/run_folder.h).
    QString TempDir();
    TFolderTymczasowyPrzebiegu& TempFolder();
    static QString MyDocumentsDir();

    // Types 1–3: the layer's profile text for the current engine (SQLite:
    // server = folder, database = file name) with the user of set A or B and
    // never a password. Type 4: the text for sibling command lines. Other
    // types leave out unchanged.
    void BuildConnectionString(const QString& server, const QString& database, QString& out,
                               bool useSetB, int type) const;

    // A new command on a new, open connection: slot 2's string when slot is
    // 1 and slot 2 holds one, otherwise slot 1's (the session's). On SQLite a
    // connection to the session's own file shares the session's database
    // (one writer). Errors reach the caller.
    std::unique_ptr<TCommand> CreateCommand(int slot);
    // The name the session's server connections go by: the program's title
    // and the login of its user (in ASCII), so that the server can tell who
    // holds a row another user waits for.
    QString SessionApplicationName() const;
    // How this module opens a connection of its own to the profile: under the
    // session's name and, on the session's PostgreSQL server and role, with
    // the session's server password. That secret lives only in memory, in
    // the options of the main connections (the login puts it there); it is
    // never written, shown or sent to another server.
    qx::db::OpenOptions OptionsFor(const qx::db::ConnectionProfile& profile) const;
    void DisconnectAll();
    // A new open connection, or nullptr after "Nie można ustanowić
    // połączenia z serwerem " + server has been shown.
    std::unique_ptr<TConnection> ConnectTo(const QString& server, const QString& database);
    void ConnectToRulen();

    // Never raise; a failure leaves the list as far as it was filled.
    void ListSqlServers(QStringList& list);
    void ListDatabases(QStringList& list, int programCode, TConnection& connection);
    // A table or view of that name; errors reach the caller. Needs no data
    // module: any open connection will do.
    static bool ObjectExists(TConnection& connection, const QString& database, const QString& objectName);
    // The database exists on the connection's server; any failure is false.
    bool DatabaseRegistered(TConnection& connection, const QString& database);

    // The maker's developer folder does not exist here: does nothing.
    void DeveloperLog(const QString& text);
    void PingerTimer();
    bool LastPingConnected() const { return lastPing_; }
    // The server's platform: the operating system on SQLite, version() on
    // PostgreSQL.
    QString PlatformaSerweraSQL();

    // Runs the text on BrowseConnection (opened when closed) through
    // IndependentCommand; the result goes into the dataset when one is
    // given. Errors reach the caller.
    void ExecSql(const QString& sql, TDataSet* dataSet = nullptr);
    // The next identifier of the table ("rv_max N" on the identifier
    // connection). Errors reach the caller.
    int NewId(int tableNumber);

    // Date parameters travel as dates (ISO on SQLite, DATE on PostgreSQL).
    static void SetDateParam(TParameter& parameter, const QDate& date);
    static void SetNullDateParam(TParameter& parameter);
    // A null date sends NULL.
    static void SetDateParamOrNull(TParameter& parameter, const QDate& date);
    static void SetCommandParam(TCommand* command, QMetaType::Type dataType, const QString& name,
                                const QVariant& value, TParameterDirection direction);
    // Whole days since 1900-01-01, for the peers that exchange day numbers.
    static qint64 DateToDayNumber(const QDate& date);

    // "select KEY from TABLE where KEY in ( :k1,:k2...)" and the list's items
    // as its values: a number as the number, a well-formed SQL text literal
    // ('a''b') as the text it quotes, anything else as the text it is, so the
    // list can only ever be values. An empty text for an unknown type.
    struct KluczeTypu {
        QString Sql;
        QVariantMap Parametry;
    };
    KluczeTypu KeySelect(int objectType, const QString& keyList);
    static QString JoinFieldValues(TDataSet& dataSet, const QString& fieldName,
                                   const QString& prefix, const QString& separator,
                                   const QString& suffix, const QString& dateFormat);
    static void CollectNumbers(TDataSet& dataSet, const QString& fieldName, QStringList& list);

private:
    std::unique_ptr<TFolderTymczasowyPrzebiegu> tempDir_;
    std::unique_ptr<TDataSet> newIdDataSet_;
    bool lastPing_ = false;
};

// The program's data module; set by the constructor, cleared by the
// destructor.
extern TDataM* DataM;

} // namespace qx
