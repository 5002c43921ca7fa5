// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/login/known_databases.h"
#include "core/login/login_service.h"
#include <QDialog>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QWidget;

namespace qx {

// The login: the database (an SQLite file, or a PostgreSQL server, port,
// database and the server's user and password), the program's user and
// password. "Zaloguj" runs LogIn and closes only when the user is logged in;
// a refusal is shown and the password emptied. "Anuluj" ends the login.
// The databases offered are the known ones; a successful login adds its own.
// A first start offers a new database in the user's data folder, or in a
// folder the user chooses when that folder cannot be made.
class LoginDialog : public QDialog {
public:
    explicit LoginDialog(QWidget* parent = nullptr,
                         const QString& knownDatabasesFile = KnownDatabases::defaultFileName());
    ~LoginDialog() override;

    // Replaces the first-start question (not owned); null: the dialog's own.
    void setAdministratorPrompt(AdministratorPrompt* prompt) { prompt_ = prompt; }

    // What the fields choose now.
    DatabaseChoice choice() const;
    // After Accepted: what LogIn gave.
    const LoginResult& loginResult() const { return result_; }

    QRadioButton* sqliteKind() const { return sqliteKind_; }
    QRadioButton* postgresKind() const { return postgresKind_; }
    QComboBox* fileBox() const { return file_; }
    QToolButton* browseButton() const { return browse_; }
    QComboBox* hostBox() const { return host_; }
    QSpinBox* portBox() const { return port_; }
    QLineEdit* databaseEdit() const { return database_; }
    QLineEdit* serverUserEdit() const { return serverUser_; }
    QLineEdit* serverPasswordEdit() const { return serverPassword_; }
    QLineEdit* userEdit() const { return user_; }
    QLineEdit* passwordEdit() const { return password_; }
    QPushButton* loginButton() const { return login_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void fillKnown();
    // Without a data folder: says so and lets the user choose the folder
    // of the new database.
    void chooseDataFolder();
    void kindChanged();
    void pickFile();
    void logIn();

    KnownDatabases known_;
    AdministratorPrompt* prompt_ = nullptr;
    std::unique_ptr<AdministratorPrompt> ownPrompt_;
    LoginResult result_;

    QRadioButton* sqliteKind_;
    QRadioButton* postgresKind_;
    QWidget* sqlitePage_;
    QWidget* postgresPage_;
    QComboBox* file_;
    QToolButton* browse_;
    QComboBox* host_;
    QSpinBox* port_;
    QLineEdit* database_;
    QLineEdit* serverUser_;
    QLineEdit* serverPassword_;
    QLineEdit* user_;
    QLineEdit* password_;
    QPushButton* login_;
    QPushButton* cancel_;
};

} // namespace qx
