// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "declarations/edeclaration_signing.h"
#include "framework/browser_tree/browser_tree.h"
#include <functional>

class QAction;
class QLabel;
class QSpinBox;

namespace qx {
class TQXADODataSet;
class ObjectTypeRegistry;
}

// The e-declarations list (type 98): every firm's and owner's electronic
// declarations with their status; signs, sends and fetches receipts through
// the e-declaration services, shows the XML and the receipt, prints the
// summary or a receipt and deletes declarations.
namespace qx::declarations_ui {

// The list's current query without its order, its named values turned
// into positional ones, for the e-declaration services to wrap.
declarations::TZapytanieListy ZapytanieListy(const TQXADODataSet& d);

class TFEDeklaracjaB : public TFBrowserTree {
public:
    explicit TFEDeklaracjaB(QWidget* owner = nullptr);

    void BPodpiszDeklaracjeClick();
    void BWyslijMozliweClick();
    void BPobierzUPOClick();
    void BDrukujClick();
    void mBlank1Click();   // "Plik deklaracji w postaci XML"
    void PlikUrzdowegoPowiadczeniaOdbioru1Click();
    void mUsunClick();
    void seRokFiltracjiChange(int rok);
    void BRokFiltrujClick();
    void DBGridHaveRows();
    void DBGridDontHaveRows();

    QSpinBox* seRokFiltracji;
    QLabel* lRok;
    TQXButton* BPodpiszDeklaracje;
    TQXButton* BWyslijMozliwe;
    TQXButton* BPobierzUPO;
    TQXShortcutLabel* lPodpisz;
    TQXShortcutLabel* lWyslij;
    TQXShortcutLabel* lPobierz;
    QAction* mPlikXML;
    QAction* mPlikUPO;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool CzyModulWlaczony();
    // The right, the module, the service, then the lists refreshed.
    void uslugaEDeklaracji(const char* prawo, const std::function<void()>& usluga);
    void odswiezListy();
    QList<int> biezaceLubZaznaczone() const;
};

// The receipt's text of a declaration into a file of a private folder and
// the viewer; "Nie uzyskano Urzędowego Poświadczenie Odbioru" without one.
void PokazUPODeklaracji(QWidget* wlasciciel, int id);

// The menu's "E-deklaracje": the signing layer's prompt while it is
// missing, else the list (an open one comes forward).
void OtworzListeEDeklaracji();

// The report "EDeklaracje" (the list's summary: its query, the filter's
// description and its order in parameters 0-2) and the list window.
void registerEDeclarationsList(ObjectTypeRegistry& registry);

} // namespace qx::declarations_ui
