// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"
#include <array>

class QDateEdit;
class QSpinBox;
class QTabWidget;

namespace qx {
class TFrBrowser;
class TQXNumEdit;
} // namespace qx

// The income-tax scale by year (type 105: the list of years and the year's
// form with its brackets and six lump-sum rates) and one bracket (type 54).
// Brackets added in the year's form stay in its transaction until it is
// saved; a year's scale is saved only with a bracket from 0 on each date
// its brackets start. A year may hold scales that start within it; the
// bracket from 0 holds its scale's monthly reducing amount.
namespace qx::payroll_ui {

class TFStawkaPDB : public TFBrowser {
public:
    explicit TFStawkaPDB(QWidget* owner = nullptr);
};

class TFStawkiPD : public TFFormatkaEdit {
public:
    explicit TFStawkiPD(QWidget* owner = nullptr);

    QTabWidget* Strony;
    QSpinBox* ERok;
    TFrBrowser* frProgi;
    std::array<TQXNumEdit*, 6> EStawkaRyczaltu{};

    // The year typed, 0 while none is.
    int Rok() const;
    void DodajProgClick();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    void zmianaRoku();
    void odswiezProgi();
};

class TFStawkaPD : public TFFormatkaEdit {
public:
    explicit TFStawkaPD(QWidget* owner = nullptr);

    QDateEdit* EDataOd;
    TQXNumEdit* EWartoscOd;
    TQXNumEdit* EStawka;
    TQXNumEdit* EPlus;
    TQXNumEdit* EKwotaZmniejszajaca;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    void zmianaWartosciOd();
    int rok_ = 0;
};

} // namespace qx::payroll_ui
