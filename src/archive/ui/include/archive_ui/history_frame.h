// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "archive/history.h"

#include <QDialog>
#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// The archive list: the history of this database's archives, or in its
// deletion mode the archives the settings allow to delete, with boxes.
namespace qx::archive_ui {

class TFHistoriaArchiwizacjiFr : public QWidget {
public:
    explicit TFHistoriaArchiwizacjiFr(QWidget* parent = nullptr);

    QTreeWidget* LV;
    QWidget* Panel1;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Image2;
    QCheckBox* cbArchiwaUsuniete;
    QPushButton* btUsunZaznaczone;
    QAction* Odwielist1;
    QAction* Usuarchiwumzdysku1;

    bool TrybUsuwania = false;
    int DniDoUsuniecia = 0;
    int ZostawKopii = 0;
    int IloscDoUsuniecia = 0;

    void WczytajHistorie();
    void WczytajArchiwaDoUsuniecia(int dni, int zostaw);
    void PokazArchiwaDoUsuniecia();
    void UsunZaznaczoneArchiwa();
    // The selected row, or nullptr.
    const archive::TArchiwumHistorii* Wybrany() const;

    void Odwielist1Click();
    void Usuarchiwumzdysku1Click();
    void btUsunZaznaczoneClick();

private:
    void wypelnij(const QList<archive::TArchiwumHistorii>& wiersze, bool zObrazkiem);
    QList<archive::TArchiwumHistorii> wiersze_;
};

// "Archiwa do usunięcia": the list in its deletion mode and "Zamknij".
class TFArchiwaDoUsuniecia : public QDialog {
public:
    explicit TFArchiwaDoUsuniecia(QWidget* owner = nullptr);
    TFHistoriaArchiwizacjiFr* FHistoriaArchiwizacjiFr;
    QPushButton* Button1;
};

// "Daty archiwizacji", opened from the closing reminder: OK archives now.
class TFDatyArchiwizacji : public QDialog {
public:
    explicit TFDatyArchiwizacji(QWidget* owner = nullptr);
    TFHistoriaArchiwizacjiFr* FHistoriaArchiwizacji;
    QPushButton* Button1;
    QPushButton* Button2;
};

// The deletion proposal at closing and after a quick archive; without
// asking the due archives are deleted and nothing is shown.
void ZaproponujUsuniecieArchiwow(bool pytaj);

} // namespace qx::archive_ui
