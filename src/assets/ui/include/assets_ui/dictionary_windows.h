// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"
#include "framework/object_type_registry.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace qx {
class TQXDateEdit;
class TQXNumEdit;
}

// The small lists and forms of the fixed assets: KŚT (33), places (35),
// rates of an asset (34), yearly parameters (70) and the depreciation
// parameters of an asset (71, a form only).
namespace qx::assets_ui {

class TFKRSTB : public TFBrowser {
public:
    explicit TFKRSTB(QWidget* owner = nullptr);
};

class TFKRST : public TFFormatkaEdit {
public:
    explicit TFKRST(QWidget* owner = nullptr);
    QLineEdit* EKod;
    QLineEdit* ENazwa;
    TQXNumEdit* EStawka;

protected:
    void PrepareForm(bool flaga) override;
    void BOKClick() override;
    void ApplyChanges(TCommand& parametry) override;
};

class TFSTMiejsceB : public TFBrowser {
public:
    explicit TFSTMiejsceB(QWidget* owner = nullptr);
    void UstawFiltrSQL(bool reset) override;
};

class TFSTMiejsce : public TFFormatkaEdit {
public:
    explicit TFSTMiejsce(QWidget* owner = nullptr);
    QLineEdit* EMiejsce;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
};

class TFStawkaAmortyzacyjnaB : public TFBrowser {
public:
    explicit TFStawkaAmortyzacyjnaB(QWidget* owner = nullptr);
    void PoOtwarciu() override;
    void UstawFiltrSQL(bool reset) override;

protected:
    bool event(QEvent* e) override;
};

class TFStawkaAmortyzacyjna : public TFFormatkaEdit {
public:
    explicit TFStawkaAmortyzacyjna(QWidget* owner = nullptr);
    TQXDateEdit* EOdDnia;
    TQXNumEdit* EStawka;
    TQXNumEdit* EMnoznik;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
};

class TFWartoscMinSTB : public TFBrowser {
public:
    explicit TFWartoscMinSTB(QWidget* owner = nullptr);
};

class TFWartoscMinST : public TFFormatkaEdit {
public:
    explicit TFWartoscMinST(QWidget* owner = nullptr);
    TQXNumEdit* ERok;
    TQXNumEdit* EKwota;
    TQXNumEdit* eKursEUR;
    TQXNumEdit* eWPLN;
    QGroupBox* GroupBox1;
    void ERokChange();
    void eKursEURChange();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;

private:
    void przeliczLimit();
};

class TFParametryAmortyzacji : public TFFormatkaEdit {
public:
    explicit TFParametryAmortyzacji(QWidget* owner = nullptr);
    QComboBox* QXCBRodzajAmortyzacji;
    TQXNumEdit* EWspolczynnik;
    TQXNumEdit* EWspolczynnikPorownawczy;
    QLabel* Label3;
    QLabel* Label4;
    QCheckBox* QXCBOdPoczatku;
    TQXDateEdit* QXDTPObowiazujeOdDnia;
    QLabel* LOdDnia;
    void QXCBRodzajAmortyzacjiChange();
    void QXCBOdPoczatkuClick();
    void QXDTPObowiazujeOdDniaExit();
    void PokazWspolczynnikPorownawczy(bool pokaz);
    void UstawRodzajAmortyzacji(int typ);
    int PobierzRodzajAmortyzacji() const;

protected:
    void PrepareForm(bool flaga) override;
    void BOKClick() override;
    void ApplyChanges(TCommand& parametry) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void PokazDateObowiazywania(const QDate& od);
    int idSrodka_ = 0;
    Currency maksimum_;
};

void registerDictionaryTypes(ObjectTypeRegistry& registry);

} // namespace qx::assets_ui
