// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class QListWidget;

namespace qx::dictionaries_ui {

// A fixed list to choose one item from (RodzajListy 1001: the kind of an
// identity document); WybranaPozycja after OK.
class TFListaWyboru : public QDialog {
public:
    explicit TFListaWyboru(QWidget* owner = nullptr);
    int RodzajListy = 0;
    QString WybranaPozycja;
    QListWidget* lbPozycje;

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace qx::dictionaries_ui
