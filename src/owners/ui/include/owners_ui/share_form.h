// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"

class QLabel;
class QLineEdit;
class QToolButton;

// The share form (object type 7): an owner and his percent of the firm in
// one inventory. The inventory form hands it the parameters "IdRemanentu"
// (the share's inventory) and "SumaUdzialow" (the sum text, from which a new
// share proposes 100 minus the sum, below 0 when the shares pass 100). The
// header names the current firm; the owner is picked in the owners list.
namespace qx::owners_ui {

class TFUdzial : public TFFormatkaEdit {
public:
    explicit TFUdzial(QWidget* owner = nullptr);

    // The owner a new share proposes, set by an owner editor that opens an
    // inventory for him (he may not be saved yet); 0: none.
    struct TProponowanyUdzialowiec {
        int Id = 0;
        QString Nazwa;
    };
    static TProponowanyUdzialowiec Proponowany;

    int IdUdzialowca = 0;   // 0: none chosen ("[Wybierz]")
    QLabel* EUdzialowiec;
    QToolButton* BUdzialowiec;
    QLineEdit* EProcent;
    void BUdzialowiecClick();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    void pokazUdzialowca(int id);
    int idRemanentu_ = 0;
};

} // namespace qx::owners_ui
