// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"

class QCheckBox;
class QDateEdit;

namespace qx::schedules_ui {

// The days off (list and edit form of type 79). A date of 1980 is a day of
// every year and shows as "[wszystkie lata] mm-dd".
class TFDniWolneB : public TFBrowser {
public:
    explicit TFDniWolneB(QWidget* owner = nullptr);
};

class TFDniWolne : public TFFormatkaEdit {
public:
    explicit TFDniWolne(QWidget* owner = nullptr);
    QDateEdit* EDataWolna;
    QCheckBox* cbCoRoku;

    // The date with its year 1980 (flag set) or the working year; a 29
    // February the year lacks becomes 28 February.
    static QDate UstawRok(const QDate& data, bool coRoku, int rokRoboczy);

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;

private:
    QDate wczytana_;   // the stored date of the row edited
};

// The list's text of a stored date.
QString TekstDniaWolnego(const QDate& data);

} // namespace qx::schedules_ui
