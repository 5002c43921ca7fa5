// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"
#include "vat/registers/register_definition.h"
#include "vat/registers/register_tree.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace qx {
class ObjectTypeRegistry;
}

// The VAT register definitions of the current firm: the definition form
// (type 6), the list "Rejestry VAT" (type 6) with its delete check, merge
// and split, and the structure tree window "Drzewo Rejestrów". The rules
// live in the services of vat/registers; the windows mirror them.
namespace qx::vat_ui {

class TFRejestrVATB;

// "Definicja rejestru VAT". Saved in the opener's transaction; "Zapisz" is
// enabled only with the right "RV.Konf.RejVAT".
class TFRejestrVAT : public TFFormatkaEdit {
public:
    explicit TFRejestrVAT(QWidget* owner = nullptr);
    ~TFRejestrVAT() override;

    QTabWidget* PageControl;
    QWidget* TabStruktura;
    QLineEdit* ENazwa;
    QComboBox* CWariantVAT7;
    QGroupBox* GBPowiazania;
    QCheckBox* CBKoszty;
    QCheckBox* CBTowary;
    QCheckBox* CBSprzedaz;
    QCheckBox* cbMarza;
    QGroupBox* GBDokumenty;
    QCheckBox* CBPierwotne;
    QCheckBox* CBKorygujace;
    QGroupBox* GBNumeracja;
    QRadioButton* BRoczna;
    QRadioButton* BMiesieczna;
    QLabel* LNumerStartowy;
    QSpinBox* ENumerStartowy;
    QCheckBox* CStruktura;

    // The definition as the boxes hold it.
    const qx::vat::TEdycjaDefinicjiRejestru& Edycja() const { return *edycja_; }

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
    void showEvent(QShowEvent* e) override;

private:
    // The model from the boxes the user may type into, then the boxes from
    // the model.
    void zbierz();
    void pokaz();
    std::unique_ptr<qx::vat::TEdycjaDefinicjiRejestru> edycja_;
    bool pokazywanie_ = false;
};

// "Drzewo Rejestrów": the current firm's registers by variant, document
// kind, deduction and book link, "Uzupełnij !!" where one is missing.
// Frees itself when closed.
class TFRejestryTree : public QDialog {
public:
    explicit TFRejestryTree(QWidget* owner = nullptr);
    ~TFRejestryTree() override;

    QTreeWidget* FT;
    // The list window that opened it, told when the window goes.
    QPointer<TFRejestrVATB> Lista;

    // Reads the registers again and rebuilds the tree.
    void FormShow();
    const QList<qx::vat::TWezelRejestrow>& Drzewo() const { return drzewo_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QList<qx::vat::TWezelRejestrow> drzewo_;
};

// Opens the structure window of the current firm (the declarations' check
// of the registers calls it); the window is the caller's to forget.
TFRejestryTree* PokazDrzewoRejestrow(QWidget* wlasciciel = nullptr);

// "Rejestry VAT".
class TFRejestrVATB : public TFBrowser {
public:
    explicit TFRejestrVATB(QWidget* owner = nullptr);
    ~TFRejestrVATB() override;

    TQXButton* BShowTree;
    TQXButton* BKombinuj;

    void UstawFiltrSQL(bool reset) override;
    void BInsertClick();
    void BUpdateClick();
    void BDelClick();
    void BShowTreeClick();
    void BKombinujClick();
    void ZapomnijDrzewo() { drzewo_ = nullptr; }
    TFRejestryTree* OtwarteDrzewo() const { return drzewo_; }

private:
    // The firm's menus (the VAT-register submenu with them) and an open
    // structure window follow the registers.
    void poZmianie();
    void scal(const QList<qint64>& zaznaczone);
    void rozdziel();
    QPointer<TFRejestryTree> drzewo_;
};

void registerRegisterTypes(ObjectTypeRegistry& registry);

} // namespace qx::vat_ui
