// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"
#include "framework/grid/dataset.h"
#include "framework/object_type_registry.h"

#include <QDate>
#include <optional>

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

class TFrZapisST;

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
    TQXNumEdit* EPozostalo;
    TFrZapisST* FrZapisST;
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
    // Leaving the number or the description fills the frame's empty one.
    void ENrDowoduExit();
    void EOpisExit();

protected:
    void PrepareForm(bool flaga) override;
    void BOKClick() override;
    void ApplyChanges(TCommand& parametry) override;
    void PoZapisie() override;

private:
    void regulaKwoty();
    QDate dataPrzyjecia_;
    bool niematerialna_ = false;
    QDate dataWczytana_;
    int rodzajWczytany_ = -1;
    int grupa_ = 0;
    // A picked entry's amount is the most the operation may take.
    std::optional<Currency> limitKwoty_;
    bool rozliczeniaWczytane_ = false;
    bool wydatkiWczytane_ = false;
};

void registerOperationFormType(ObjectTypeRegistry& registry);

} // namespace qx::assets_ui
