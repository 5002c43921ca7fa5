// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/login/login_service.h"
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace qx {

// The first start of a database without users: the administrator's login
// and his password twice. "Zapisz" closes it only for credentials the login
// accepts; otherwise the reason is shown and the dialog stays.
class AdministratorDialog : public QDialog {
public:
    explicit AdministratorDialog(QWidget* parent = nullptr);

    AdministratorCredentials credentials() const;

    QLineEdit* loginEdit() const { return login_; }
    QLineEdit* passwordEdit() const { return password_; }
    QLineEdit* repeatedEdit() const { return repeated_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void save();

    QLineEdit* login_;
    QLineEdit* password_;
    QLineEdit* repeated_;
    QPushButton* save_;
    QPushButton* cancel_;
};

// Asks with the dialog above, modal for the parent.
class AdministratorDialogPrompt : public AdministratorPrompt {
public:
    explicit AdministratorDialogPrompt(QWidget* parent) : parent_(parent) {}
    std::optional<AdministratorCredentials> askAdministrator(const QString& reason) override;
    bool confirmNewDatabase(const QString& question) override;

private:
    QWidget* parent_;
};

} // namespace qx
