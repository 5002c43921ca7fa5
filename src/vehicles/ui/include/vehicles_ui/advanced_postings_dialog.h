// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Operacje zaawansowane": the posting of a car cost (page "&Koszty
// samochodu": car, VAT register, month of VAT deduction, the car's percent,
// the art. 23 answer) or of a car purchase (page "&Zakup samochodu": car and
// percent; register and month are the caller's). An option tree beside the
// pages leads between them; the caller's mode hides the other page's node.
// OK runs the service's checks on the page shown and stays open on a
// refusal.
#include "vehicles/advanced_postings.h"
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace qx {
class TFrWybierzUsun;
class TfrMonthYearCombo;
}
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
    // The answers of the page shown.
    qx::vehicles::OdpowiedzKosztowSamochodu Odpowiedz() const;
    bool StronaZakupu() const;

    QTreeWidget* ftDrzewoOpcji = nullptr;
    QTabWidget* pcStrony = nullptr;
    QWidget* tbKosztySamochodu = nullptr;
    QWidget* tbZakupSamochodu = nullptr;

    TfrMonthYearCombo* frMiesiacOdliczeniaVATKoszty = nullptr;
    QGroupBox* rgPodlegaArt23 = nullptr;
    QRadioButton* rbArt23Nie = nullptr;
    QRadioButton* rbArt23Tak = nullptr;
    QLineEdit* edVATDoOdliczeniaKoszty = nullptr;
    TFrWybierzUsun* WybierzUsunSamochodKoszty = nullptr;
    TFrWybierzUsun* WybierzUsunRejestrVATKoszty = nullptr;

    TfrMonthYearCombo* frMiesiacOdliczeniaVATZakup = nullptr;
    QLineEdit* edVATDoOdliczeniaZakup = nullptr;
    TFrWybierzUsun* WybierzUsunSamochodZakup = nullptr;
    TFrWybierzUsun* WybierzUsunRejestrVATZakup = nullptr;
    QLabel* lbLimitKwotyOdliczenia = nullptr;
    QLineEdit* LimitKwotyOdliczeniaZakupu = nullptr;

    // The last refusal shown by OK ("" none); the message is shown through
    // the program's presenter.
    QString OstatniaOdmowa;

    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void pokazStrone(int tag);
    void pobierzProcent(TFrWybierzUsun* samochod, QLineEdit* procent);
    void wybierzRejestrKosztow();

    qx::db::Connection& c_;
    qx::vehicles::UstawieniaKosztowSamochodu ustawienia_;
};

} // namespace qx::vehicles_ui
