// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"
#include <QList>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace qx::book_ui {

// Renumbering the book and the VAT registers of the working period (form
// type 908 on the firm's RV_DANE_FIRMY row): the firm's three same-day
// orders, the book and the registers to renumber, the duplicate warnings.
class TFRenumeracja : public TFFormatkaEdit {
public:
    explicit TFRenumeracja(QWidget* owner = nullptr);

    // Captions by the kind of records, the register boxes (none from the
    // working year 2014 on, a note instead).
    void FormShow();
    void BZaznaczClick();
    // The item index (0-based) of a radio group, -1 when none is chosen.
    static int ItemIndex(QButtonGroup* grupa);
    static void UstawItemIndex(QButtonGroup* grupa, int indeks);

    int TypNumeracjiKsiega = 1;
    int TypNumeracjiZakupy = 1;
    int TypNumeracjiSprzedaz = 1;
    QStringList WariantyRejestrow;

    QGroupBox *GSortowanie, *GKsiega, *GRejestryZakupu, *GRejestrySprzedazy, *GZakres, *GRejestry;
    QButtonGroup *bgKsiega, *bgRejestryZakupu, *bgRejestrySprzedazy;
    QCheckBox* CKsiega;
    QPushButton* BZaznacz;
    QScrollArea* SRejestry;
    QLabel* LUwaga = nullptr;
    QList<QCheckBox*> PolaRejestrow;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
    void showEvent(QShowEvent* e) override;

private:
    bool pokazany_ = false;
};

} // namespace qx::book_ui
