// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/field_control.h"
#include <memory>

class QWidget;

namespace qx {

// The binding's view of a widget: QLineEdit (and TPBNumEdit), QPlainTextEdit,
// QTextEdit, QCheckBox, QRadioButton, QDateEdit, QComboBox, QListWidget.
// The adapter does not own the widget and does nothing once it is gone.
// Throws qx::Exception for a widget of another class.
std::unique_ptr<FieldControl> KontrolkaPola(QWidget* widget);

} // namespace qx
