// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"
#include "framework/object_type_registry.h"

class QLineEdit;

namespace qx::vehicles_ui {

// The sources of internal documents (type 55): the built-in ones and the
// current firm's own.
class TFZrodloDWB : public TFBrowser {
public:
    explicit TFZrodloDWB(QWidget* owner = nullptr);
    void UstawFiltrSQL(bool reset) override;
    // A built-in source on the current row is refused before the question.
    void BDelClick();
};

class TFZrodloDW : public TFFormatkaEdit {
public:
    explicit TFZrodloDW(QWidget* owner = nullptr);
    QLineEdit* ENazwa;
    QLineEdit* EEkstraOpis;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
};

void registerSourceTypes(ObjectTypeRegistry& registry);

} // namespace qx::vehicles_ui
