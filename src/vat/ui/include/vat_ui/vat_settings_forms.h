// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"
#include "framework/forms/widgets.h"
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

namespace qx {
class ObjectTypeRegistry;
}

// The firm's dated VAT settings, added and edited from the firm card (which
// sets the context identifier to the firm first), saved in the opener's
// transaction: the settlement method from a quarter (type 64) and the EU
// summary-return rhythm from a month (type 114).
namespace qx::vat_ui {

class TFHistoriaMP : public TFFormatkaEdit {
public:
    explicit TFHistoriaMP(QWidget* owner = nullptr);
    QGroupBox* GVAT;
    QRadioButton* CMiesieczne;
    QRadioButton* CKasowe;
    QRadioButton* CKwartalne;
    QGroupBox* GroupBox1;
    TQXNumEdit* ERok;
    QRadioButton* CI;
    QRadioButton* CII;
    QRadioButton* CIII;
    QRadioButton* CIV;
    // The start date the radios and the year give.
    QDate DataOd() const;
    void UstawOkres(const QDate& d);
    void BOKClick() override;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& p) override;

private:
    int sposob() const;
};

class TFSkladanieVATUE : public TFFormatkaEdit {
public:
    explicit TFSkladanieVATUE(QWidget* owner = nullptr);
    TQXNumEdit* ERok;
    QComboBox* cbMiesiac;
    QGroupBox* rgRytm;
    QRadioButton* rbKwartalny;
    QRadioButton* rbMiesieczny;
    QDate DataOd() const;
    void BOKClick() override;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& p) override;
};

void registerVatSettingsTypes(ObjectTypeRegistry& registry);

} // namespace qx::vat_ui
