// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace qx {

// The two-button choice: an icon, three labels (a fourth hidden), Button1
// (Yes, 6) at the left and Button2 (No, 7) at the right. The caller sets the
// caption, the texts and the button captions and widths, then ShowModal.
// The close box gives Cancel (2).
class TFChoose final : public QDialog {
public:
    explicit TFChoose(QWidget* owner = nullptr);
    ~TFChoose() override;

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* Button1;
    QPushButton* Button2;

    int ShowModal();
    // The close box and Esc: Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
};

// The global form pointer: the dialog while it lives.
extern TFChoose* FChoose;

} // namespace qx
