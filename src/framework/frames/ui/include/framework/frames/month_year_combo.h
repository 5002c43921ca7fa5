// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/frames/month_year.h"
#include <QFrame>

class QCheckBox;
class QComboBox;
class QSpinBox;

// The month/year picker frame: a tick box "( nieokreślony )", a month combo
// and a year edit in one row, over WyborMiesiacaRoku. Owners set the
// reference date (UstawDateOdniesienia), show a stored month (UstawDate),
// tick cbOkreslony when one is stored, and read PobierzDate and TrybListy
// when they save. A null date is the undetermined month.
namespace qx {

class TfrMonthYearCombo : public QFrame {
public:
    explicit TfrMonthYearCombo(QWidget* owner = nullptr);

    void UstawDateOdniesienia(const QDate& data);
    void UstawDate(const QDate& data);
    QDate PobierzDate();
    bool TrybListy() const { return stan_.TrybListy(); }
    // The tick box's handler; setting its Checked from code runs it too.
    void cbOkreslonyClick();

    const WyborMiesiacaRoku& Stan() const { return stan_; }
    // Shows a state its owner keeps (the owner forwards the user's edits
    // there and hands the state back).
    void UstawStan(const WyborMiesiacaRoku& stan);

    QCheckBox* cbOkreslony;
    QComboBox* cbMiesiace;
    QSpinBox* csRok;

private:
    void pokaz();
    WyborMiesiacaRoku stan_;
    bool pokazuje_ = false;
};

} // namespace qx
