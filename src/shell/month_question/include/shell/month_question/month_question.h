// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

// "Wybierz miesiąc": which months of a year a chart covers. The list
// windows of book entries, fixed assets and payroll lists open it from
// their chart button; on OK they read Maska (bit i for month i + 1).
namespace qx {

class TFMonthQuestion : public QDialog {
public:
    explicit TFMonthQuestion(QWidget* owner);

    // The 12-bit mask of the checked months; set on every close.
    int Maska = 0;
    void PoliczMaske();
    void QXBZaznaczWszystkieClick();

    QCheckBox* Miesiac(int i) const { return miesiace_[i]; }
    QPushButton* BOK() const { return ok_; }
    QPushButton* BAnuluj() const { return anuluj_; }
    QPushButton* QXBZaznaczWszystkie() const { return wszystkie_; }

    void done(int result) override;

private:
    std::array<QCheckBox*, 12> miesiace_{};
    QPushButton* ok_;
    QPushButton* anuluj_;
    QPushButton* wszystkie_;
};

} // namespace qx
