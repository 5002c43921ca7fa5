// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qx {
class TQXDateEdit;
class ObjectTypeRegistry;
}

// The write-off of a fixed asset (type 72), an edit of its locked row: the
// date, document and reason, and with the box ticked an internal document
// of the instalments the plan still holds after the write-off month; the
// write-off itself (RV_STLikwidacja) runs in the edit's transaction.
namespace qx::assets_ui {

class TFWykreslenieST : public TFFormatkaEdit {
public:
    explicit TFWykreslenieST(QWidget* owner = nullptr);

    TQXDateEdit* EData_Zbycia;
    QLineEdit* ENrDowoduZbycia;
    QComboBox* EPrzyczynaLikwidacji;
    QCheckBox* cbZaliczWKoszty;

    void PrepareForm(bool flaga) override;
    void BOKClick() override;
    void ApplyChanges(TCommand& parametry) override;

private:
    int idSrodka_ = 0;
    QString nazwa_;
};

void registerWriteOffFormType(ObjectTypeRegistry& registry);

} // namespace qx::assets_ui
