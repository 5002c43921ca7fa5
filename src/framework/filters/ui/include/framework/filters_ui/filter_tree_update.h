// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Zmień nazwę": renames a saved filter tree (object type 25).
namespace qx {

class TDataM;

class TFFilterTreeUpdate : public QDialog {
public:
    TFFilterTreeUpdate(TDataM& dm, int idDrzewa, QWidget* parent = nullptr);

    // Puts the stored name, trimmed, into the name box.
    void PrepareForm();
    // Writes the name box's text as the tree's name.
    void ApplyChanges();

    QLabel* LHeader = nullptr;
    QLineEdit* ENazwa = nullptr;
    QPushButton* BZapisz = nullptr;
    QPushButton* BAnuluj = nullptr;

private:
    TDataM& dm_;
    int id_;
};

} // namespace qx
