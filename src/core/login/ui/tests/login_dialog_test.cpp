// SPDX-License-Identifier: GPL-3.0-or-later
// The login dialog driven headless: fields filled, buttons pressed, answers read.
#include "core/messages/recording_presenter.h"
#include "core/login/administrator_dialog.h"
#include "core/login/dialog_login_provider.h"
#include "core/login/login_dialog.h"
#include "schema/session_steps.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

using qx::AdministratorCredentials;
using qx::LoginDialog;

class GivenAdministrator : public qx::AdministratorPrompt {
public:
    QList<AdministratorCredentials> answers;
    int asked = 0;
    std::optional<AdministratorCredentials> askAdministrator(const QString&) override
    {
        ++asked;
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }
};

// Runs `act` on the modal dialog of type T once it is shown.
template <class T>
void whenShown(std::function<void(T&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (auto* d = dynamic_cast<T*>(dialog))
            act(*d);
        else if (dialog)
            dialog->reject();
    });
}

class LoginDialogTest : public ::testing::Test {
protected:
    void SetUp() override { qx::schema::registerSchemaServices(); }
    QString iniFile() const { return dir.filePath(QStringLiteral("bazy_danych.ini")); }
    QString dbFile() const { return dir.filePath(QStringLiteral("firma.qxdb")); }
    QString iniText() const
    {
        QFile f(iniFile());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // A new database whose administrator is "szef".
    void createDatabase()
    {
        LoginDialog dialog(nullptr, iniFile());
        GivenAdministrator prompt;
        prompt.answers = {{QStringLiteral("szef"), QStringLiteral("Tajne#1"), QStringLiteral("Tajne#1")}};
        dialog.setAdministratorPrompt(&prompt);
        dialog.fileBox()->setCurrentText(dbFile());
        dialog.loginButton()->click();
        ASSERT_EQ(dialog.loginResult().status, qx::LoginResult::Status::LoggedIn);
        recorder.clear();
    }
    QTemporaryDir dir;
    qx::RecordingPresenter recorder;
};

TEST_F(LoginDialogTest, NewFileAsksForTheAdministratorAndLogsHimIn)
{
    LoginDialog dialog(nullptr, iniFile());
    GivenAdministrator prompt;
    prompt.answers = {{QStringLiteral("szef"), QStringLiteral("Tajne#1"), QStringLiteral("Tajne#1")}};
    dialog.setAdministratorPrompt(&prompt);
    EXPECT_TRUE(dialog.sqliteKind()->isChecked());
    dialog.fileBox()->setCurrentText(dbFile());
    dialog.loginButton()->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_EQ(dialog.loginResult().connectionString, QStringLiteral("sqlite:") + dbFile());
    EXPECT_EQ(dialog.loginResult().answer.split(u',').value(0), QStringLiteral("szef"));
    EXPECT_TRUE(recorder.messages().isEmpty());
    EXPECT_TRUE(iniText().contains(dbFile()));
    EXPECT_FALSE(iniText().contains(QStringLiteral("Tajne")));
}

// The file is chosen in an open dialog, which takes a new name as well.
TEST_F(LoginDialogTest, TheFileIsChosenInAnOpenDialogThatTakesANewName)
{
    LoginDialog dialog(nullptr, iniFile());
    bool otwieranie = false;
    const QString nowa = dir.filePath(QStringLiteral("nowa.qxdb"));
    whenShown<QFileDialog>([&](QFileDialog& d) {
        otwieranie = d.acceptMode() == QFileDialog::AcceptOpen;
        d.selectFile(nowa);
        static_cast<QDialog&>(d).accept();
    });
    dialog.browseButton()->click();
    EXPECT_TRUE(otwieranie);
    EXPECT_EQ(QDir::fromNativeSeparators(dialog.fileBox()->currentText()), nowa);
}

TEST_F(LoginDialogTest, WrongPasswordIsRefusedAndTheDialogStaysWithAnEmptyPassword)
{
    createDatabase();
    LoginDialog dialog(nullptr, iniFile());
    EXPECT_EQ(dialog.fileBox()->currentText(), dbFile());   // the known database is offered
    dialog.userEdit()->setText(QStringLiteral("szef"));
    dialog.passwordEdit()->setText(QStringLiteral("tajne#1"));
    dialog.loginButton()->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages()[0].text, QStringLiteral("Nieprawidłowo wprowadzona nazwa użytkownika lub hasło"));
    EXPECT_EQ(recorder.messages()[0].caption, QStringLiteral("Informacja"));
    EXPECT_FALSE(recorder.messages()[0].text.contains(QStringLiteral("tajne")));
    EXPECT_TRUE(dialog.passwordEdit()->text().isEmpty());

    dialog.passwordEdit()->setText(QStringLiteral("Tajne#1"));
    dialog.loginButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.loginResult().loginName, QStringLiteral("szef"));
}

TEST_F(LoginDialogTest, AnEmptyFileNameIsAskedFor)
{
    LoginDialog dialog(nullptr, iniFile());
    dialog.fileBox()->setCurrentText(QString());
    dialog.loginButton()->click();
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages()[0].text, QStringLiteral("Wskaż plik bazy danych"));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(LoginDialogTest, PostgresFieldsMakeTheProfileAndKeepThePasswordOutOfIt)
{
    LoginDialog dialog(nullptr, iniFile());
    dialog.postgresKind()->setChecked(true);
    dialog.hostBox()->setCurrentText(QStringLiteral(" serwer.biuro "));
    dialog.portBox()->setValue(5433);
    dialog.databaseEdit()->setText(QStringLiteral("firma"));
    dialog.serverUserEdit()->setText(QStringLiteral("ksiegowa"));
    dialog.serverPasswordEdit()->setText(QStringLiteral("Serwer#1"));
    const qx::DatabaseChoice choice = dialog.choice();
    EXPECT_EQ(choice.profile.engine, qx::db::Engine::PostgreSQL);
    EXPECT_EQ(choice.profile.toString(), QStringLiteral("postgresql://ksiegowa@serwer.biuro:5433/firma"));
    EXPECT_EQ(choice.serverPassword, QStringLiteral("Serwer#1"));
    EXPECT_EQ(dialog.serverPasswordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.passwordEdit()->echoMode(), QLineEdit::Password);

    dialog.databaseEdit()->clear();
    dialog.loginButton()->click();
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages()[0].text, QStringLiteral("Podaj nazwę serwera i bazy danych"));
}

TEST_F(LoginDialogTest, ProviderGivesTheConnectionStringAndAnswerAndCancelGivesNothing)
{
    createDatabase();
    qx::DialogLoginProvider provider(iniFile());

    qx::ConnectionSlots slots1;
    QString answer = QStringLiteral(",");
    whenShown<LoginDialog>([](LoginDialog& d) {
        d.userEdit()->setText(QStringLiteral("szef"));
        d.passwordEdit()->setText(QStringLiteral("Tajne#1"));
        d.loginButton()->click();
    });
    provider.LoginApp(nullptr, 2, 8000, 19, 1, slots1, answer, 0);
    EXPECT_EQ(slots1[0], QStringLiteral("sqlite:") + dbFile());
    const QStringList fields = answer.split(u',');
    ASSERT_EQ(fields.size(), 9);
    EXPECT_EQ(fields[0], QStringLiteral("szef"));
    EXPECT_EQ(fields[8], QStringLiteral("firma.qxdb"));
    EXPECT_TRUE(provider.ServerPassword().isEmpty());

    qx::ConnectionSlots slots2;
    answer = QStringLiteral("serwer,1");
    whenShown<LoginDialog>([](LoginDialog& d) {
        d.userEdit()->setText(QStringLiteral("szef"));
        d.passwordEdit()->setText(QStringLiteral("Tajne#1"));
        d.cancelButton()->click();
    });
    provider.LoginApp(nullptr, 2, 8000, 19, 1, slots2, answer, 0);
    EXPECT_TRUE(answer.isEmpty());
    EXPECT_TRUE(slots2[0].isEmpty());
    EXPECT_TRUE(recorder.messages().isEmpty());
}

TEST_F(LoginDialogTest, AdministratorDialogClosesOnlyForAcceptableCredentials)
{
    qx::AdministratorDialog dialog;
    dialog.loginEdit()->setText(QStringLiteral("szef"));
    dialog.passwordEdit()->setText(QStringLiteral("Abc#1"));
    dialog.repeatedEdit()->setText(QStringLiteral("Abc#2"));
    dialog.saveButton()->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages()[0].text, QStringLiteral("Wprowadzone hasła nie są identyczne"));
    EXPECT_FALSE(recorder.messages()[0].text.contains(QStringLiteral("Abc")));

    dialog.repeatedEdit()->setText(QStringLiteral("Abc#1"));
    dialog.saveButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.credentials().login, QStringLiteral("szef"));
}

TEST_F(LoginDialogTest, NewFileThroughTheAdministratorDialogAndItsCancel)
{
    LoginDialog dialog(nullptr, iniFile());
    dialog.fileBox()->setCurrentText(dbFile());

    whenShown<qx::AdministratorDialog>([](qx::AdministratorDialog& d) { d.cancelButton()->click(); });
    dialog.loginButton()->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(dbFile()));

    whenShown<qx::AdministratorDialog>([](qx::AdministratorDialog& d) {
        d.loginEdit()->setText(QStringLiteral("admin"));
        d.passwordEdit()->setText(QStringLiteral("Nowe#1"));
        d.repeatedEdit()->setText(QStringLiteral("Nowe#1"));
        d.saveButton()->click();
    });
    dialog.loginButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.loginResult().loginName, QStringLiteral("admin"));
    EXPECT_TRUE(QFile::exists(dbFile()));
}

} // namespace
