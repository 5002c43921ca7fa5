// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka.h"
#include "schedules/task_stages.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qx::schedules_ui {

// One task with its three stages ("Zadanie"), opened from the task plan
// with "IDWpisuHarmonogramu", "Tryb" and "NazwaZadania". Changes stay in
// the dialog until OK writes the row; the rights are those of the task's
// own firm or owner.
class TFWykonajZadanie : public TFFormatka {
public:
    explicit TFWykonajZadanie(QWidget* owner = nullptr);

    struct TEtap {
        QDateEdit* Data;
        QLabel* Przez;
        QLineEdit* Komentarz;
        QPushButton* Wykonaj;
        QPushButton* Cofnij;
        QLabel* Status;
    };
    QTabWidget* Strony;
    QDateEdit* dtPrzypomnienie;
    QDateEdit* dtPlanowana;
    QLabel* lbNazwaAkcji;
    QCheckBox* cbOdrzucono;
    TEtap Etapy[3];   // performing, checking, approving

    const schedules::TEtapyZadania& Stan() const { return etapy_; }

protected:
    void BOKClick() override;

private:
    void wczytajZadanie();
    void krok(QString (schedules::TEtapyZadania::*akcja)());
    void pokaz();
    qint64 id_ = 0;
    int tryb_ = 0;
    schedules::TEtapyZadania etapy_;
    QString nazwy_[3];
};

} // namespace qx::schedules_ui
