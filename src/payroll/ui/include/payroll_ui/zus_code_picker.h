// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class QLineEdit;
class QListWidget;

// The ZUS code picker over the program's catalogue (RV_SLOWNIK_KODOW_ZUS):
// a filter that narrows the list and also takes a typed code.
namespace qx::payroll_ui {

class TFWyborKoduZUS : public QDialog {
public:
    TFWyborKoduZUS(int rodzaj, const QString& biezacy, QWidget* owner = nullptr);

    QLineEdit* EFiltr;
    QListWidget* Lista;

    // The chosen code: the list's current one, else the typed text.
    QString Kod() const;
    QString Opis() const;

private:
    void filtruj();
    int rodzaj_;
};

// The kind's code chosen from the biezacy one; Cancel answers biezacy (an
// empty answer would wipe the field). The description goes to opis.
QString WybierzKodZUS(int rodzaj, const QString& biezacy, QString* opis = nullptr);

} // namespace qx::payroll_ui
