// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Operacje zaawansowane": car, VAT register, month of VAT deduction,
// percent, limit and the art. 23 answer of a car-cost purchase. OK runs the
// service's checks and stays open on a refusal.
#include "vehicles/advanced_postings.h"
#include <QDialog>

class QComboBox;
class QGroupBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;

namespace qx::db {
class Connection;
}

namespace qx::vehicles_ui {

class TFKsiegowaniaRozszerzone : public QDialog {
public:
    TFKsiegowaniaRozszerzone(qx::db::Connection& c, QWidget* owner);

    void UstawKosztySamochodu(const qx::vehicles::UstawieniaKosztowSamochodu& u);
    // The car purchase of a register entry: its register and month of
    // deduction are fixed, only the car and the percent of VAT to deduct
    // are chosen.
    void UstawZakupSamochodu(int idFirmy, int idRejestru, const QDate& miesiacOdliczenia, bool marza,
                             int rodzajDokumentu);
    qx::vehicles::OdpowiedzKosztowSamochodu Odpowiedz() const;

    QComboBox* CSamochod = nullptr;
    QComboBox* CRejestr = nullptr;
    QDateEdit* EMiesiac = nullptr;
    QLineEdit* EProcent = nullptr;
    QLineEdit* ELimit = nullptr;
    QRadioButton* rbArt23Nie = nullptr;
    QRadioButton* rbArt23Tak = nullptr;
    QGroupBox* gbArt23 = nullptr;

    // The last refusal shown by OK ("" none); the message is shown through
    // the program's presenter.
    QString OstatniaOdmowa;

    void accept() override;

private:
    qx::db::Connection& c_;
};

} // namespace qx::vehicles_ui
