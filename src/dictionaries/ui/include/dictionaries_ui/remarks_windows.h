// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"
#include "framework/object_type_registry.h"

class QLineEdit;

namespace qx::dictionaries_ui {

// Standard remarks (form type 115).
class TFUwagiB : public TFBrowser {
public:
    explicit TFUwagiB(QWidget* owner = nullptr);
};

class TFUwagi : public TFFormatkaEdit {
public:
    explicit TFUwagi(QWidget* owner = nullptr);
    QLineEdit *EAkronim, *ETekst;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    QString wczytany_;
};

void registerRemarksTypes(ObjectTypeRegistry& registry);

} // namespace qx::dictionaries_ui
