// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"
#include "framework/object_type_registry.h"

class QLineEdit;

namespace qx::dictionaries_ui {

// Units of measure (form type 17).
class TFJednostkaMiaryB : public TFBrowser {
public:
    explicit TFJednostkaMiaryB(QWidget* owner = nullptr);
};

class TFJednostkaMiary : public TFFormatkaEdit {
public:
    explicit TFJednostkaMiary(QWidget* owner = nullptr);
    QLineEdit* ENazwa;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
};

void registerUnitsTypes(ObjectTypeRegistry& registry);

} // namespace qx::dictionaries_ui
