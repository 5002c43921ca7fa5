// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser_tree/browser_tree.h"
#include "framework/forms/formatka_edit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace qx {
class TFrBrowser;
class TQXButton;
class TQXDateEdit;
namespace dictionaries_ui {
class TFrKonta;
}
} // namespace qx

// The employees of the current firm: the list (type 45) with its period
// conditions, the employee card and the note form (type 133).
namespace qx::payroll_ui {

class TFPracownikB : public TFBrowserTree {
public:
    explicit TFPracownikB(QWidget* owner = nullptr);

    TQXButton* BRozlicz;
    TQXButton* BZgloszenie;
    QAction* mListyPlac;
    QAction* mUmowy;

    void BRozliczClick();
    void BZgloszenieClick();
    // The payroll lists (47) or the contracts (49) of the marked employees.
    void mPokazClick(int typ);
    void UstawTytulWyboru() override;
};

// The employee card. A new employee's row is the placeholder of the add's
// transaction: everything the card adds to it (accounts, addresses, notes,
// ZUS data, options) is kept or dropped with the card.
class TFPracownik : public TFFormatkaEdit {
public:
    explicit TFPracownik(QWidget* owner = nullptr);

    QTabWidget* Strony;
    QWidget* TabDaneOsobowe;
    QWidget* TabKontaIUdzialy;
    QWidget* TabAdresyZ;
    QWidget* tbEDeklaracje;
    QWidget* tbNotatki;
    QLineEdit* ENrEwidencyjny;
    QLineEdit* ENazwisko;
    QLineEdit* ENazwiskoRodowe;
    QLineEdit* EImie1;
    QLineEdit* EImie2;
    QLineEdit* EImieOjca;
    QLineEdit* EImieMatki;
    QLineEdit* ENazwiskoRodoweMatki;
    QLineEdit* EMiejsceUrodzenia;
    TQXDateEdit* EDataUrodzenia;
    QRadioButton* BMezczyzna;
    QRadioButton* BKobieta;
    QLineEdit* EPesel;
    QLineEdit* ENip;
    QLineEdit* EDowod;
    QLineEdit* EWydany;
    TQXDateEdit* EDataWydania;
    QLineEdit* EPaszport;
    QLineEdit* EObywatelstwo;
    QLineEdit* EKodObywatelstwa;
    QPushButton* btnObywatelstwo;
    QPushButton* QXFolderBtn4;
    QRadioButton* rgNIP;
    QRadioButton* rgPESEL;
    dictionaries_ui::TFrKonta* FrKonta1;
    TFrBrowser* frAdresy;
    QCheckBox* cbNIP3;
    QCheckBox* cbPIT11;
    QCheckBox* cbPIT40;
    QCheckBox* cbDrukujUID;
    QCheckBox* cbZapisaneJakoGotowe;
    QCheckBox* cbDrukujNaglowekUPO;
    QCheckBox* cbDrukujUPO;
    QRadioButton* rbSerwerTestowy;
    QRadioButton* rbSerwerProdukcyjny;
    TFrBrowser* frNotatki;
    TQXButton* BDaneRejestracyjne;

    QString NazwaPracownika() const;
    void BDaneRejestracyjneClick();
    void btnObywatelstwoClick();
    // "Ustaw jako domyslne" of the accounts, with its right.
    void FrKonta1BDomyslneClick();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* zbudujDaneOsobowe();
    QWidget* zbudujEDeklaracje();
    void przygotujListy();
    void wczytaj();
    void datyZmienione();
    qx::db::Connection& polaczenie() const;
    // Set for a new employee until the PESEL is first entered.
    bool kursorPesel_ = false;
};

class TFNotatkiPracownika : public TFFormatkaEdit {
public:
    explicit TFNotatkiPracownika(QWidget* owner = nullptr);

    QCheckBox* cbOdDnia;
    QCheckBox* cbDoDnia;
    QDateEdit* EDataOd;
    QDateEdit* EDataDo;
    QComboBox* cbTyp;
    QPlainTextEdit* qxmTresc;

    void WczytajTypyNotatek();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;

private:
    int idPracownika_ = 0;
};

} // namespace qx::payroll_ui
