// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"
#include "framework/forms/widgets.h"
#include <QDate>

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// The current owner's lump-sum advances (type 74): the list and the form of
// one advance. The form adds rows without looking for one of the same
// period; the computation window is the one that replaces.
namespace qx::owners_ui {

inline constexpr int TypZaliczkiRyczaltu = 74;

class TFZaliczkaRyczalt : public TFFormatkaEdit {
public:
    explicit TFZaliczkaRyczalt(QWidget* owner = nullptr);

    QSpinBox* ERok;
    QRadioButton* BMiesiac;
    QRadioButton* BKwartal;
    QRadioButton* BPolRoku;
    QRadioButton* BRok;
    QLabel* LOkres;
    QComboBox* EOkres;
    TQXNumEdit* EKwota;
    TQXNumEdit* EWplata;

    QChar RodzajOkresu() const;
    // The names of the checked kind, unless the list holds them already.
    void WypelnijOkresy();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;

private:
    QDate wczytaneOd_;
    QDate wczytaneDo_;
};

class TFZaliczkaRyczaltB : public TFBrowser {
public:
    explicit TFZaliczkaRyczaltB(QWidget* owner = nullptr);
    void UstawFiltrSQL(bool reset) override;
};

// Before a delete: a row whose period holds a locked month of the owner
// stops it.
void SprawdzBlokadeUsuwanychZaliczek(const QList<qint64>& id);

} // namespace qx::owners_ui
