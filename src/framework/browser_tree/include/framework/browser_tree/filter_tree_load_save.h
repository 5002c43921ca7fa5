// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <vector>
#include "framework/filters/saved_trees.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Zapisz drzewo filtrów" / "Odczytaj drzewo filtrów": the named trees the
// user may use in the list, with rename and delete; OK gives the name and
// the scope the window saves under or reads from.
namespace qx {

class TDataM;

class TFFilterTreeLoadSave : public QDialog {
public:
    // tryb 1 save, 0 read.
    TFFilterTreeLoadSave(TDataM& dm, int klucz, int idDrzewa, int tryb, QWidget* parent = nullptr);

    // Shows the dialog; true on OK with a name.
    bool Wykonaj();

    QString Nazwa() const;
    bool DlaWszystkichUzytkownikow() const;
    bool DlaWszystkichFirm() const;

    // Reads the list again (after a rename or a delete).
    void Wypelnij(int idBiezacego);
    const std::vector<TDrzewoFiltrow>& Drzewa() const { return drzewa_; }

    void BOkClick();
    void BPoprawClick();
    void BUsunClick();

    QLabel* LHeader = nullptr;
    QLineEdit* ENazwa = nullptr;
    QCheckBox* CBUzytkownicy = nullptr;
    QCheckBox* CBFirmy = nullptr;
    QTableWidget* Lista = nullptr;
    QPushButton* BOk = nullptr;
    QPushButton* BAnuluj = nullptr;
    QPushButton* BPopraw = nullptr;
    QPushButton* BUsun = nullptr;

private:
    void poZmianieWiersza();
    void ustawPrzyciski();

    TDataM& dm_;
    int klucz_;
    int tryb_;
    std::vector<TDrzewoFiltrow> drzewa_;
};

} // namespace qx
