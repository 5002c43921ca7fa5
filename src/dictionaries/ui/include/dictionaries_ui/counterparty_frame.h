// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/grid/dataset.h"
#include <QDate>
#include <QDialog>
#include <QFrame>
#include <functional>
#include <memory>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// The counterparty of a document: a contractor of the firm (K), an
// employee (P) or an owner (W), picked by typing into the quick-pick list,
// from the full list, or loaded from a stored document.
namespace qx {
class TQXDBGrid;
class TCommand;
}

namespace qx::dictionaries_ui {

class TFrKontrahent;

// "Wybór kontrahenta": the one quick-pick list of the run, borrowed by the
// frame the user types in.
class TFKontrahentBPopup : public QDialog {
public:
    explicit TFKontrahentBPopup(QWidget* owner = nullptr);
    ~TFKontrahentBPopup() override;

    TQXDBGrid* DBGrid;
    TQXADODataSet BrowseDataSet;
    QPushButton* BSelect;
    QPushButton* BClose;
    TFrKontrahent* RamkaKontrahenta = nullptr;
    bool Zajety = false;
    bool GridGotowy = false;

    // Opens (or reorders) the list of the firm on the column and stands on
    // the key; true when a contractor of the firm begins with it.
    bool Otworz(int idFirmy, bool poNip, const QString& klucz);
    // Positions on the key; true when a contractor of the firm begins with it.
    bool Szukaj(const QString& klucz);
    void BSelectClick();
    int KolumnaSortowania() const { return poNip_ ? 0 : 1; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool pasuje(const QString& klucz) const;
    bool poNip_ = false;
    int firma_ = 0;
};

// The program's quick-pick list, made once.
TFKontrahentBPopup* FKontrahentBPopup();

class TFrKontrahent : public QFrame {
public:
    explicit TFrKontrahent(QWidget* owner = nullptr);

    QGroupBox* GroupBox2;
    QToolButton* BK;
    QToolButton* BP;
    QToolButton* BU;
    QButtonGroup* Rodzaje;
    QLineEdit* ENip;
    QLineEdit* ENazwa;
    QLineEdit* EAdres;
    QPushButton* BKontrahent;

    QChar RodzajKontrahenta = u'K';
    bool CzyKontrahentUE = false;
    int IdDomyslnegoZdarzenia = 0;
    QDate DataAdresow;
    bool EdycjaPol = true;
    bool WybranoZListy = false;
    int ListaLewo = 0;
    int ListaGora = 0;
    int ListaWysokosc = 0;
    bool BezWyboru = false;
    bool BezListy = false;
    QString OstatniNip;
    QString OstatniaNazwa;
    QString PeselKontrahenta;
    int PodlegaNip = 0;

    void WczytajZZapisu(int id, QChar rodzaj, const QString& nip, const QString& nazwa, const QString& adres);
    void UstawIdKontrahenta(int id);
    int IdKontrahenta() const { return id_; }
    void Wyczysc(bool bezPrzelaczenia);
    void UstawEdycjePol(bool edycja);
    void BKontrahentClick();
    void EChange(QLineEdit* pole);
    void BKClick(QToolButton* przycisk);
    void ENipExit();
    // Adds a contractor through its card, prefilled with what was typed.
    void DodajNowego(bool zNip);

    // The window whose active control the typing test uses (the frame's
    // own window unless a host sets it).
    QWidget* OknoWlasciciela() const;

private:
    void pokazKontrahenta(int id);
    void ustawTekst(QLineEdit* e, const QString& t);
    int id_ = 0;
    bool zajetyWlasny_ = false;
};

// A small host window for the frame: the book entry's place for it.
class TFDemoKontrahenta : public QDialog {
public:
    explicit TFDemoKontrahenta(QWidget* owner = nullptr);
    TFrKontrahent* Ramka;
};

} // namespace qx::dictionaries_ui
