// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "framework/forms/formatka_edit.h"
#include <QDate>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

// "Faktura VAT" (edit form type 77): one invoice of a sales-invoice
// statement. The statement form opens it with the parameters "IDZapisu"
// and "DataKsiegowania" on its own command, so the insert or update runs
// in the statement's transaction. A lump-sum firm splits the net total over
// its income kinds; any other firm saves the six kinds as 0.
namespace qx::vat_ui {

class TFrLiniaVat;

class TFFakturaSprzedazy : public TFFormatkaEdit {
public:
    explicit TFFakturaSprzedazy(QWidget* owner = nullptr);
    ~TFFakturaSprzedazy() override;

    int IdZestawienia = 0;
    QDate DataKsiegowania;
    QString SzablonNumeracji;

    QTabWidget* pcFaktura;
    QWidget* tsKwotyVAT;
    QWidget* tbStawkiRyczaltu;
    QLineEdit* ENumerFaktury;
    QLineEdit* ENIP;
    QLabel* LKolumna;
    QComboBox* CKolumna;
    QCheckBox* wfcbFiskalny;
    QWidget* pnVAT2011;
    QWidget* pnVAT2010;
    TFrLiniaVat* FrLiniaVat23;
    TFrLiniaVat* FrLiniaVat8;
    TFrLiniaVat* FrLiniaVat5n;
    TFrLiniaVat* FrLiniaVat22;
    TFrLiniaVat* FrLiniaVat12;
    TFrLiniaVat* FrLiniaVat7;
    TFrLiniaVat* FrLiniaVat3;
    TFrLiniaVat* FrLiniaVat5;
    TQXNumEdit* EN0;
    TQXNumEdit* EZW;
    TQXNumEdit* ENP;
    TQXNumEdit* ENettoRazem;
    TQXNumEdit* EVATRazem;
    TQXNumEdit* EBruttoRazem;
    TQXNumEdit* EWartoscZVAT;
    TQXNumEdit* EK7;
    TQXNumEdit* EK8;
    TQXNumEdit* EK10;
    TQXNumEdit* EK11;
    TQXNumEdit* EK12;
    TQXNumEdit* EK14;
    TQXNumEdit* EKwotySuma;
    TQXNumEdit* EPozostalo2;
    // EK7 ... EK14 in the income kinds' order.
    std::array<TQXNumEdit*, 6> KwotyRyczaltu{};

    void PrzygotujRodzajePrzychodu();
    void PrzeliczSumy();
    void ENettoRazemChange();
    void CKolumnaChange();
    void SumujStawki();

    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    // The eight lines with their columns, in the save's order.
    std::array<std::pair<TFrLiniaVat*, const char*>, 8> linie() const;
    bool wczytywanie_ = false;
};

} // namespace qx::vat_ui
