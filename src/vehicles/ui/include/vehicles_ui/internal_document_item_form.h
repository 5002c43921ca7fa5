// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qx {
class TQXNumEdit;
}

// An item of an internal document (type 24), opened from the document form
// on its connection, for the document and kind KontekstPozycjiDW names:
// "Ilosc x Cena" a name, unit, quantity and price (the value shown, not
// stored), "Opis pozycji" a text and its amount. A new item takes the
// document's next number; its book-entry link never changes.
namespace qx::vehicles_ui {

class TFPozycjaDowoduWewnetrznego : public TFFormatkaEdit {
public:
    explicit TFPozycjaDowoduWewnetrznego(QWidget* owner = nullptr);

    QLabel* LArtykul;
    QLineEdit* EArtykul;
    QWidget* PJM;
    QLineEdit* EJednostkaMiary;
    QPushButton* BWybierz;
    QLabel* LCena;
    TQXNumEdit* ECena;
    QWidget* PIlosc;
    TQXNumEdit* EIlosc;
    TQXNumEdit* EWartosc;

    void BWybierzClick();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;

private:
    void przeliczWartosc();
    int idZapisu_ = 0;
};

} // namespace qx::vehicles_ui
