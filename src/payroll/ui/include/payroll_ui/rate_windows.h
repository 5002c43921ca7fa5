// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"
#include <QDate>
#include <array>

class QDateEdit;
class QPushButton;

namespace qx {
class TQXNumEdit;
}
namespace qx::db {
class Connection;
}

// The ZUS rates common to all firms (type 53) and the current firm's own
// accident rates (type 65): lists and forms. A save or a delete touching a
// month locked for the current firm is refused with the check's message.
namespace qx::payroll_ui {

class TFStawkaZUSB : public TFBrowser {
public:
    explicit TFStawkaZUSB(QWidget* owner = nullptr);
    void UsunClick();
};

class TFStawkaZUS : public TFFormatkaEdit {
public:
    explicit TFStawkaZUS(QWidget* owner = nullptr);

    QDateEdit* EData;
    TQXNumEdit* EEmerytalne;
    TQXNumEdit* ERentoweP;
    TQXNumEdit* ERentoweU;
    TQXNumEdit* EWypadkowe;
    TQXNumEdit* EChorobowe;
    TQXNumEdit* EFP;
    TQXNumEdit* EZdrowotneP;
    TQXNumEdit* EZdrowotneO;
    TQXNumEdit* EFGSP;
    TQXNumEdit* EPlacaMinimalna;
    TQXNumEdit* ERocznyLimitPodstawy;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    std::array<TQXNumEdit*, 11> pola() const;
    QDate dataPoczatkowa_;
};

class TFStawkaWypadkowegoB : public TFBrowser {
public:
    explicit TFStawkaWypadkowegoB(QWidget* owner = nullptr);
    void UsunClick();
};

class TFStawkaWypadkowego : public TFFormatkaEdit {
public:
    explicit TFStawkaWypadkowego(QWidget* owner = nullptr);

    QDateEdit* EData;
    TQXNumEdit* EWartosc;
    QPushButton* BPoczatekRoku;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    QDate dataPoczatkowa_;
};

// The list's delete, after the check that none of the marked rows (or the
// current one) of the table is dated in a month locked for the firm.
void UsunBezZablokowanych(TFBrowser* okno, const QString& tabela);

// The connection of a form's command (inside the opener's transaction).
qx::db::Connection& PolaczenieFormy(TCommand* polecenie);

// A date picker of the payroll's forms.
QDateEdit* PoleDaty(QWidget* rodzic);

// A percent box: two decimals, at most 100.
TQXNumEdit* PoleProcentu(QWidget* rodzic);

} // namespace qx::payroll_ui
