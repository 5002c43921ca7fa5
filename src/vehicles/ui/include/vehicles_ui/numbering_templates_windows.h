// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"
#include "framework/object_type_registry.h"
#include "vehicles/numbering_templates.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qx::db {
class Connection;
}

namespace qx::vehicles_ui {

// The editor of one template with its period counter and a preview.
class TFSzablon : public TFFormatka {
public:
    TFSzablon(qx::db::Connection& c, int idFirmy, int rodzaj, QWidget* owner = nullptr);
    QCheckBox* CAutomatycznaNumeracja;
    QLineEdit* EFormat;
    QLabel* LOkres;
    QLineEdit* EOkres;
    QLabel* LNumber;
    QLineEdit* ENumber;
    QPushButton* ENumberSave;
    QLineEdit* EWynik;
    // What leaving each box does (the boxes call them when their text
    // changed since they were entered).
    void EFormatChange();
    void EOkresChange();
    void ENumberChange();
    void ENumberSaveClick();
    void UstawDostepnosc();
    bool NaMiesiac() const { return naMiesiac_; }

protected:
    void BOKClick() override;
    void showEvent(QShowEvent* e) override;

private:
    void czytajOkres(bool zLicznikiem);
    void pokazWynik();
    qx::db::Connection& c_;
    int idFirmy_;
    int rodzaj_;
    bool naMiesiac_ = false;
    bool pokazany_ = false;
    qx::vehicles::OkresLicznika okres_;
    qx::vehicles::StanLicznika licznik_;
};

// The firm's numbering templates (type 61): one row per kind with its
// template or "Numeracja ręczna" and "Konfiguruj".
class TFSzablony : public TFFormatkaEdit {
public:
    explicit TFSzablony(QWidget* owner = nullptr);
    const QList<qx::vehicles::SzablonRodzaju>& Wiersze() const { return wiersze_; }
    // The caption of a row's template label.
    QString TekstSzablonu(int rodzaj) const;
    void BKonfigurujClick(int rodzaj);
    // The editor a "Konfiguruj" opens, for tests to script before exec.
    std::function<void(TFSzablon&)> PrzedPokazaniemEdytora;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;

private:
    qx::db::Connection& polaczenie();
    void zbudujWiersze();
    void ustawEtykieteSzablonu(int indeks);
    QList<qx::vehicles::SzablonRodzaju> wiersze_;
    QList<QLabel*> etykiety_;
    QWidget* place_ = nullptr;
    QWidget* zrodla_ = nullptr;
    QWidget* inne_ = nullptr;
};

void registerTemplateTypes(ObjectTypeRegistry& registry);

} // namespace qx::vehicles_ui
