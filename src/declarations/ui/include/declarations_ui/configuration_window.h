// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "declarations/declaration_config.h"
#include "framework/forms/formatka.h"
#include <QFrame>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

// Who signs and which office gets new declarations, one frame per type on
// each of two tabs, each frame saved by its own button.
namespace qx::declarations_ui {

class TFrAutorDeklaracji : public QFrame {
public:
    explicit TFrAutorDeklaracji(const declarations::TAutorDeklaracji& autor, QWidget* parent = nullptr);
    declarations::TAutorDeklaracji Autor() const;
    void CZalogowanyClick();

    QLabel* LNazwa;
    QCheckBox* CZalogowany;
    QLabel *LNazwisko, *LImie, *LTelefon;
    QLineEdit *ENazwisko, *EImie, *ETelefon;
    QPushButton* BPrzypisz;
    QPushButton* BPrzypiszWszystkim;
};

class TFrUrzadDeklaracji : public QFrame {
public:
    explicit TFrUrzadDeklaracji(const declarations::TUrzadDeklaracji& urzad, QWidget* parent = nullptr);
    void CDomyslnyClick();
    void BUrzadClick();
    int Typ() const { return typ_; }
    int IdUrzedu() const { return idUrzedu_; }
    // The office picked, as the list window gives it.
    void UstawUrzad(int id);

    QLabel* LNazwa;
    QCheckBox* CDomyslny;
    QLabel* LNazwisko;
    QLineEdit* ENazwa;
    QPushButton* BUrzad;
    QPushButton* BPrzypisz;

private:
    int typ_;
    int idUrzedu_;
};

class TFKonfiguracjaDeklaracji : public TFFormatka {
public:
    explicit TFKonfiguracjaDeklaracji(QWidget* owner = nullptr);

    QTabWidget* PageControl1;
    QScrollArea* ScrollBox;
    QScrollArea* ScrollUrzedy;
    QList<TFrAutorDeklaracji*> Autorzy;
    QList<TFrUrzadDeklaracji*> Urzedy;

private:
    bool firma_;
    int naglowek_;
};

// The menu's command: the right, then the window modally.
void PokazKonfiguracjeDeklaracji();

} // namespace qx::declarations_ui
