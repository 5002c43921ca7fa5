// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"
#include "framework/forms/widgets.h"
#include <QDate>
#include <functional>

class QLabel;

// The firm's VAT deduction coefficients (type 75): the list of the current
// firm's years and the form of one year, which can propose both percents
// from the sales of a date range of the year before ("Oblicz z
// poprzedniego"). The form saves in the opener's transaction and checks
// nothing: a second row for a year is not refused.
namespace qx::vat_ui {

// The date-range question of the book's summing dialog, which the book's
// browsing installs at its registration (it links the registers, not the
// other way round): the modal result (1 = OK) and the chosen dates. Unset,
// "Oblicz z poprzedniego" says the function is not yet available.
using TWyborZakresuDat = std::function<int(QWidget* owner, const QString& caption, QDate& od, QDate& doDnia)>;
void UstawWyborZakresuDat(TWyborZakresuDat wybor);

class TFWspolczynnikOdliczeniaVAT : public TFFormatkaEdit {
public:
    explicit TFWspolczynnikOdliczeniaVAT(QWidget* owner = nullptr);
    TQXNumEdit* ERok;
    TQXNumEdit* EStawka_ST;
    TQXNumEdit* EStawka_POZ;
    TQXButton* BOblicz;
    void BObliczClick();
    // Only a year the edit's range holds (a half-typed one is refused); the
    // rows themselves are not checked.
    void BOKClick() override;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& p) override;
    void showEvent(QShowEvent* e) override;
};

class TFWspolczynnikOdliczeniaVATB : public TFBrowser {
public:
    explicit TFWspolczynnikOdliczeniaVATB(QWidget* owner = nullptr);
    void UstawFiltrSQL(bool reset) override;
};

} // namespace qx::vat_ui
