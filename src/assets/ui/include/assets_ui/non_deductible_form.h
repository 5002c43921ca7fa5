// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"

#include <QDate>

class QLineEdit;

namespace qx {
class ObjectTypeRegistry;
class TQXDateEdit;
class TQXNumEdit;
}

// One amount of an asset not charged to costs, such as a subsidy (type 94,
// RV_ST_DOTACJE): its date, amount and description; the month's
// depreciation charges the rest of each instalment.
namespace qx::assets_ui {

class TFDotacjeST : public TFFormatkaEdit {
public:
    explicit TFDotacjeST(QWidget* owner = nullptr);

    TQXDateEdit* EData;
    TQXNumEdit* EKwota;
    QLineEdit* EOpis;

    void PrepareForm(bool flaga) override;
    void BOKClick() override;
    void ApplyChanges(TCommand& parametry) override;

private:
    int idSrodka_ = 0;
    QDate przyjecie_;
    QDate skreslenie_;
    QDate dataWczytana_;
};

void registerNonDeductibleFormType(ObjectTypeRegistry& registry);

} // namespace qx::assets_ui
