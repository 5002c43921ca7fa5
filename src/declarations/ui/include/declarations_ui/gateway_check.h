// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka.h"
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

// The gateway's availability check (TFSprawdzSerwerMF: sending and receipts
// on the ministry's and the test server, as a table) and the prompt shown
// when the signing layer is missing (TFPobierzFramework).
namespace qx::declarations_ui {

// One question: server 1 the ministry's, 2 the test one; service 1
// sending, 2 receipts. The gateway's "?wsdl" within TimeOutEDeklaracji
// seconds at the user's gateway addresses; tests put stand-ins in.
std::function<bool(int serwer, int usluga)>& SprawdzenieUslugiBramki();

class TFSprawdzSerwerMF : public TFFormatka {
public:
    explicit TFSprawdzSerwerMF(QWidget* owner = nullptr);

    // The table's markup: each result 1 "OK", -1 "Niedostępny", 0 nothing.
    static QString ZbudujTabele(int mfWysylanie, int mfUPO, int testWysylanie, int testUPO);
    void btSprawdzClick();

    QLabel* Tabela;
    TQXButton* btSprawdz;
    // The markup last shown, for the check's steps one by one.
    QStringList Kroki;
};

// The download prompt of the signing layer; its two addresses are the
// settings "EDeklaracje/AdresPobraniaProducenta" and
// "EDeklaracje/AdresPobraniaMicrosoft" (empty: the button does nothing).
class TFPobierzFramework : public QDialog {
public:
    explicit TFPobierzFramework(QWidget* owner = nullptr);
    void BitBtn1Click();
    void BitBtn2Click();

    QLabel* Label1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BOK;
};

// The check window, modal.
void PokazSprawdzenieSerweraMF(QWidget* owner);

} // namespace qx::declarations_ui
