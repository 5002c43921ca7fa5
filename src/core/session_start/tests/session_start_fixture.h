// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data module with no open connection over a fresh test database, a login
// provider that logs in through the real login service without a window,
// and a recording presenter that must never see a password or its hash.
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/login/login_provider.h"
#include "core/login/login_service.h"
#include "support/program_database.h"
#include <memory>
#include <optional>
#include <ostream>

#include "support/qt_printers.h"

namespace qx::test {

// Gives the first-start administrator from a list; runs out as "cancel".
class ListedAdministrator : public AdministratorPrompt {
public:
    QList<AdministratorCredentials> answers;
    std::optional<AdministratorCredentials> askAdministrator(const QString&) override
    {
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }
};

// The login dialog's part without the dialog: LogIn with typed values.
// Cancel leaves the answer empty; a refusal is shown as the dialog shows it
// and, since nobody retries, ends as a cancel.
class ServiceLoginProvider : public LoginProvider {
public:
    DatabaseChoice choice;
    QString login;
    QString password;
    bool cancel = false;
    ListedAdministrator administrator;

    int admin2Calls = 0;
    QString answerIn;
    QList<int> arguments;

    void Admin2ORTUS(int mode) override
    {
        ++admin2Calls;
        arguments << mode;
    }
    void LoginApp(QObject*, int mode, int version, int programNumber, int flag, ConnectionSlots& connectionSlots,
                  QString& answer, int reserved) override
    {
        answerIn = answer;
        arguments << mode << version << programNumber << flag << reserved;
        answer.clear();
        if (cancel)
            return;
        const LoginResult r = LogIn(choice, login, password, administrator);
        if (r.status != LoginResult::Status::LoggedIn) {
            if (!r.message.isEmpty())
                PokazKomunikat(r.message, QStringLiteral("Informacja"), 48);
            return;
        }
        connectionSlots[0] = r.connectionString;
        answer = r.answer;
    }
    QString ServerPassword() const override { return choice.serverPassword; }
};

class SessionStartTest : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        AktualnyUzytkownik = {};
        AktualnePolaczenie = {};
        AktualnaFirma = {};
        AktualnyUdzialowiec = {};
        recorder = std::make_unique<RecordingPresenter>();
        dm = std::make_unique<TDataM>();
        provider.choice = {testDatabase().profile(), testDatabase().options().password};
        previous_ = setLoginProvider(&provider);
    }
    void TearDown() override
    {
        setLoginProvider(previous_);
        dm.reset();
        expectNoSecretShown();
        recorder.reset();
        DatabaseTest::TearDown();
    }

    // What no message may contain: the typed passwords and every stored hash and salt.
    void expectNoSecretShown()
    {
        QStringList secrets;
        for (const QString& p : {provider.password, provider.choice.serverPassword})
            if (!p.isEmpty())
                secrets << p;
        for (const auto& a : administratorsGiven)
            secrets << a.password;
        qx::db::Result rows = edit().exec(QStringLiteral("SELECT HASLO_HASH, HASLO_SOL FROM RV_UZYTKOWNIK"));
        for (; !rows.eof(); rows.next())
            for (int i = 0; i < 2; ++i)
                if (!rows.value(i).toString().isEmpty())
                    secrets << rows.value(i).toString();
        for (const RecordedMessage& m : recorder->messages())
            for (const QString& s : secrets)
                EXPECT_FALSE(m.text.contains(s) || m.caption.contains(s)) << m.text.toStdString();
    }

    // The administrator the first start makes, and the login typed afterwards.
    void firstStartAs(const QString& login, const QString& password)
    {
        administratorsGiven << AdministratorCredentials{login, password, password};
        provider.administrator.answers << administratorsGiven.back();
        provider.login = login;
        provider.password = password;
    }

    // A user of our own with the given groups; returns his id.
    int addUser(const QString& name, const QList<int>& groups, int firm = 0, int owner = 0)
    {
        using qx::db::Params;
        edit().exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (NAZWA, IMIE, NAZWISKO, STANOWISKO, TELEFON, "
                                   "ID_FIRMY, ID_UDZIALOWCA) VALUES (:n, 'Jan', 'Kowalski', 'księgowy', "
                                   "'123', :f, :o)"),
                    Params(QVariantMap{{QStringLiteral("n"), name}, {QStringLiteral("f"), firm},
                                       {QStringLiteral("o"), owner}}));
        const int id = edit().exec(QStringLiteral("SELECT ID FROM RV_UZYTKOWNIK WHERE NAZWA = :n"),
                                   Params(QVariantMap{{QStringLiteral("n"), name}}))
                           .value(0)
                           .toInt();
        for (int g : groups) {
            edit().exec(QStringLiteral("INSERT INTO RV_GRUPA (ID, NAZWA) SELECT :g, 'Grupa' WHERE NOT EXISTS "
                                       "(SELECT 1 FROM RV_GRUPA WHERE ID = :g2)"),
                        Params(QVariantMap{{QStringLiteral("g"), g}, {QStringLiteral("g2"), g}}));
            edit().exec(QStringLiteral("INSERT INTO RV_grupa_uzytkownik (ID_GRUPY, ID_UZYTKOWNIKA) VALUES (:g, :u)"),
                        Params(QVariantMap{{QStringLiteral("g"), g}, {QStringLiteral("u"), id}}));
        }
        return id;
    }

    // Slot 1 set to the test database and the main connections opened.
    void connect()
    {
        dm->ConnectionStrings.Set(1, testDatabase().profileText());
        for (TConnection* c : {&dm->BrowseConnection, &dm->EditConnection, &dm->MaxValuesConnection})
            c->Options.password = testDatabase().options().password;
        ASSERT_TRUE(ConnectToServer(*dm));
    }

    std::unique_ptr<RecordingPresenter> recorder;
    std::unique_ptr<TDataM> dm;
    ServiceLoginProvider provider;
    QList<AdministratorCredentials> administratorsGiven;

private:
    LoginProvider* previous_ = nullptr;
};

} // namespace qx::test
