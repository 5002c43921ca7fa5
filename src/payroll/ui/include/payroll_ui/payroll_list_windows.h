// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/rights/locked_periods.h"
#include "framework/browser/browser.h"
#include "framework/forms/formatka.h"
#include "framework/forms/formatka_edit.h"
#include "framework/grid/dataset.h"
#include <memory>

class QDateEdit;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace qx {
class TQXButton;
class TQXDBGrid;
class TQXNumEdit;
} // namespace qx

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
