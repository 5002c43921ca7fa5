// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <functional>
#include <optional>
#include <vector>
#include "framework/filters/saved_trees.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Zapisz drzewo filtrów" / "Odczytaj drzewo filtrów": the named trees the
// user may use in the list, with rename and delete; OK gives the name and
// the scope the window saves under or reads from. Rename and delete are the
// record operations of type 25 (EditRecord / DeleteRecord): the right is
// checked first and a refusal is shown with nothing changed.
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
    // "&Popraw" (F2): the current row through EditRecord, which opens the
    // rename form; "&Usuń" (Del): through DeleteRecord with its question.
    void BPoprawClick();
    void BUsunClick();

    // The grid's current tree; nothing when the grid has no rows.
    std::optional<qint64> BiezacyId() const;
    // Moves the grid's current row by the offset when there is such a row.
    void PrzesunWiersz(int oIle);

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
    // Runs a record operation; a refusal or an error is shown (after an
    // error the list is read again).
    void wykonaj(const std::function<void()>& operacja);

    TDataM& dm_;
    int klucz_;
    int tryb_;
    std::vector<TDrzewoFiltrow> drzewa_;
};

} // namespace qx
