// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"

class QComboBox;
class QDateEdit;
class QLabel;

namespace qx::schedules_ui {

// A task row entered or moved by hand (type 81), opened only from the open
// schedule form, whose firm or owner list it offers. The row takes the
// schedule's side and task kind; its update leaves the comment alone.
class TFPozycjaHarmonogramu : public TFFormatkaEdit {
public:
    explicit TFPozycjaHarmonogramu(QWidget* owner = nullptr);
    QDateEdit* dtDataPlanowana;
    QDateEdit* dtDataPrzypomnienia;
    QComboBox* cbListaDostepnych;
    QLabel* lbLista;

    int ZnajdzPozycje(qint64 id) const;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    bool firmy_ = true;
    int rodzaj_ = 0;
    QVariant idHarmonogramu_;
    QString opis_;
    QString nazwa_;
};

} // namespace qx::schedules_ui
