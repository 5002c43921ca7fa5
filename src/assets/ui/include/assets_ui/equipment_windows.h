// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser_tree/browser_tree.h"
#include "framework/forms/formatka_edit.h"
#include "framework/object_type_registry.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace qx {
class TQXDateEdit;
class TQXNumEdit;
}

// The equipment register (type 59): the list with its filter tree and the
// item form.
namespace qx::assets_ui {

class TFWyposazenieNB : public TFBrowserTree {
public:
    explicit TFWyposazenieNB(QWidget* owner = nullptr);
    void UstawFiltrSQL(bool reset) override;
    void BDrukujClick();
    void UsunClick();
    // The report's parameters: slots 0-8 as the report reads them, 9 the
    // values the SQL of slot 7 names.
    QVariantList ParametryWydruku();
};

class TFWyposazenie : public TFFormatkaEdit {
public:
    explicit TFWyposazenie(QWidget* owner = nullptr);
    TQXDateEdit* EData_Nabycia;
    QLineEdit* ENumer_Rachunku;
    QToolButton* BDokumentPierwotny;
    QToolButton* qxfUsunUzytkownika;
    TQXNumEdit* EPozycja_W_Ksiedze;
    QLabel* LNumer;
    QLineEdit* ENazwa;
    TQXNumEdit* ECena;
    QCheckBox* CZlikwidowano;
    TQXDateEdit* EData_Likwidacji;
    QLineEdit* EPrzyczyna_Likwidacji;
    QLineEdit* EUzytkownik;
    int IdZapisu = 0;

    void CZlikwidowanoClick();
    void BDokumentPierwotnyClick();
    void qxfUsunUzytkownikaClick();
    void PokazPozycjeWKsiedze(int idZapisu);

protected:
    void PrepareForm(bool flaga) override;
    void BOKClick() override;
    void ApplyChanges(TCommand& parametry) override;
};

void registerEquipmentTypes(ObjectTypeRegistry& registry);

} // namespace qx::assets_ui
