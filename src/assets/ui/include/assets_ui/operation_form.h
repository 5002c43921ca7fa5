// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"
#include "framework/grid/dataset.h"
#include "framework/object_type_registry.h"

#include <QDate>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qx {
class TQXDateEdit;
class TQXDBGrid;
class TQXNumEdit;
}

// One operation of the asset whose card is open (type 32), opened by the
// card's operations list on the card's command.
namespace qx::assets_ui {

class TFSTOperacja : public TFFormatkaEdit {
public:
    explicit TFSTOperacja(QWidget* owner = nullptr);

    QTabWidget* pcOperacje;
    QWidget* tsDaneOperacji;
    QWidget* tsDaneDokumentu;
    QWidget* tsRozliczenia;
    QWidget* tbOperacje;
    TQXDateEdit* EData;
    QComboBox* ERodzaj;
    QLineEdit* ENrDowodu;
    TQXNumEdit* EKwota;
    QLabel* LKwotaDW;
    TQXNumEdit* EKwotaDW;
    QLineEdit* EOpis;
    QPushButton* BZapis;
    QPushButton* bbUsun;
    QLabel* xlInfoRozliczenia;
    TQXDBGrid* DBGRozliczenia;
    TQXADODataSet Rozliczenia;
    QLineEdit* EDataWyksiegowania;
    TQXDBGrid* DBGWydatki;
    TQXADODataSet Wydatki;

    // The kind chosen (from the list's item).
    int Rodzaj() const;
    void UstawRodzaj(int rodzaj);
    void ERodzajChange();
    void BZapisClick();
    void bbUsunClick();
    void tsRozliczeniaShow();
    void tbOperacjeShow();

protected:
    void PrepareForm(bool flaga) override;
    void BOKClick() override;
    void ApplyChanges(TCommand& parametry) override;

private:
    void regulaKwoty();
    QDate dataPrzyjecia_;
    bool niematerialna_ = false;
    QDate dataWczytana_;
    int rodzajWczytany_ = -1;
    int grupa_ = 0;
    int idZapisu_ = 0;
    bool rozliczeniaWczytane_ = false;
    bool wydatkiWczytane_ = false;
};

void registerOperationFormType(ObjectTypeRegistry& registry);

} // namespace qx::assets_ui
