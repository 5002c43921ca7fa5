// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"

class QLineEdit;

// "Zmień nazwę": the edit form of a saved filter tree (object type 25). It
// is opened by the record operations (EditRecord), which check the right,
// lock the row and hand it over in Rekord; the update runs on their command
// inside their transaction.
namespace qx {

class ObjectTypeRegistry;

inline constexpr int TypDrzewaFiltrow = 25;

class TFFilterTreeUpdate : public TFFormatkaEdit {
public:
    explicit TFFilterTreeUpdate(QWidget* owner = nullptr);

    QLineEdit* ENazwa = nullptr;

protected:
    // Edit mode: the identifier from the locked row's first column, its
    // name, trimmed, into the name box.
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    // A blank name could never be read back through the trees' dialog.
    void BOKClick() override;
};

namespace filters_ui {
// The rename form under type 25.
void registerObjectTypes(ObjectTypeRegistry& registry);
} // namespace filters_ui

} // namespace qx
