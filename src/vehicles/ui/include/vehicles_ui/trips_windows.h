// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"
#include "framework/object_type_registry.h"
#include "vehicles_ui/vehicle_list.h"

class QLineEdit;

namespace qx {
class TQXDateEdit;
class TQXNumEdit;
}

namespace qx::vehicles_ui {

// The trips of one vehicle (type 21), the vehicle being the opening context.
class TFPrzejazdB : public TFListaSamochodu {
public:
    explicit TFPrzejazdB(QWidget* owner = nullptr);
    void UstawFiltrSQL(bool reset) override;
    void UstawTytulWyboru() override;

protected:
    void Drukuj() override;
};

class TFPrzejazd : public TFFormatkaEdit {
public:
    explicit TFPrzejazd(QWidget* owner = nullptr);
    TQXDateEdit* EData;
    QLineEdit* ETrasa;
    QLineEdit* ECel;
    QLineEdit* EKM;
    TQXButton* BWybierz;
    void BWybierzClick();
    // Takes over a typical route.
    void UstawTrase(int idTrasy);

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    int idSamochodu_ = 0;
    QDate poprzedniaData_;
};

// The firm's typical routes (type 22).
class TFTrasaB : public TFBrowser {
public:
    explicit TFTrasaB(QWidget* owner = nullptr);
    void UstawFiltrSQL(bool reset) override;
};

class TFTrasa : public TFFormatkaEdit {
public:
    explicit TFTrasa(QWidget* owner = nullptr);
    QLineEdit* ETrasa;
    QLineEdit* ECel;
    QLineEdit* EKM;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
};

// The per-kilometre rates of every firm (type 20).
class TFStawkaZaKilometrB : public TFBrowser {
public:
    explicit TFStawkaZaKilometrB(QWidget* owner = nullptr);
};

class TFStawkaZaKilometr : public TFFormatkaEdit {
public:
    explicit TFStawkaZaKilometr(QWidget* owner = nullptr);
    TQXDateEdit* EData;
    TQXNumEdit* EStawka1;
    TQXNumEdit* EStawka2;
    TQXNumEdit* ECenaZaLitr;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
};

void registerTripTypes(ObjectTypeRegistry& registry);

} // namespace qx::vehicles_ui
