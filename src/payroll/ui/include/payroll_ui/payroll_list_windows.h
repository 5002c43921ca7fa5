// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka.h"
#include "framework/forms/formatka_edit.h"
#include "payroll/payroll_lines.h"
#include "core/rights/locked_periods.h"
#include "framework/browser/browser.h"
#include "framework/grid/dataset.h"
#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace qx {
class TFrBrowser;
class TQXButton;
class TQXNumEdit;
class TQXDBGrid;
} // namespace qx

// Payroll lists: the line form (48) with its tax-advance dialog, the
// benefit form (52), the list card (47) with its transfers, and the
// transfers of the month's contract bills.
namespace qx::payroll_ui {

// The figures of the tax-advance dialog.
struct TFiguryZaliczki {
    payroll::TStawkaPodatku Poprzednie;
    Currency Brutto, Skladki, Koszty, Podstawa, PodatekWgStawki, Odliczenie, Pobrane, Odliczone, Zaliczka;
};

class TFObliczenieZaliczki : public QDialog {
public:
    TFObliczenieZaliczki(const TFiguryZaliczki& f, QWidget* owner = nullptr);
    // The value label of a row by its caption, of the left or the right column.
    QLabel* Wartosc(bool aktualna, const QString& podpis) const;
    TQXButton* BWstaw;
    TQXButton* BRezygnuj;

private:
    QList<std::tuple<bool, QString, QLabel*>> wiersze_;
};

// One payroll line of the list in KontekstListyPlac, written on the card's
// command; opened with TylkoPodglad it only shows the line.
class TFPozycjaListy : public TFFormatkaEdit {
public:
    explicit TFPozycjaListy(QWidget* owner = nullptr);

    QTabWidget* Strony;
    QWidget* TabGlowne;
    QWidget* TabSwiadczenia;
    QWidget* TabInne;
    QLabel* EPracownik;
    TQXButton* BPracownik;
    TQXNumEdit* EPlaca_Zasadnicza;
    TQXNumEdit* EPremia_Miesieczna;
    TQXNumEdit* EPremia_Inna_Kwota;
    QLineEdit* EPremia_Inna_Kod;
    TQXButton* BPremia_Inna_Kod;
    QDateEdit* EPremia_Inna_Od;
    QDateEdit* EPremia_Inna_Do;
    TQXNumEdit* EPraca_Godzinowa_Stawka;
    QSpinBox* EPraca_Godzinowa_Ilosc;
    TQXNumEdit* EPraca_Godzinowa_Kwota;
    TQXNumEdit* EUrlop_Wypoczynkowy_Kwota;
    QSpinBox* EUrlop_Wypoczynkowy_Ilosc;
    QSpinBox* EDni_Obowiazkowe;
    QSpinBox* EDni_Przepracowane;
    TQXNumEdit* ESkladnik_Nie_Objety_ZUS;
    TQXNumEdit* EZasilki_Rodzinne_Kwota;
    QSpinBox* EZasilki_Rodzinne_Ilosc;
    TQXNumEdit* EZasilki_Pielegnacyjne_Kwota;
    QSpinBox* EZasilki_Pielegnacyjne_Ilosc;
    TQXNumEdit* EZasilek_Wychowawczy;
    QCheckBox* EObnizenie_Podstawy_Zastosuj;
    QComboBox* EObnizenie_Podstawy_Przekazal;
    TQXNumEdit* EObnizenie_Podstawy_Kwota;
    QLabel* LPrzekazal;
    QLabel* LObnizonaKwota;
    TQXNumEdit* EKoszt_Uzyskania;
    TQXNumEdit* EOdliczenie_Od_Podatku;
    TQXNumEdit* EZaliczka_Na_Podatek;
    TQXNumEdit* EUbezpieczenie_Zdrowotne_Pobrane;
    TQXNumEdit* EUbezpieczenie_Zdrowotne_Odliczone;
    TQXNumEdit* EEkwiwalent;
    TQXNumEdit* EPotracenia;
    TQXNumEdit* ENaleznosc;
    TQXNumEdit* ENa_Konto_Osobiste;
    QCheckBox* CNa_Konto_Wszystko;
    QCheckBox* CObliczaj_Automatycznie;
    QCheckBox* CBrakFP;
    QCheckBox* CBrakFGSP;
    QCheckBox* CEmerytalne;
    QCheckBox* CRentowe;
    QCheckBox* CChorobowe;
    QCheckBox* CWypadkowe;
    QCheckBox* CZdrowotne;
    QCheckBox* CStawka_Wymuszona;
    QComboBox* EStawka_Wymuszona;
    TQXButton* BOblicz;
    QGroupBox* GSwiadczenia;
    QGroupBox* GPIT4;
    TQXNumEdit* EPIT4_Kwota[5];
    TFrBrowser* FrSwiadczenia;

    int Id_Pracownika = 0;
    // The line as it is saved: the computed columns and the rate.
    payroll::TPozycjaListy Pozycja;
    payroll::TSumySwiadczen Sumy;
    payroll::TStawkaPodatku Poprzednie;

    void WczytajPracownika();
    void WczytajTytulyUbezpieczen();
    void UstalStawkePodatku();
    void SumujSwiadczenia();
    enum class TrybObliczenia { Kontrolki, Dialog, Cicho };
    TFiguryZaliczki ObliczPozycje(TrybObliczenia tryb);

    void BPracownikClick();
    void ComponentChanged();
    void EPraca_GodzinowaChange();
    void CObliczaj_AutomatycznieClick();
    void CNa_Konto_WszystkoClick();
    void ENaleznoscChange();
    void EObnizenie_Podstawy_ZastosujClick();
    void CStawka_WymuszonaClick();
    void EStawka_WymuszonaChange();
    // False (with the message when pokaz) for a rate that is not a number.
    bool EStawka_WymuszonaExit(bool pokaz);
    void BObliczClick();
    // The dialog, replaceable by tests; true when "Wstaw wynik" was pressed.
    std::function<bool(const TFiguryZaliczki&)> PokazDialogZaliczki;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    QWidget* zbudujGlowne();
    QWidget* zbudujSwiadczenia();
    QWidget* zbudujInne();
    void zbierz();
    void pokaz(const payroll::TPozycjaListy& p);
    void przygotujSwiadczenia();
    qx::db::Connection& polaczenie() const;
    bool laduje_ = false;
};

// One benefit or break of a line.
class TFSwiadczenie : public TFFormatkaEdit {
public:
    explicit TFSwiadczenie(QWidget* owner = nullptr);
    QLineEdit* EKod_Swiadczenia;
    TQXButton* BKod;
    QDateEdit* EOkres_Od;
    QDateEdit* EOkres_Do;
    QSpinBox* EIlosc_Dni;
    TQXNumEdit* EKwota;
    QLineEdit* EKod_Choroby;
    TQXButton* BKodChoroby;

    void DatyChange(bool odZmieniona);
    void EIlosc_DniChange();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;

private:
    bool laduje_ = false;
};

// The payroll list card: the header, the lines with their totals and the
// statement, and the transfers of the lines. Everything it writes goes on
// its command, so a cancel leaves nothing.
class TFListaPlac : public TFFormatkaEdit {
public:
    explicit TFListaPlac(QWidget* owner = nullptr);

    QTabWidget* Strony;
    QWidget* TabGlowne;
    QWidget* TabPozycje;
    QWidget* TPrzelewy;
    QLineEdit* ENumer;
    QDateEdit* EDataListy;
    QDateEdit* EZaOkresOd;
    QDateEdit* EZaOkresDo;
    TQXNumEdit* EKwotaNaPFRON;
    TQXNumEdit* EUbezpieczeniaSpoleczne;
    TQXNumEdit* EUbezpieczeniaZdrowotne;
    TQXNumEdit* ESkladkiNaFP;
    TQXNumEdit* EKwotaPobrana;
    QGroupBox* GFormularz;
    TFrBrowser* FrPozycje;
    QToolButton* BShowSum;
    QWidget* PSum;
    QLabel* LSumBrutto;
    QLabel* LSumSpolU;
    QLabel* LSumZdrowotne;
    QLabel* LSumSpolP;
    TQXButton* BZestawienie;
    TFrBrowser* FrPrzelewy;
    TQXButton* BGeneruj;
    TQXButton* BGenerujWszystkie;
    QCheckBox* BZatwierdzaj;

    QDate PoprzedniaDataListy;
    QDate DataStawekZUS = QDate(1900, 1, 2);
    QString SzablonNumeracji;

    bool OdswiezStawkiZUS();
    void KopiujPozycjeListy(int zrodlo);
    void BInsertClick();
    void BUpdateClick();
    void BDelClick();
    void BShowSumClick();
    void DBGridReload();
    void BZestawienieClick();
    void BGenerujClick(bool wszystkie);
    // Also stores the totals panel's state.
    void done(int r) override;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
    void showEvent(QShowEvent* e) override;

private:
    QWidget* zbudujGlowne();
    QWidget* zbudujPozycje();
    QWidget* zbudujPrzelewy();
    void ustawKontekst();
    void przygotujListy();
    qx::db::Connection& polaczenie() const;
};

// Transfers for the working month's contract bills.
class TFRachunkiPrzelewy : public TFFormatka {
public:
    explicit TFRachunkiPrzelewy(QWidget* owner = nullptr);
    ~TFRachunkiPrzelewy() override;

    TQXButton* BGeneruj;
    TQXButton* BGenerujWszystkie;
    QCheckBox* BZatwierdzaj;
    TQXDBGrid* DBGrid;

    void GenerujClick(bool wszystkie);

private:
    void odswiez();
    std::unique_ptr<TQXADODataSet> zbior_;
    QDate miesiac_;
};

// The outgoing transfer for a person: through the financial-document form
// (zatwierdz) or written directly, on the command's connection. The new
// document's identifier, 0 when none was made.
int UtworzPrzelew(int idOsoby, const QString& litera, const QString& tytul, TCommand* polecenie, bool zatwierdz,
                  const QString& opis, Currency kwota, const QDate& data);

// "&Przelewy" of the contracts' and the bills' lists.
void OtworzPrzelewyRachunkow(QWidget* wlasciciel);

} // namespace qx::payroll_ui

// The payroll lists of the current firm (list 47) with their booking,
// prints and statement; an employee's yearly settlement with its other
// income (type 57) and sickness benefits (type 56).
namespace qx::payroll_ui {

// The locked-period check's view of a grid's marked rows.
class ZaznaczoneWierszeSiatki final : public ISiatkaZaznaczonych {
public:
    explicit ZaznaczoneWierszeSiatki(TQXDBGrid* siatka) : siatka_(siatka) {}
    QString CheckedString() const override;
    void Synchronizuj() override;
    QVariant PoleBiezacegoWiersza(const QString& nazwa) const override;

private:
    TQXDBGrid* siatka_;
};

// A button of a list window placed after "&Drukuj".
TQXButton* PrzyciskObokDrukuj(TFBrowser* okno, const char* tekst, const char* skrot);
// The list's delete, after the check that none of the marked rows (or the
// current one) is dated in a month locked for the current firm.
void UsunPoSprawdzeniuBlokady(TFBrowser* okno, const QString& kolumnaDaty, const QString& tabela);

class TFListaPlacB : public TFBrowser {
public:
    explicit TFListaPlacB(QWidget* owner = nullptr);

    TQXButton* BKsieguj;
    TQXButton* BZestawienie;
    TQXButton* BGrafika;

    void BKsiegujClick();
    void BDrukujClick();
    void BDelListyClick();
    void BZestawienieClick();
    void BGrafikaClick();
    // "&Księguj" only for a firm keeping a book in the working year.
    void UstawPrzyciskiWierszy(bool saWiersze);

    // "BROW_POS ListaPlacB 0".
    QString SekcjaPrzelacznikaRoku() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool rokWczytany_ = false;
};

// The settlement of the employee IDRozliczanegoPracownika in the working
// year.
class TFPracownikRozlicz : public TFFormatka {
public:
    explicit TFPracownikRozlicz(QWidget* owner = nullptr);
    ~TFPracownikRozlicz() override;

    QTabWidget* PageControl;
    QWidget* TabListy;
    QWidget* TabUmowy;
    QWidget* TabDochody;
    QWidget* TabZasilki;
    QWidget* TabDeklaracjeStare;
    QWidget* TabDeklaracje;
    TQXDBGrid* LGrid;
    TQXDBGrid* UGrid;
    TQXDBGrid* DGrid;
    TQXDBGrid* ZGrid;
    TQXDBGrid* DeklGrid;
    TQXButton* BLUpdate;
    TQXButton* BUUpdate;
    TQXButton* BDInsert;
    TQXButton* BDUpdate;
    TQXButton* BDDel;
    TQXButton* BZInsert;
    TQXButton* BZUpdate;
    TQXButton* BZDel;
    TQXButton* BDeklInsert;
    TQXButton* BDeklUpdate;
    TQXButton* BDeklDelete;
    TQXButton* BDeklDrukuj;
    TQXButton* BKarta;
    TQXButton* BDochodyZUmow;
    QGroupBox* GPIT8B;
    QGroupBox* SPIT11;
    QGroupBox* GPIT40;
    TQXButton* BPIT8B;
    TQXButton* DPIT8B;
    TQXButton* UPIT8B;
    QLabel* EPIT8B;
    TQXButton* BPIT11[3];
    TQXButton* DPIT11[3];
    TQXButton* UPIT11[3];
    QLabel* EPIT11[3];
    TQXButton* BPIT40;
    TQXButton* DPIT40;
    QLabel* EPIT40;

    QString Nazwisko, Imie1, Imie2, NIP, PESEL;

    void BKartaClick();
    void BDochodyZUmowClick();
    void BLUpdateClick();
    void BUUpdateClick();
    void BPIT8BClick();
    void BPIT11Click(TQXButton* nadawca);
    void BPIT40Click();
    void BDrukujClick(TQXButton* nadawca);
    void UsunPitClick(TQXButton* nadawca);
    void BDeklUpdateClick();
    void BDeklDeleteClick();
    void BDeklDrukujClick();
    void BDInsertClick();
    void BDUpdateClick();
    void BDDelClick();
    void BZInsertClick();
    void BZUpdateClick();
    void BZDelClick();
    void OdswiezDeklaracje();

private:
    void zbudujStroneDeklaracjiStarych();
    // "Konfiguracja kolumn", "Eksportuj Widok" and "Drukuj widok" of the grid.
    void menuWidoku(TQXDBGrid* siatka);
    void stanGrupPoWierszachList(bool saWiersze);
    void przywrocGrupy();
    int otworzStara(TQXButton* generuj, TQXButton* drukuj, int typ);
    // Other income (57) or sickness benefits (56) of the settled employee;
    // the marked rows' firm through the view of their employee.
    void drukujRozliczenie(int pozycja);
    void dodaj(TQXDBGrid* siatka, int typ);
    void popraw(TQXDBGrid* siatka, int typ);
    void usun(TQXDBGrid* siatka, int typ, const QString& widokFirmy);

    int idPracownika_ = 0;
    std::unique_ptr<TQXADODataSet> LSet, USet, DSet, ZSet, DeklDataSet;
};

// Other income (57) and a sickness benefit paid by ZUS (56) of the
// employee set before the add.
class TFDochodPracownika : public TFFormatkaEdit {
public:
    // inny: other income, else a sickness benefit.
    TFDochodPracownika(bool inny, QWidget* owner = nullptr);

    QDateEdit* EData;
    QDate PoprzedniaData;

    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    bool inny_;
};

class TFInnyDochod : public TFDochodPracownika {
public:
    explicit TFInnyDochod(QWidget* owner = nullptr) : TFDochodPracownika(true, owner) {}
};

class TFZasilekChorobowy : public TFDochodPracownika {
public:
    explicit TFZasilekChorobowy(QWidget* owner = nullptr) : TFDochodPracownika(false, owner) {}
};

// The employee the next add of type 57 (56) writes.
extern int IDPracownikaInnegoDochodu;
extern int IDPracownikaZasilku;
// The employee the settlement window opens for.
extern int IDRozliczanegoPracownika;

// The employees list's "&Rozlicz": the right, then the window for the
// employee with the given name label.
void OtworzRozliczeniePracownika(QWidget* wlasciciel, int idPracownika, const QString& nazwa);

} // namespace qx::payroll_ui
