// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "framework/forms/formatka_edit.h"
#include "framework/grid/dataset.h"

#include <QDate>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qx {
class ObjectTypeRegistry;
class TQXDateEdit;
class TQXDBGrid;
class TQXNumEdit;
}

// One expense on an asset (type 69, RV_ST_WYDATEK): date, document,
// amount and description, an entry of the VAT registers picked for it, and
// its purchase document through the frame; the card moves the year's
// expenses into a modernisation.
namespace qx::assets_ui {

class TFrZapisST;

class TFWydatkiST : public TFFormatkaEdit {
public:
    explicit TFWydatkiST(QWidget* owner = nullptr);

    QTabWidget* pcWydatek;
    QWidget* tbDaneOperacji;
    QWidget* tbDaneRozrachunku;
    QWidget* tsRozliczenia;
    TQXDateEdit* EData;
    QLineEdit* ENumerDokumentu;
    TQXNumEdit* EKwota;
    QLineEdit* EOpis;
    QPushButton* BZapis;
    QPushButton* bbUsun;
    QCheckBox* QXCBPolaczonyZDokumentem;
    TFrZapisST* FrZapisST;
    TQXDBGrid* DBGRozliczenia;
    TQXADODataSet Rozliczenia;
    QLineEdit* eDataWyksiegowania;
    TQXNumEdit* EPozostalo;

    void PrepareForm(bool flaga) override;
    void BOKClick() override;
    void ApplyChanges(TCommand& parametry) override;
    void PoZapisie() override;
    bool WybierzZapisWydatku();
    void bbUsunClick();
    void QXCBPolaczonyZDokumentemClick();
    void tsRozliczeniaShow();

private:
    qx::db::Connection& polaczenie() const;
    void stop(QWidget* strona, QWidget* kontrolka, const QString& komunikat);
    int idSrodka_ = 0;
    int idWydatku_ = -1;
    int idZapisu_ = 0;
    QDate przyjecie_;
    QDate skreslenie_;
    QDate dataWczytana_;
    std::optional<Currency> limitKwoty_;
    bool rozliczeniaWczytane_ = false;
};

void registerExpenseFormType(ObjectTypeRegistry& registry);

} // namespace qx::assets_ui
