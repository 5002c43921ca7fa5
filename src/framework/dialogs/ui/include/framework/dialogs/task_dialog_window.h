// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/dialogs/task_dialog.h"

#include <QDialog>

class QPushButton;
class QToolButton;

namespace qx {

class TMarkupLabel;

// The task dialog on the screen: icon, main instruction, content, a row of
// the dialog's buttons and, when there are details, a switch that opens them
// below the buttons (or above them without ExpandFooterArea). Each showing
// lays the window out afresh from the properties. Esc and the close box give
// the Cancel button when there is one, else no button (0).
class TTaskDialogWindow final : public QDialog, public TXTaskDialog {
public:
    explicit TTaskDialogWindow(QWidget* parent = nullptr);
    ~TTaskDialogWindow() override;

    int ShowDialog() override;

    // While shown (for tests and callers that look): the widgets of the
    // current showing.
    QList<QPushButton*> Przyciski() const { return przyciski_; }
    QToolButton* PrzelacznikSzczegolow() const { return przelacznik_; }
    TMarkupLabel* Instrukcja() const { return instrukcja_; }
    TMarkupLabel* Tresc() const { return tresc_; }
    TMarkupLabel* Szczegoly() const { return szczegoly_; }

    void reject() override;

private:
    void uloz();

    QList<QPushButton*> przyciski_;
    QToolButton* przelacznik_ = nullptr;
    TMarkupLabel* instrukcja_ = nullptr;
    TMarkupLabel* tresc_ = nullptr;
    TMarkupLabel* szczegoly_ = nullptr;
    QWidget* zawartosc_ = nullptr;
};

} // namespace qx
