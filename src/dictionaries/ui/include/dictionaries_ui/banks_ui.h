// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"

class QLineEdit;

// The banks list and card (type 2). A new bank is its placeholder row,
// inserted inside the add's transaction: a cancel or a killed program
// leaves nothing.
namespace qx::dictionaries_ui {

class TFBankB : public TFBrowser {
    Q_OBJECT
public:
    explicit TFBankB(QWidget* owner = nullptr);
    // A new bank is a placeholder row until its card is saved: without the
    // opener's command the pick list adds in a transaction of its own.
    QString PokazDoWyboru(const QString& biezacyId, TCommand* polecenie, bool transakcja,
                          QStringList* zaznaczone) override
    {
        return TFBrowser::PokazDoWyboru(biezacyId, polecenie, transakcja || !polecenie, zaznaczone);
    }
};

class TFBank : public TFFormatkaEdit {
public:
    explicit TFBank(QWidget* owner = nullptr);

    QLineEdit* ENazwa;
    QLineEdit* ENumer;
    QLineEdit* EMiejscowosc;
    QLineEdit* EAdres;
    QLineEdit* EKod;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int idBanku_ = 0;
    bool adresWprowadzony_ = true;
};

// Puts the caret after a prefilled text on the first entry into a field
// ("ul. ", "Urząd Skarbowy "), when two or more characters are selected.
void KursorZaTekstem(QLineEdit* pole, bool& pierwszeWejscie);

} // namespace qx::dictionaries_ui
