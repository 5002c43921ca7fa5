// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/login/login_dialog.h"
#include "core/messages/messages.h"
#include "core/login/administrator_dialog.h"
#include "core/login/data_path.h"
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx {

namespace {
const QString NazwaNowejBazy = QStringLiteral("qxpelto.qxdb");
}

using qx::db::ConnectionProfile;
using qx::db::Engine;

LoginDialog::LoginDialog(QWidget* parent, const QString& knownDatabasesFile)
    : QDialog(parent),
      known_(knownDatabasesFile),
      sqliteKind_(new QRadioButton(QStringLiteral("Plik bazy danych"), this)),
      postgresKind_(new QRadioButton(QStringLiteral("Serwer PostgreSQL"), this)),
      sqlitePage_(new QWidget(this)),
      postgresPage_(new QWidget(this)),
      file_(new QComboBox(sqlitePage_)),
      browse_(new QToolButton(sqlitePage_)),
      host_(new QComboBox(postgresPage_)),
      port_(new QSpinBox(postgresPage_)),
      database_(new QLineEdit(postgresPage_)),
      serverUser_(new QLineEdit(postgresPage_)),
      serverPassword_(new QLineEdit(postgresPage_)),
      user_(new QLineEdit(this)),
      password_(new QLineEdit(this)),
      login_(new QPushButton(QStringLiteral("Zaloguj"), this)),
      cancel_(new QPushButton(QStringLiteral("Anuluj"), this))
{
    setWindowTitle(QStringLiteral("Logowanie"));
    ownPrompt_ = std::make_unique<AdministratorDialogPrompt>(this);

    file_->setEditable(true);
    file_->setMinimumContentsLength(40);
    browse_->setText(QStringLiteral("..."));
    browse_->setToolTip(QStringLiteral("Wybierz plik bazy danych"));
    auto* fileRow = new QHBoxLayout(sqlitePage_);
    fileRow->setContentsMargins(0, 0, 0, 0);
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse_);

    host_->setEditable(true);
    port_->setRange(1, 65535);
    port_->setValue(5432);
    serverPassword_->setEchoMode(QLineEdit::Password);
    auto* serverForm = new QFormLayout(postgresPage_);
    serverForm->setContentsMargins(0, 0, 0, 0);
    serverForm->addRow(QStringLiteral("Serwer"), host_);
    serverForm->addRow(QStringLiteral("Port"), port_);
    serverForm->addRow(QStringLiteral("Baza danych"), database_);
    serverForm->addRow(QStringLiteral("Użytkownik serwera"), serverUser_);
    serverForm->addRow(QStringLiteral("Hasło serwera"), serverPassword_);

    auto* databaseBox = new QGroupBox(QStringLiteral("Baza danych"), this);
    auto* databaseLayout = new QVBoxLayout(databaseBox);
    databaseLayout->addWidget(sqliteKind_);
    databaseLayout->addWidget(sqlitePage_);
    databaseLayout->addWidget(postgresKind_);
    databaseLayout->addWidget(postgresPage_);

    user_->setMaxLength(LoginNameMaxLength);
    password_->setEchoMode(QLineEdit::Password);
    auto* userForm = new QFormLayout;
    userForm->addRow(QStringLiteral("Użytkownik"), user_);
    userForm->addRow(QStringLiteral("Hasło"), password_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(login_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(databaseBox);
    layout->addLayout(userForm);
    layout->addLayout(buttons);

    login_->setDefault(true);
    connect(login_, &QPushButton::clicked, this, [this] { logIn(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(browse_, &QToolButton::clicked, this, [this] { pickFile(); });
    connect(sqliteKind_, &QRadioButton::toggled, this, [this] { kindChanged(); });

    fillKnown();
    kindChanged();
    user_->setFocus();
}

LoginDialog::~LoginDialog() = default;

void LoginDialog::fillKnown()
{
    const QList<ConnectionProfile> known = known_.list();
    for (const ConnectionProfile& p : known) {
        if (p.engine == Engine::SQLite)
            file_->addItem(QDir::toNativeSeparators(p.sqlitePath));
        else
            host_->addItem(p.host);
    }
    // A first start offers the embedded database in the user's data folder;
    // without one the user chooses the folder once the dialog is up.
    if (file_->count() == 0) {
        const QString folder = GetDataPath();
        if (folder.isEmpty())
            QTimer::singleShot(0, this, [this] { chooseDataFolder(); });
        else
            file_->addItem(QDir::toNativeSeparators(QDir(folder).filePath(NazwaNowejBazy)));
    }
    // The most recent database is the one offered.
    const bool postgres = !known.isEmpty() && known.front().engine == Engine::PostgreSQL;
    (postgres ? postgresKind_ : sqliteKind_)->setChecked(true);
    for (const ConnectionProfile& p : known) {
        if (p.engine != Engine::PostgreSQL)
            continue;
        host_->setCurrentText(p.host);
        port_->setValue(p.port);
        database_->setText(p.database);
        serverUser_->setText(p.user);
        break;
    }
}

void LoginDialog::chooseDataFolder()
{
    PokazKomunikat(QStringLiteral("Nie można utworzyć folderu danych programu %1: folder domowy jest tylko do "
                                  "odczytu albo go nie ma. Wskaż folder, w którym program ma zapisać bazę danych.")
                       .arg(QDir::toNativeSeparators(DataPathLocation())),
                   QStringLiteral("Informacja"), MB_ICONWARNING);
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Folder bazy danych"));
    if (!folder.isEmpty())
        file_->setCurrentText(QDir::toNativeSeparators(QDir(folder).filePath(NazwaNowejBazy)));
}

void LoginDialog::kindChanged()
{
    const bool sqlite = sqliteKind_->isChecked();
    sqlitePage_->setEnabled(sqlite);
    postgresPage_->setEnabled(!sqlite);
}

void LoginDialog::pickFile()
{
    // An open dialog (opening is what the user does), which still takes a
    // name that does not exist yet: that makes a new database.
    QFileDialog dialog(this, QStringLiteral("Plik bazy danych"), file_->currentText(),
                       QStringLiteral("Bazy danych QX-Pelto (*.qxdb);;Wszystkie pliki (*)"));
    dialog.setObjectName(QStringLiteral("WyborPlikuBazy"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Otwórz"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    file_->setCurrentText(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

DatabaseChoice LoginDialog::choice() const
{
    DatabaseChoice choice;
    if (sqliteKind_->isChecked()) {
        choice.profile.engine = Engine::SQLite;
        const QString path = QDir::fromNativeSeparators(file_->currentText().trimmed());
        choice.profile.sqlitePath = path.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(path));
    } else {
        choice.profile.engine = Engine::PostgreSQL;
        choice.profile.host = host_->currentText().trimmed();
        choice.profile.port = port_->value();
        choice.profile.database = database_->text().trimmed();
        choice.profile.user = serverUser_->text().trimmed();
        choice.serverPassword = serverPassword_->text();
    }
    return choice;
}

void LoginDialog::logIn()
{
    const DatabaseChoice chosen = choice();
    const ConnectionProfile& p = chosen.profile;
    if (p.engine == Engine::SQLite && p.sqlitePath.isEmpty()) {
        PokazKomunikat(QStringLiteral("Wskaż plik bazy danych"), QStringLiteral("Informacja"), MB_ICONWARNING);
        return;
    }
    if (p.engine == Engine::PostgreSQL && (p.host.isEmpty() || p.database.isEmpty())) {
        PokazKomunikat(QStringLiteral("Podaj nazwę serwera i bazy danych"), QStringLiteral("Informacja"),
                       MB_ICONWARNING);
        return;
    }

    const LoginResult r = LogIn(chosen, user_->text(), password_->text(), prompt_ ? *prompt_ : *ownPrompt_);
    password_->clear();
    if (r.status == LoginResult::Status::Refused) {
        PokazKomunikat(r.message, QStringLiteral("Informacja"), MB_ICONWARNING);
        password_->setFocus();
        return;
    }
    if (r.status != LoginResult::Status::LoggedIn)
        return;
    result_ = r;
    try {
        known_.remember(p);
    } catch (...) {
        // a list that cannot be saved does not stop the login
    }
    accept();
}

} // namespace qx
