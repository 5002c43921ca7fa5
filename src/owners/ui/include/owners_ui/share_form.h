// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"

class QComboBox;
class QLineEdit;
class QToolButton;

// The share form (object type 7): an owner and his percent of the firm in
// one inventory. The inventory form hands it the parameters "IdRemanentu"
// (the share's inventory) and "SumaUdzialow" (the sum text, from which a new
// share proposes 100 minus the sum). The header names the current firm;
// the owner is chosen in the owners list (type 1) once it is registered,
// else from the list of owners in the box.
namespace qx::owners_ui {

class TFUdzial : public TFFormatkaEdit {
public:
    explicit TFUdzial(QWidget* owner = nullptr);

    QComboBox* CUdzialowiec;
    QToolButton* BUdzialowiec;
    QLineEdit* EProcent;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    void wczytajUdzialowcow();
    void BUdzialowiecClick();
    int idRemanentu_ = 0;
};

} // namespace qx::owners_ui
