// SPDX-License-Identifier: GPL-3.0-or-later
// Life of the data module, its connections and folders.
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/common/run_folder.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "platform/db/procedures.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace qx {

TDataM* DataM = nullptr;

namespace {

using qx::db::LogicalConnection;

constexpr int kPingerIntervalMs = 45000;
constexpr int kDefaultCommandTimeout = 30;

// The sibling's server list of the original program: here the one server the
// session is connected to.
qx::db::Result listaSerwerow(qx::db::Connection& connection, const QVariantList&)
{
    return qx::db::Result::fromRows({QStringLiteral("Nazwa")},
                                    {{connection.database().profile().serverName()}});
}

} // namespace

TDataM::TDataM()
    : BrowseConnection(LogicalConnection::Browse, 120),
      EditConnection(LogicalConnection::Edit, 120),
      MaxValuesConnection(LogicalConnection::MaxValues, 120),
      RulenConnection(LogicalConnection::Browse, 120),
      EditCommand(&EditConnection, 2),
      EC(&EditConnection, 2),
      IndependentCommand(&BrowseConnection, 300),
      RulenCommand(&RulenConnection, 2)
{
    for (TConnection* c : {&BrowseConnection, &EditConnection, &MaxValuesConnection, &RulenConnection})
        c->Options.applicationName = ProgramTitle;

    Pinger.setInterval(kPingerIntervalMs);
    Pinger.setSingleShot(false);
    QObject::connect(&Pinger, &QTimer::timeout, [this] { PingerTimer(); });

    DefaultColours = {
        QStringLiteral("Skroty=8421504"),
        QStringLiteral("AktywneTlo=16777215"),
        QStringLiteral("BrowserLiniaNieparzysta=15724527"),
        QStringLiteral("BrowserLiniaParzysta=16777215"),
        QStringLiteral("BrowserLiniaNieparzysta2=15724527"),
        QStringLiteral("BrowserLiniaParzysta2=16777215"),
        QStringLiteral("BrowserTlo=16777215"),
        QStringLiteral("BrowserAktywneZaznaczenie=0"),
        QStringLiteral("BrowserNieaktywneZaznaczenie=8421504"),
        QStringLiteral("BrowserZnacznik=10"),
        QStringLiteral("BrowserSortowanie=0"),
        QStringLiteral("Belka=16777215"),
        QStringLiteral("DrzewkoTlo=16777215"),
        QStringLiteral("PasekNarzedziWzorek=0"),
    };

    const QSettings settings;
    CredentialUserA = settings.value(QStringLiteral("BazaDanych/UzytkownikA")).toString();
    CredentialUserB = settings.value(QStringLiteral("BazaDanych/UzytkownikB")).toString();

    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_ListaMSSQLServer"), &listaSerwerow);

    for (TConnection* c : {&BrowseConnection, &EditConnection, &MaxValuesConnection, &RulenConnection})
        c->Recorded = true;
    AktualnyUzytkownik.Id = 0;
    DataM = this;
}

TDataM::~TDataM()
{
    for (const auto& hook : BeforeDestroy) {
        try {
            hook(*this);
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
        }
    }
    Pinger.stop();
    DRes.Close();
    ActiveRecord.Close();
    newIdDataSet_.reset();
    BrowseConnection.Close();
    EditConnection.Close();
    MaxValuesConnection.Close();
    RulenConnection.Close();
    if (DataM == this)
        DataM = nullptr;
}

void TDataM::AttachSessionDatabase(std::shared_ptr<qx::db::Database> database)
{
    BrowseConnection.Attach(database);
    EditConnection.Attach(database);
    MaxValuesConnection.Attach(std::move(database));
    for (TCommand* c : {&EditCommand, &EC})
        c->CommandTimeout = kDefaultCommandTimeout;
    EditConnection.CommandTimeout = kDefaultCommandTimeout;
    DRes.CommandTimeout = kDefaultCommandTimeout;
}

QString TDataM::ProgramDirOf(const QString& programFile)
{
    const qsizetype cut = std::max(programFile.lastIndexOf(u'/'), programFile.lastIndexOf(u'\\'));
    return cut < 0 ? QString() : programFile.left(cut);
}

QString TDataM::ProgramDir()
{
    return ProgramDirOf(QCoreApplication::applicationFilePath());
}

QString TDataM::TempDir()
{
    return TempFolder().sciezka();
}

TFolderTymczasowyPrzebiegu& TDataM::TempFolder()
{
    if (!tempDir_)
        tempDir_ = std::make_unique<TFolderTymczasowyPrzebiegu>();
    return *tempDir_;
}

QString TDataM::MyDocumentsDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString TDataM::SessionApplicationName() const
{
    if (LoginName.isEmpty())
        return ProgramTitle;
    // The server keeps printable ASCII only: Polish letters lose their marks.
    QString login = LoginName.normalized(QString::NormalizationForm_D);
    login.replace(u'ł', u'l').replace(u'Ł', u'L');
    QString ascii;
    for (const QChar ch : login)
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f)
            ascii += ch;
    return ProgramTitle + QStringLiteral(" - ") + ascii;
}

qx::db::OpenOptions TDataM::OptionsFor(const qx::db::ConnectionProfile& profile) const
{
    qx::db::OpenOptions options;
    options.applicationName = SessionApplicationName();
    // The secret was given for the session's server and role; no other
    // server ever receives it.
    const qx::db::Database* session = SessionDatabase();
    if (session && session->engine() == qx::db::Engine::PostgreSQL && profile.engine == qx::db::Engine::PostgreSQL) {
        const qx::db::ConnectionProfile& own = session->profile();
        if (own.host == profile.host && own.port == profile.port && own.user == profile.user)
            options.password = BrowseConnection.Options.password;
    }
    return options;
}

std::unique_ptr<TCommand> TDataM::CreateCommand(int slot)
{
    // The login fills slot 1 only; without the payroll sibling's string the
    // second choice is the session's own database, which the siblings share.
    QString text = slot == 1 ? ConnectionStrings[2] : QString();
    if (text.isEmpty())
        text = ConnectionStrings[1];
    auto connection = std::make_unique<TConnection>(LogicalConnection::Edit, kDefaultCommandTimeout);
    connection->Options = OptionsFor(qx::db::ConnectionProfile::parse(text));
    connection->ConnectionString = text;
    qx::db::Database* session = SessionDatabase();
    if (session && session->engine() == qx::db::Engine::SQLite
        && QFileInfo(qx::db::ConnectionProfile::parse(text).sqlitePath).canonicalFilePath()
               == QFileInfo(session->profile().sqlitePath).canonicalFilePath())
        connection->Attach(BrowseConnection.SharedDatabase());   // one writer on SQLite
    else
        connection->Open();
    connection->Execute(QStringLiteral("select CURRENT_TIMESTAMP"));
    auto command = std::make_unique<TCommand>(connection.get(), kDefaultCommandTimeout);
    command->OwnedConnection = std::move(connection);
    return command;
}

void TDataM::DisconnectAll()
{
    Pinger.stop();
    DRes.Close();
    ActiveRecord.Close();
    newIdDataSet_.reset();
    EditConnection.Close();
    BrowseConnection.Close();
    MaxValuesConnection.Close();
    RulenConnection.Close();
}

std::unique_ptr<TConnection> TDataM::ConnectTo(const QString& server, const QString& database)
{
    auto connection = std::make_unique<TConnection>(LogicalConnection::Browse, 300);
    try {
        BuildConnectionString(server, database, connection->ConnectionString, true, ConnectionType);
        qx::db::Database* session = SessionDatabase();
        const auto profile = qx::db::ConnectionProfile::parse(connection->ConnectionString);
        connection->Options = OptionsFor(profile);
        if (session && session->engine() == qx::db::Engine::SQLite
            && profile.engine == qx::db::Engine::SQLite
            && QFileInfo(profile.sqlitePath).canonicalFilePath()
                   == QFileInfo(session->profile().sqlitePath).canonicalFilePath())
            connection->Attach(BrowseConnection.SharedDatabase());
        else
            connection->Open();
        return connection;
    } catch (const std::exception&) {
        PokazKomunikat(QStringLiteral("Nie można ustanowić połączenia z serwerem ") + server,
                       QStringLiteral("Błąd"), 16);
        return nullptr;
    }
}

void TDataM::ConnectToRulen()
{
    const auto setting = [this](const QString& key) {
        return ProgramSetting ? ProgramSetting(key, QString()) : QString();
    };
    const QString server = setting(QStringLiteral("SerwerRulena"));
    const QString database = setting(QStringLiteral("BazaRulena"));
    RulenConnection.Close();
    RulenConnection.CommandTimeout = 300;
    try {
        QString text;
        BuildConnectionString(server, database, text, true, ConnectionType);
        ConnectionStrings.Set(2, text);
        RulenConnection.ConnectionString = text;
        RulenConnection.Options = OptionsFor(qx::db::ConnectionProfile::parse(text));
        RulenConnection.Open();
        RulenCommand.Connection = &RulenConnection;
    } catch (const std::exception&) {
        RulenConnection.Close();
        PokazKomunikat(QStringLiteral("Nie można ustanowić połączenia z serwerem ") + server,
                       QStringLiteral("Błąd"), 16);
    }
}

void TDataM::DeveloperLog(const QString&)
{
}

void TDataM::PingerTimer()
{
    lastPing_ = BrowseConnection.Connected();
}

} // namespace qx
