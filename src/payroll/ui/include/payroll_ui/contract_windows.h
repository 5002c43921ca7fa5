// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser_tree/browser_tree.h"
#include "framework/forms/formatka.h"
#include "framework/forms/formatka_edit.h"
#include "payroll/contracts.h"
#include <QStringList>
#include <memory>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace qx {
class TFrBrowser;
class TFrHistoriaDokumentu;
class TQXButton;
class TQXNumEdit;
class TQXDBGrid;
namespace search_ui {
class TFrWlasciwosciObiektu;
}
} // namespace qx

// Civil-law contracts and their bills: the bill form (types 106 and 121),
// the contract card (49), the contracts' and the bills' lists and the
// booking of a month's bills.
namespace qx::payroll_ui {

// One bill of a contract, written on the contract card's command; opened
// from the bills' list it only shows the bill.
class TFRachunekUmowy : public TFFormatkaEdit {
public:
    explicit TFRachunekUmowy(QWidget* owner = nullptr);

    QDateEdit* ERachunek_Data;
    QLineEdit* ERachunek_Numer;
    TQXNumEdit* EPlaca_Zasadnicza;
    TQXNumEdit* EKwotaUzyskania;
    TQXNumEdit* EEkwiwalent;
    TQXNumEdit* EPotracenia;
    QCheckBox* CRachunek_Zaksiegowany;
    TQXNumEdit* ENaleznosc;
    TQXNumEdit* ENa_Konto_Osobiste;
    QCheckBox* CNa_Konto_Wszystko;
    QCheckBox* CEmerytalne;
    QCheckBox* CRentowe;
    QCheckBox* CChorobowe;
    QCheckBox* CWypadkowe;
    QCheckBox* CZdrowotne;
    QCheckBox* CBrakFP;
    QCheckBox* CBrakFGSP;

    bool LiczKosztyUzyskania = false;
    // The bill as it will be saved: amounts, rates and results.
    payroll::TRachunekUmowy Rachunek;

    void ObliczRachunek();
    void PodlaczZdarzenia(bool wlacz);
    void PokazOpisRachunku();
    void ERachunek_DataChange();
    void ENaleznoscChange();
    void CNa_Konto_WszystkoClick();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;

private:
    qx::db::Connection& polaczenie() const;
    QList<QMetaObject::Connection> zdarzenia_;
};

// The contract card: contractor, terms, costs, tax and insurances, the
// text, the bills with their schedule and the contract's history. Every
// bill it adds, changes, deletes or generates is written on its command,
// so they are kept or dropped with the contract.
class TFUmowa : public TFFormatkaEdit {
public:
    explicit TFUmowa(QWidget* owner = nullptr);

    QTabWidget* Strony;
    QWidget* TabGlowne;
    QWidget* TabTresc;
    QWidget* TabHarmonogram;
    QWidget* TabHistoria;
    QLabel* EPracownik;
    TQXButton* BPracownik;
    QLineEdit* ENumer;
    QDateEdit* EData_Umowy;
    QDateEdit* EZakres_Od;
    QCheckBox* CZakres_Do;
    QDateEdit* EZakres_Do;
    QRadioButton* CZlecenie;
    QRadioButton* CDzielo;
    QRadioButton* rgKosztyProcent;
    QRadioButton* rgKosztyKwota;
    TQXNumEdit* EKoszty;
    TQXNumEdit* EKoszty_Kwota;
    TQXNumEdit* EStawka_Podatkowa;
    QRadioButton* CUmowa_Zlecenie;
    QRadioButton* CDzialalnosc_Artystyczna;
    QRadioButton* CPrzekazanie_Praw;
    QPlainTextEdit* ETresc;
    QPlainTextEdit* EInne_Postanowienia;
    QLineEdit* EKod_Ubezpieczenia;
    QCheckBox* CEmerytalne;
    QCheckBox* CChorobowe;
    QCheckBox* CRentowe;
    QCheckBox* CWypadkowe;
    QCheckBox* CZdrowotne;
    QRadioButton* CKwota_Rowne_Raty;
    QRadioButton* CDowolny;
    TQXNumEdit* EKwota;
    QRadioButton* BDoUmowy;
    QRadioButton* BDoRaty;
    QCheckBox* CPodatek_Zryczaltowany;
    QSpinBox* EIlosc_Rat;
    QDateEdit* EData_Startowa;
    QCheckBox* CNa_Konto;
    QCheckBox* EBrak_FP;
    QCheckBox* EBrak_FGSP;
    QLineEdit* EReprezentant;
    TQXNumEdit* ENetto;
    TQXButton* BBrutto;
    TFrBrowser* FrRachunki;
    TQXButton* BGeneruj;
    TQXButton* BDrukujRachunek;
    TFrHistoriaDokumentu* FrHistoria;

    int Id_Pracownika = 0;
    QDate PoprzedniaDataUmowy;
    QString SzablonNumeracji;
    bool NumerNadanyAutomatycznie = false;
    QStringList RachunkiWygenerowane;

    void PokazZleceniobiorce();
    void WczytajUbezpieczeniaZleceniobiorcy();
    QString WczytajReprezentantaFirmy();
    // The card's fields as the schedule and the gross-from-net take them.
    payroll::TUmowaHarmonogramu Harmonogram() const;

    void BPracownikClick();
    void rgKosztyUzyskaniaClick();
    void CDzialalnosc_ArtystycznaClick();
    void CPodatek_ZryczaltowanyClick();
    void CDowolnyClick();
    void BBruttoClick();
    void BInsertClick();
    void BUpdateClick();
    void BDelClick();
    void BGenerujClick();
    void BDrukujClick();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
    void PoZapisie() override;

private:
    QWidget* zbudujGlowne();
    QWidget* zbudujHarmonogram();
    void ustawKontekstRachunku(bool dodawanie);
    void przygotujRachunki();
    void wczytaj();
    bool maRachunki() const;
    qx::db::Connection& polaczenie() const;
};

// The contracts of the current firm (type 49).
class TFUmowaB : public TFBrowserTree {
public:
    explicit TFUmowaB(QWidget* owner = nullptr);

    TQXButton* BKsieguj;
    TQXButton* Button2;
    TQXButton* BHistoria;
    search_ui::TFrWlasciwosciObiektu* FrWlasciwosciObiektu;

    void BDrukujClick();
    void BKsiegujClick();
    void BDelUmowyClick();
    void BWlasciwosciObiektuClick();
    void DBGridChangeSelection();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

// All contract bills of the current firm (type 121).
class TFRachunekUZB : public TFBrowserTree {
public:
    explicit TFRachunekUZB(QWidget* owner = nullptr);

    TQXButton* BKsieguj;
    TQXButton* Button2;
    QAction* mBlank1;
    search_ui::TFrWlasciwosciObiektu* FrWlasciwosciObiektu;

    void BPodgladClick();
    void BKsiegujClick();
    void BDrukujClick();
    void mBlank1Click();
    void BWlasciwosciObiektuClick();
    void DBGridChangeSelection();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

// The working month's bills of the firm, booked one by one or together as
// one internal document.
class TFRachunkiKsiegowanie : public TFFormatka {
public:
    explicit TFRachunkiKsiegowanie(QWidget* owner = nullptr);
    ~TFRachunkiKsiegowanie() override;

    TQXButton* BKsieguj;
    TQXButton* BKsiegujWszystkie;
    TQXDBGrid* DBGrid;
    QLabel* lbPodsumowanie;

    void BKsiegujClick();
    void BKsiegujWszystkieClick();
    // id 0: the set of the month. True when the booking ran to its end.
    bool ZaksiegujRachunki(int id);

private:
    void odswiez();
    std::unique_ptr<TQXADODataSet> zbior_;
    int rok_ = 0;
    int miesiac_ = 0;
};

// "&Księguj" of both lists: the right, then the booking dialog.
void OtworzKsiegowanieRachunkow(QWidget* wlasciciel);
// "&Księguj" is offered to firms keeping the revenue-and-expense book.
bool KsiegowanieRachunkowDostepne();

} // namespace qx::payroll_ui
