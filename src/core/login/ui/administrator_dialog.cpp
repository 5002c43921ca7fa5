// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/login/administrator_dialog.h"
#include "core/messages/messages.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qx {

AdministratorDialog::AdministratorDialog(QWidget* parent)
    : QDialog(parent),
      login_(new QLineEdit(this)),
      password_(new QLineEdit(this)),
      repeated_(new QLineEdit(this)),
      save_(new QPushButton(QStringLiteral("Zapisz"), this)),
      cancel_(new QPushButton(QStringLiteral("Anuluj"), this))
{
    setWindowTitle(QStringLiteral("Pierwsze uruchomienie"));
    login_->setMaxLength(LoginNameMaxLength);
    password_->setEchoMode(QLineEdit::Password);
    repeated_->setEchoMode(QLineEdit::Password);

    auto* info = new QLabel(QStringLiteral("Baza danych nie ma jeszcze użytkowników. "
                                           "Podaj nazwę i hasło administratora programu."),
                            this);
    info->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nazwa administratora"), login_);
    form->addRow(QStringLiteral("Hasło"), password_);
    form->addRow(QStringLiteral("Powtórzone hasło"), repeated_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addLayout(form);
    layout->addLayout(buttons);

    save_->setDefault(true);
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

AdministratorCredentials AdministratorDialog::credentials() const
{
    return {login_->text(), password_->text(), repeated_->text()};
}

void AdministratorDialog::save()
{
    const QString reason = CheckAdministratorCredentials(credentials());
    if (!reason.isEmpty()) {
        PokazKomunikat(reason, QStringLiteral("Informacja"), MB_ICONWARNING);
        return;
    }
    accept();
}

std::optional<AdministratorCredentials> AdministratorDialogPrompt::askAdministrator(const QString& reason)
{
    if (!reason.isEmpty())
        PokazKomunikat(reason, QStringLiteral("Informacja"), MB_ICONWARNING);
    AdministratorDialog dialog(parent_);
    dialog.loginEdit()->setText(proposedLogin());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.credentials();
}

bool AdministratorDialogPrompt::confirmNewDatabase(const QString& question)
{
    return PokazKomunikat(question, QStringLiteral("Pytanie"), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

} // namespace qx
